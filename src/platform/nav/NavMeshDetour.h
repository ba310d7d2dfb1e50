#pragma once

// Private to the navigation library: the Detour objects behind a NavMesh.

#include "platform/nav/NavMesh.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

namespace gf {

struct NavMesh::Impl {
  // Nodes the search may open: enough for a path across a large level.
  static constexpr int kMaxSearchNodes = 4096;
  // How far off the mesh a point may be and still count as on it.
  static constexpr float kPlacementExtents[3] = {2.0f, 4.0f, 2.0f};

  dtNavMesh* nav = nullptr;
  dtNavMeshQuery* query = nullptr;
  dtQueryFilter filter;

  Impl() = default;
  ~Impl() {
    dtFreeNavMeshQuery(query);
    dtFreeNavMesh(nav);
  }
  Impl(const Impl&) = delete;
  Impl& operator=(const Impl&) = delete;

  // The polygon under (or nearest to) a point, and the point on it.
  dtPolyRef nearest(const float* pos, const float* extents, float* onMesh) const;
};

}  // namespace gf
