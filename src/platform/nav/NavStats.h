#pragma once

#include <cstdint>

namespace gf {

// What navigation has cost so far. Path requests are the expensive part that
// game code throttles; the counters make the effect of that throttling
// measurable. Times are wall-clock seconds spent inside the service, for
// diagnostics only (nothing in the game reads them to decide anything).
struct NavStats {
  int64_t pathRequests = 0;    // full searches from an agent to its destination
  int64_t targetMoves = 0;     // destination changes absorbed without a new search
  int64_t failedRequests = 0;  // destinations that could not be reached or placed
  int64_t meshBuilds = 0;      // meshes built from triangles
  int64_t meshCacheHits = 0;   // meshes reused from the geometry cache
  double pathSeconds = 0;      // spent in path searches
  double crowdSeconds = 0;     // spent moving agents (steering, avoidance, replanning)
  double buildSeconds = 0;     // spent building meshes
};

}  // namespace gf
