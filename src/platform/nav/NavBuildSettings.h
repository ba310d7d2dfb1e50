#pragma once

namespace gf {

// How the navigation mesh is carved out of the level's triangles. Lengths are
// in metres, the slope in degrees. The defaults suit human-sized walkers
// (2 m tall, 0.5 m wide at most, stepping over 0.4 m kerbs).
struct NavBuildSettings {
  float cellSize = 0.3f;     // horizontal voxel size
  float cellHeight = 0.2f;   // vertical voxel size
  float agentHeight = 2.0f;  // clearance under overhangs
  float agentRadius = 0.5f;  // the mesh keeps this far from walls
  float agentMaxClimb = 0.4f;
  float agentMaxSlope = 45.0f;
  float regionMinSize = 8;     // cells across: islands smaller than its square are dropped
  float regionMergeSize = 20;  // cells across: regions smaller than its square merge into neighbours
  float edgeMaxLength = 12.0f;
  float edgeMaxError = 1.3f;          // in cells
  float detailSampleDistance = 6.0f;  // in cells
  float detailSampleMaxError = 1.0f;  // in cells

  friend bool operator==(const NavBuildSettings&, const NavBuildSettings&) = default;
};

}  // namespace gf
