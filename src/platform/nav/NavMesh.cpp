/*
 * Wraps a Detour mesh and its query object: load() builds both from a byte block, and the other
 * methods only read them. A path is found in two stages, first the chain of polygons from start to
 * end, then the corners of the straightest line through that chain. Points given by callers are
 * snapped to the mesh before any search.
 */
#include "platform/nav/NavMesh.h"

#include "platform/nav/NavMeshDetour.h"

#include <DetourAlloc.h>
#include <glm/geometric.hpp>

#include <cstring>

namespace gf {
namespace {
// Room for the polygon chain. A longer route is cut at this many, so it does not end on the target
// polygon and is reported as incomplete.
constexpr int kMaxPathPolys = 1024;
constexpr int kMaxCorners = 1024;
}  // namespace

float NavPath::length() const {
  float total = 0;
  for (size_t i = 1; i < corners.size(); ++i) total += glm::distance(corners[i - 1], corners[i]);
  return total;
}

// Returns 0 both when the query fails and when no polygon lies in the box. `onMesh` is meaningful
// only for a nonzero result, so test that first.
dtPolyRef NavMesh::Impl::nearest(const float* pos, const float* extents, float* onMesh) const {
  dtPolyRef ref = 0;
  if (dtStatusFailed(query->findNearestPoly(pos, extents, &filter, &ref, onMesh))) return 0;
  return ref;
}

std::unique_ptr<NavMesh> NavMesh::load(const std::vector<uint8_t>& data) {
  if (data.empty()) return nullptr;
  auto impl = std::make_unique<Impl>();
  impl->nav = dtAllocNavMesh();
  impl->query = dtAllocNavMeshQuery();
  if (!impl->nav || !impl->query) return nullptr;
  // Detour frees the tile with dtFree, so it gets its own copy.
  auto* copy = static_cast<unsigned char*>(dtAlloc(data.size(), DT_ALLOC_PERM));
  if (!copy) return nullptr;
  std::memcpy(copy, data.data(), data.size());
  // With this flag the mesh owns the copy once init succeeds. On failure it is still ours to free.
  if (dtStatusFailed(impl->nav->init(copy, static_cast<int>(data.size()), DT_TILE_FREE_DATA))) {
    dtFree(copy);
    return nullptr;
  }
  if (dtStatusFailed(impl->query->init(impl->nav, Impl::kMaxSearchNodes))) return nullptr;
  return std::unique_ptr<NavMesh>(new NavMesh(std::move(impl)));
}

NavMesh::NavMesh(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
NavMesh::~NavMesh() = default;

std::optional<glm::vec3> NavMesh::samplePosition(const glm::vec3& point, float maxDistance) const {
  // Half-sizes of a search box, not a radius: the default 2 reaches 2 m to each side and 4 m up
  // and down.
  const float extents[3] = {maxDistance, maxDistance * 2, maxDistance};
  glm::vec3 onMesh;
  if (!impl_->nearest(&point.x, extents, &onMesh.x)) return std::nullopt;
  return onMesh;
}

std::optional<NavPath> NavMesh::findPath(const glm::vec3& from, const glm::vec3& to) const {
  const Impl& m = *impl_;
  glm::vec3 start, end;
  const dtPolyRef startRef = m.nearest(&from.x, Impl::kPlacementExtents, &start.x);
  const dtPolyRef endRef = m.nearest(&to.x, Impl::kPlacementExtents, &end.x);
  if (!startRef || !endRef) return std::nullopt;

  std::vector<dtPolyRef> polys(kMaxPathPolys);
  int npolys = 0;
  const dtStatus status =
      m.query->findPath(startRef, endRef, &start.x, &end.x, &m.filter, polys.data(), &npolys, kMaxPathPolys);
  if (dtStatusFailed(status) || npolys == 0) return std::nullopt;

  NavPath path;
  // Both tests are needed for a full path: the chain must end on the target's polygon and the
  // search must not have flagged a partial result.
  path.complete = polys[npolys - 1] == endRef && !dtStatusDetail(status, DT_PARTIAL_RESULT);
  // The chain stopped short, so the end moves to the point of its last polygon closest to the
  // target; the corners must end inside the chain.
  if (polys[npolys - 1] != endRef) m.query->closestPointOnPoly(polys[npolys - 1], &to.x, &end.x, nullptr);

  std::vector<glm::vec3> corners(kMaxCorners);
  int ncorners = 0;
  m.query->findStraightPath(&start.x, &end.x, polys.data(), npolys, &corners[0].x, nullptr, nullptr,
                            &ncorners, kMaxCorners);
  // Trimmed to the corners actually written, or the unused slots would count as path points.
  corners.resize(ncorners);
  path.corners = std::move(corners);
  return path;
}

int NavMesh::polygonCount() const {
  int count = 0;
  const dtNavMesh& nav = *impl_->nav;
  // Tile slots can be empty, and those have no header.
  for (int i = 0; i < nav.getMaxTiles(); ++i)
    if (const dtMeshTile* tile = nav.getTile(i); tile && tile->header) count += tile->header->polyCount;
  return count;
}

glm::vec3 NavMesh::boundsMin() const {
  // The cast selects the const getTile, the public overload. Tile 0 is enough because load() makes
  // a single-tile mesh; without a header the bounds are zero.
  const dtMeshTile* tile = static_cast<const dtNavMesh*>(impl_->nav)->getTile(0);
  return tile && tile->header ? glm::vec3(tile->header->bmin[0], tile->header->bmin[1], tile->header->bmin[2])
                              : glm::vec3(0);
}

glm::vec3 NavMesh::boundsMax() const {
  const dtMeshTile* tile = static_cast<const dtNavMesh*>(impl_->nav)->getTile(0);
  return tile && tile->header ? glm::vec3(tile->header->bmax[0], tile->header->bmax[1], tile->header->bmax[2])
                              : glm::vec3(0);
}

}  // namespace gf
