#pragma once

#include "platform/core/Ref.h"
#include "platform/core/Service.h"
#include "platform/nav/NavBuildSettings.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavStats.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace gf {

class NavMeshAgent;

// The navigation mesh of the loaded scene and the crowd of agents on it.
//
// The mesh is built from the scene's static geometry, once per scene, when
// the scene has loaded or when the first agent needs it, whichever comes
// first; meshes of identical geometry are reused from a small cache, so
// reloading a level costs nothing. build() replaces the mesh with one made
// of given triangles. Agents are moved in afterUpdate with the frame's
// (scaled) time.
class NavMeshService : public Service {
 public:
  // Fills triangles (three indices per triangle) of the static geometry;
  // false when there is none.
  using GeometrySource = std::function<bool(std::vector<glm::vec3>& vertices, std::vector<int>& indices)>;

  explicit NavMeshService(World& world, NavBuildSettings settings = {});
  ~NavMeshService() override;

  // Where the scene's static geometry comes from; by default the static
  // solid colliders of the world's PhysicsWorld, when it has one.
  void setGeometrySource(GeometrySource source);
  void setSettings(const NavBuildSettings& settings) { settings_ = settings; }
  const NavBuildSettings& settings() const { return settings_; }
  // Builds from the geometry source unless this scene already had its try.
  bool ensureBuilt();
  // Builds from these triangles now and puts every agent on the new mesh.
  bool build(const std::vector<glm::vec3>& vertices, const std::vector<int>& indices,
             const NavBuildSettings& settings);
  bool build(const std::vector<glm::vec3>& vertices, const std::vector<int>& indices) {
    return build(vertices, indices, settings_);
  }
  // Drops the mesh (agents stay registered and wait for the next one).
  void clear();
  bool hasMesh() const { return mesh_ != nullptr; }
  const NavMesh* mesh() const { return mesh_.get(); }

  // Queries on the mesh; findPath counts as a path request.
  std::optional<NavPath> findPath(const glm::vec3& from, const glm::vec3& to);
  std::optional<glm::vec3> samplePosition(const glm::vec3& point, float maxDistance = 2.0f) const;

  const NavStats& stats() const { return stats_; }
  void resetStats() { stats_ = {}; }
  // Agents registered (enabled and active), and of those the ones on the mesh.
  int agentCount() const;
  int placedAgentCount() const;

  void afterUpdate() override;
  void onComponentRemoved(Component& c) override;
  void onSceneUnloading() override;
  void onSceneLoaded() override;

 private:
  friend class NavMeshAgent;
  struct Crowd;

  // Called by NavMeshAgent.
  void attach(NavMeshAgent& agent);
  void detach(NavMeshAgent& agent);
  bool setDestination(NavMeshAgent& agent, const glm::vec3& target);
  void resetPath(NavMeshAgent& agent);
  bool warp(NavMeshAgent& agent, const glm::vec3& position);
  bool hasPath(const NavMeshAgent& agent) const;
  bool pathPending(const NavMeshAgent& agent) const;
  float remainingDistance(const NavMeshAgent& agent) const;
  glm::vec3 velocity(const NavMeshAgent& agent) const;
  bool isOnMesh(const NavMeshAgent& agent) const;

  bool installMesh(std::unique_ptr<NavMesh> mesh);
  void place(NavMeshAgent& agent);
  void unplace(NavMeshAgent& agent);
  bool searchPath(NavMeshAgent& agent, const glm::vec3& target);
  void syncParameters(NavMeshAgent& agent);
  void writeBack(NavMeshAgent& agent, float dt);
  bool registered(const NavMeshAgent& agent) const;

  void resetCrowd(int capacity);
  float pathDistance(const NavMeshAgent& agent) const;

  glm::vec3 groundAt(const float* meshPoint) const;
  uint64_t goalOnMesh(const glm::vec3& target, glm::vec3& onMesh);

  NavBuildSettings settings_;
  GeometrySource source_;
  bool triedThisScene_ = false;
  std::unique_ptr<NavMesh> mesh_;
  std::vector<Ref<NavMeshAgent>> registered_;  // enabled agents, placed on the mesh or waiting for one
  std::unique_ptr<Crowd> crowd_;
  NavStats stats_;
  struct CacheEntry {
    uint64_t key;
    std::vector<uint8_t> data;
  };
  std::vector<CacheEntry> cache_;  // newest last
  // The last destination put on the mesh: a crowd chasing one target asks
  // for the same point many times a frame.
  struct GoalMemo {
    bool valid = false;
    glm::vec3 target{0};
    uint64_t ref = 0;
    glm::vec3 onMesh{0};
  };
  GoalMemo goalMemo_;
};

}  // namespace gf
