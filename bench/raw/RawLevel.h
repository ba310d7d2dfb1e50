#pragma once

// The work of a level's crowd done with the libraries alone: a Detour crowd
// chasing a walking target, each agent carried by a Bullet kinematic body
// shaped like the game's zombie, a dynamic capsule for the walker with its
// ground rays, stepped as the game steps (crowd every frame, physics at the
// fixed step). No engine code: this is the floor the engine's cost is read
// against, so the benchmarks can print their own ratio.

#include <memory>
#include <vector>

namespace raw {

// Triangles as x, y, z triples and three indices each.
struct Geometry {
  std::vector<float> vertices;
  std::vector<int> indices;
  void addBox(const float centre[3], const float size[3]);
};

// Recast settings; the defaults are the game's.
struct MeshSettings {
  float cellSize = 0.3f;
  float cellHeight = 0.2f;
  float agentHeight = 2.0f;
  float agentRadius = 0.5f;
  float agentMaxClimb = 0.4f;
  float agentMaxSlope = 45.0f;
  float regionMinSize = 8;
  float regionMergeSize = 20;
  float edgeMaxLength = 12.0f;
  float edgeMaxError = 1.3f;
  float detailSampleDistance = 6.0f;
  float detailSampleMaxError = 1.0f;
};

struct Walker {
  float x = 0, y = 0, z = 0;
  float speed = 1;
};

// A sphere trigger each agent carries (a sight or reach volume), tested
// against the walker only, as the game's volumes report to the player.
struct Volume {
  float radius = 1;
  float height = 1;  // above the agent's feet
};

struct Setup {
  Geometry geometry;
  MeshSettings mesh;
  std::vector<Walker> agents;
  std::vector<Volume> volumesPerAgent;
  // The target walks a circle.
  float centre[3] = {0, 0, 0};
  float walkRadius = 15;
  float walkSpeed = 3;
  float frameSeconds = 1.0f / 60.0f;
  float fixedSeconds = 0.02f;
};

// A 200 m square with twelve walls and twelve crates in rings and the agents
// in rings from 5 to 95 m out: the flat level of the level benchmark.
Setup flatLevel(int agents);

class Level {
 public:
  explicit Level(const Setup& setup);
  ~Level();
  Level(const Level&) = delete;
  Level& operator=(const Level&) = delete;

  // False when the mesh could not be built (the reason is on stderr).
  bool ok() const;
  void runSeconds(float seconds);
  int agentsOnMesh() const;
  int agentsWithin(float metres) const;
  // Walker-volume pairs overlapping after the last step.
  int overlappingVolumes() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// Kinematic capsules carried round the centre of a 200 m ground with forty
// boxes, the physics benchmark's scene, stepped by Bullet alone.
class KinematicBodies {
 public:
  explicit KinematicBodies(int bodies, bool zombieShaped);
  ~KinematicBodies();
  KinematicBodies(const KinematicBodies&) = delete;
  KinematicBodies& operator=(const KinematicBodies&) = delete;
  void step();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace raw
