/*
 * Turns triangles into one Detour tile through a fixed chain of Recast stages: the input is
 * checked and sized in cells, triangles are rasterised into a height field, and that is reduced to
 * regions, outlines, polygons and finally height detail. Each stage reads what earlier ones left
 * behind, so their order matters. Every intermediate has a single owner that frees it on any
 * return, so a failing stage only sets the error and returns an empty vector. No state survives
 * between calls.
 */
#include "platform/nav/NavMeshBuilder.h"

#include <DetourAlloc.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>
#include <fmt/format.h>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <cmath>
#include <memory>

namespace gf {
namespace {

// Flags every walkable polygon carries; the query filter includes them.
constexpr unsigned short kWalkableFlag = 1;
// Detour refuses tiles whose polygons have more than six vertices, so raising this makes the final
// step fail.
constexpr int kMaxVertsPerPoly = 6;
// One tile holds at most this many cells a side before its vertex
// coordinates or the build time get out of hand.
constexpr int kMaxGridCells = 4096;

// The free function is part of the type, so the deleter holds no state and each Recast object is
// released by its matching call.
template <class T, void (*Free)(T*)>
struct Freer {
  void operator()(T* p) const { Free(p); }
};
using Heightfield = std::unique_ptr<rcHeightfield, Freer<rcHeightfield, rcFreeHeightField>>;
using CompactHeightfield =
    std::unique_ptr<rcCompactHeightfield, Freer<rcCompactHeightfield, rcFreeCompactHeightfield>>;
using ContourSet = std::unique_ptr<rcContourSet, Freer<rcContourSet, rcFreeContourSet>>;
using PolyMesh = std::unique_ptr<rcPolyMesh, Freer<rcPolyMesh, rcFreePolyMesh>>;
using PolyMeshDetail = std::unique_ptr<rcPolyMeshDetail, Freer<rcPolyMeshDetail, rcFreePolyMeshDetail>>;

// An empty result means the input passed. Passing also proves there is at least one vertex, since
// some index had to fall inside the vertex list.
std::string checkInput(const std::vector<glm::vec3>& vertices, const std::vector<int>& indices) {
  if (indices.empty()) return "no triangles";
  if (indices.size() % 3 != 0) return fmt::format("{} indices do not make whole triangles", indices.size());
  for (size_t i = 0; i < indices.size(); ++i)
    if (indices[i] < 0 || static_cast<size_t>(indices[i]) >= vertices.size())
      return fmt::format("index {} at position {} is outside the {} vertices", indices[i], i,
                         vertices.size());
  for (size_t i = 0; i < vertices.size(); ++i)
    if (!std::isfinite(vertices[i].x) || !std::isfinite(vertices[i].y) || !std::isfinite(vertices[i].z))
      return fmt::format("vertex {} is not a finite point", i);
  return {};
}

// Walkable by slope alone, whichever way the triangle is wound: level
// geometry comes from several sources that do not agree on a winding.
std::vector<unsigned char> walkableAreas(const std::vector<glm::vec3>& v, const std::vector<int>& idx,
                                         float maxSlopeDegrees) {
  // The upward share of a unit normal is the cosine of the slope, so a 60 degree limit accepts
  // values from 0.5 up.
  const float minUp = std::cos(glm::radians(maxSlopeDegrees));
  std::vector<unsigned char> areas(idx.size() / 3, RC_NULL_AREA);
  for (size_t t = 0; t < areas.size(); ++t) {
    const glm::vec3& a = v[idx[3 * t]];
    const glm::vec3 n = glm::cross(v[idx[3 * t + 1]] - a, v[idx[3 * t + 2]] - a);
    const float len = glm::length(n);
    // A triangle without area has a zero normal; testing the length first avoids dividing by zero
    // and leaves it unwalkable.
    if (len > 0 && std::abs(n.y) / len >= minUp) areas[t] = RC_WALKABLE_AREA;
  }
  return areas;
}

}  // namespace

// The error is overwritten at the start, so it ends up empty on success whatever the caller passed
// in.
std::vector<uint8_t> buildNavMeshData(const std::vector<glm::vec3>& vertices, const std::vector<int>& indices,
                                      const NavBuildSettings& s, std::string& error) {
  error = checkInput(vertices, indices);
  if (!error.empty()) return {};
  // The negated comparisons also reject NaN, which a plain "<= 0" test would let through. A radius
  // of zero is allowed.
  if (!(s.cellSize > 0) || !(s.cellHeight > 0) || !(s.agentHeight > 0) || !(s.agentRadius >= 0)) {
    error = "cell sizes and agent height must be positive";
    return {};
  }

  // Recast reads the vertices as a flat run of floats, three to a point.
  const float* verts = &vertices[0].x;
  const int nverts = static_cast<int>(vertices.size());
  const int ntris = static_cast<int>(indices.size() / 3);

  rcConfig cfg{};
  cfg.cs = s.cellSize;
  cfg.ch = s.cellHeight;
  cfg.walkableSlopeAngle = s.agentMaxSlope;
  // Height and radius round up and climb rounds down, so the voxel agent is never more capable
  // than the real one. With 0.25 cells, a height of 1.9 gives 8 cells and a climb of 0.4 gives 1.
  cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / cfg.ch));
  cfg.walkableClimb = static_cast<int>(std::floor(s.agentMaxClimb / cfg.ch));
  cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cfg.cs));
  cfg.maxEdgeLen = static_cast<int>(s.edgeMaxLength / cfg.cs);
  cfg.maxSimplificationError = s.edgeMaxError;
  // Region sizes are side lengths in cells, while Recast wants areas: 8 becomes 64 cells.
  cfg.minRegionArea = static_cast<int>(s.regionMinSize * s.regionMinSize);
  cfg.mergeRegionArea = static_cast<int>(s.regionMergeSize * s.regionMergeSize);
  cfg.maxVertsPerPoly = kMaxVertsPerPoly;
  // The setting counts cells, so 6 with 0.5 cells samples every 3 units; below 0.9 it becomes 0,
  // which turns interior sampling off.
  cfg.detailSampleDist = s.detailSampleDistance < 0.9f ? 0 : cfg.cs * s.detailSampleDistance;
  cfg.detailSampleMaxError = cfg.ch * s.detailSampleMaxError;
  rcCalcBounds(verts, nverts, cfg.bmin, cfg.bmax);
  // Room above the highest floor for the agent to stand, and a cell round
  // the sides so that geometry flat in one direction still spans cells.
  cfg.bmax[1] += s.agentHeight;
  for (int axis : {0, 2}) {
    cfg.bmin[axis] -= cfg.cs;
    cfg.bmax[axis] += cfg.cs;
  }
  rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
  // Checked before the height field is allocated, as its memory grows with width times height.
  if (cfg.width > kMaxGridCells || cfg.height > kMaxGridCells) {
    error = fmt::format("the geometry spans {} x {} cells of {} m; at most {} a side fit one mesh", cfg.width,
                        cfg.height, cfg.cs, kMaxGridCells);
    return {};
  }

  rcContext ctx(false);
  Heightfield solid(rcAllocHeightfield());
  if (!solid ||
      !rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch)) {
    error = "out of memory for the height field";
    return {};
  }
  const std::vector<unsigned char> areas = walkableAreas(vertices, indices, s.agentMaxSlope);
  if (!rcRasterizeTriangles(&ctx, verts, nverts, indices.data(), areas.data(), ntris, *solid,
                            cfg.walkableClimb)) {
    error = "rasterising the triangles failed";
    return {};
  }
  // The order matters: this pass makes low obstacles walkable again, and the ledge pass must run
  // after it or its rejections could be undone.
  rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
  rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
  rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

  CompactHeightfield chf(rcAllocCompactHeightfield());
  // Short-circuiting keeps the steps in order: erosion shrinks the area first, then the distance
  // field is measured on what is left, and regions grow from that field.
  if (!chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf) ||
      !rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf) || !rcBuildDistanceField(&ctx, *chf) ||
      !rcBuildRegions(&ctx, *chf, 0, cfg.minRegionArea, cfg.mergeRegionArea)) {
    error = "partitioning the walkable surface failed";
    return {};
  }
  // Later stages read only the compact field, so the larger structure's memory is released early.
  solid.reset();

  ContourSet cset(rcAllocContourSet());
  if (!cset || !rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *cset)) {
    error = "tracing the walkable outlines failed";
    return {};
  }
  PolyMesh pmesh(rcAllocPolyMesh());
  if (!pmesh || !rcBuildPolyMesh(&ctx, *cset, cfg.maxVertsPerPoly, *pmesh)) {
    error = "building polygons failed";
    return {};
  }
  PolyMeshDetail dmesh(rcAllocPolyMeshDetail());
  if (!dmesh ||
      !rcBuildPolyMeshDetail(&ctx, *pmesh, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *dmesh)) {
    error = "building the height detail failed";
    return {};
  }
  // An empty polygon mesh passes the detail stage without an error, so it is caught here.
  if (pmesh->npolys == 0) {
    error = "nothing in the geometry is walkable";
    return {};
  }
  // Recast leaves the flags at zero, and a query filter skips polygons that share no flag with it.
  for (int i = 0; i < pmesh->npolys; ++i)
    if (pmesh->areas[i] == RC_WALKABLE_AREA) pmesh->flags[i] = kWalkableFlag;

  // The parameters only borrow the mesh arrays, so both meshes must live until the tile is
  // created.
  dtNavMeshCreateParams params{};
  params.verts = pmesh->verts;
  params.vertCount = pmesh->nverts;
  params.polys = pmesh->polys;
  params.polyAreas = pmesh->areas;
  params.polyFlags = pmesh->flags;
  params.polyCount = pmesh->npolys;
  params.nvp = pmesh->nvp;
  params.detailMeshes = dmesh->meshes;
  params.detailVerts = dmesh->verts;
  params.detailVertsCount = dmesh->nverts;
  params.detailTris = dmesh->tris;
  params.detailTriCount = dmesh->ntris;
  // These are world units, unlike the cell counts given to Recast.
  params.walkableHeight = s.agentHeight;
  params.walkableRadius = s.agentRadius;
  params.walkableClimb = s.agentMaxClimb;
  rcVcopy(params.bmin, pmesh->bmin);
  rcVcopy(params.bmax, pmesh->bmax);
  params.cs = cfg.cs;
  params.ch = cfg.ch;
  params.buildBvTree = true;

  unsigned char* data = nullptr;
  int size = 0;
  if (!dtCreateNavMeshData(&params, &data, &size)) {
    error = fmt::format("the mesh has too many vertices ({}) for one tile", pmesh->nverts);
    return {};
  }
  // Detour allocated the buffer, so it goes back through dtFree once the bytes are copied.
  std::vector<uint8_t> out(data, data + size);
  dtFree(data);
  return out;
}

}  // namespace gf
