#include "platform/nav/NavMeshService.h"

#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshBuilder.h"
#include "platform/nav/NavMeshDetour.h"
#include "platform/physics/PhysicsWorld.h"

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourPathQueue.h>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <limits>
#include <string_view>

namespace gf {
namespace {

constexpr int kInitialCapacity = 256;
// Longest corridor an agent keeps; the crowd replans the rest as it goes.
constexpr int kMaxCorridorPolys = 256;
// Corners looked at when measuring the path still to walk.
constexpr int kMaxMeasuredCorners = 64;
// A destination that moves less than this from the last one is slid along
// the mesh instead of searched again: a chased target moves a little every
// frame, and a fresh search each time is the cost that would add up.
constexpr float kSlideReach = 1.0f;
// An object moved by something else than its agent by more than this
// counts as teleported and is put back on the mesh where it now stands.
constexpr float kTeleportTolerance = 1e-3f;
// Below this speed an agent keeps its heading.
constexpr float kTurnMinSpeed = 0.05f;

using Clock = std::chrono::steady_clock;
double secondsSince(Clock::time_point t0) {
  return std::chrono::duration<double>(Clock::now() - t0).count();
}

glm::vec3 toVec(const float* p) {
  return {p[0], p[1], p[2]};
}

uint64_t geometryKey(const std::vector<glm::vec3>& v, const std::vector<int>& idx,
                     const NavBuildSettings& s) {
  auto bytes = [](const auto* p, size_t n) {
    return std::hash<std::string_view>{}(std::string_view(reinterpret_cast<const char*>(p), n));
  };
  uint64_t h = bytes(v.data(), v.size() * sizeof(glm::vec3));
  h = h * 1099511628211ull ^ bytes(idx.data(), idx.size() * sizeof(int));
  h = h * 1099511628211ull ^ bytes(&s, sizeof s);
  return h;
}

bool isPending(unsigned char state) {
  return state == DT_CROWDAGENT_TARGET_REQUESTING || state == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
         state == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

}  // namespace

struct NavMeshService::Crowd {
  dtCrowd* crowd = nullptr;
  int capacity = 0;
  std::vector<Ref<NavMeshAgent>> byIndex;  // crowd slot -> agent
  ~Crowd() { dtFreeCrowd(crowd); }
};

NavMeshService::NavMeshService(World& world, NavBuildSettings settings)
    : Service(world), settings_(settings), crowd_(std::make_unique<Crowd>()) {
  // The physics world may be added after this service, so it is looked up
  // when the geometry is needed.
  source_ = [&world](std::vector<glm::vec3>& vertices, std::vector<int>& indices) {
    auto* physics = world.service<PhysicsWorld>();
    if (!physics) return false;
    physics->collectStaticTriangles(vertices, indices);
    return !indices.empty();
  };
}

NavMeshService::~NavMeshService() {
  // The crowd points into the mesh.
  crowd_.reset();
  mesh_.reset();
}

void NavMeshService::setGeometrySource(GeometrySource source) {
  source_ = std::move(source);
  triedThisScene_ = false;
}

bool NavMeshService::ensureBuilt() {
  if (mesh_) return true;
  if (triedThisScene_ || !source_) return false;
  triedThisScene_ = true;
  std::vector<glm::vec3> vertices;
  std::vector<int> indices;
  if (!source_(vertices, indices) || indices.empty()) {
    Log::info("navigation: the scene has no static geometry to walk on");
    return false;
  }
  return build(vertices, indices, settings_);
}

bool NavMeshService::build(const std::vector<glm::vec3>& vertices, const std::vector<int>& indices,
                           const NavBuildSettings& settings) {
  const uint64_t key = geometryKey(vertices, indices, settings);
  auto cached = std::find_if(cache_.begin(), cache_.end(), [&](const CacheEntry& e) { return e.key == key; });
  std::vector<uint8_t> data;
  if (cached != cache_.end()) {
    data = cached->data;
    ++stats_.meshCacheHits;
  } else {
    const auto t0 = Clock::now();
    std::string error;
    data = buildNavMeshData(vertices, indices, settings, error);
    stats_.buildSeconds += secondsSince(t0);
    if (data.empty()) {
      // The mesh in use, if any, stays.
      Log::errorf("navigation mesh not built: {}", error);
      return false;
    }
    ++stats_.meshBuilds;
    constexpr size_t kCacheSize = 4;
    if (cache_.size() == kCacheSize) cache_.erase(cache_.begin());
    cache_.push_back({key, data});
  }
  auto mesh = NavMesh::load(data);
  if (!mesh) {
    Log::error("navigation mesh not built: Detour refused the mesh data");
    return false;
  }
  triedThisScene_ = true;
  return installMesh(std::move(mesh));
}

bool NavMeshService::installMesh(std::unique_ptr<NavMesh> mesh) {
  for (auto& r : crowd_->byIndex)
    if (NavMeshAgent* a = r.get()) a->crowdIndex_ = -1;
  crowd_->byIndex.clear();
  dtFreeCrowd(crowd_->crowd);
  crowd_->crowd = nullptr;
  mesh_ = std::move(mesh);
  goalMemo_ = {};
  resetCrowd(std::max<int>(kInitialCapacity, static_cast<int>(registered_.size()) * 2));
  return crowd_->crowd != nullptr;
}

void NavMeshService::resetCrowd(int capacity) {
  std::vector<Ref<NavMeshAgent>> placed;
  for (auto& r : crowd_->byIndex)
    if (NavMeshAgent* a = r.get()) {
      a->crowdIndex_ = -1;
      placed.push_back(r);
    }
  crowd_->byIndex.clear();
  dtFreeCrowd(crowd_->crowd);
  crowd_->crowd = nullptr;
  if (!mesh_) return;

  dtCrowd* crowd = dtAllocCrowd();
  // The largest radius only sizes the crowd's neighbour grid.
  constexpr float kMaxAgentRadius = 2.0f;
  if (!crowd || !crowd->init(capacity, kMaxAgentRadius, mesh_->impl().nav)) {
    dtFreeCrowd(crowd);
    Log::error("navigation: the agent crowd could not be created");
    return;
  }
  // A light avoidance setting: hundreds of agents chasing one player must
  // stay cheap, and their paths already keep them apart from walls.
  dtObstacleAvoidanceParams avoid = *crowd->getObstacleAvoidanceParams(0);
  avoid.adaptiveDivs = 5;
  avoid.adaptiveRings = 2;
  avoid.adaptiveDepth = 1;
  crowd->setObstacleAvoidanceParams(0, &avoid);
  crowd_->crowd = crowd;
  crowd_->capacity = capacity;
  crowd_->byIndex.assign(capacity, {});
  for (auto& r : registered_)
    if (NavMeshAgent* a = r.get()) place(*a);
}

void NavMeshService::clear() {
  for (auto& r : crowd_->byIndex)
    if (NavMeshAgent* a = r.get()) a->crowdIndex_ = -1;
  crowd_->byIndex.clear();
  dtFreeCrowd(crowd_->crowd);
  crowd_->crowd = nullptr;
  mesh_.reset();
  goalMemo_ = {};
}

std::optional<NavPath> NavMeshService::findPath(const glm::vec3& from, const glm::vec3& to) {
  if (!ensureBuilt()) return std::nullopt;
  const auto t0 = Clock::now();
  auto path = mesh_->findPath(from, to);
  stats_.pathSeconds += secondsSince(t0);
  ++stats_.pathRequests;
  if (!path) ++stats_.failedRequests;
  return path;
}

std::optional<glm::vec3> NavMeshService::samplePosition(const glm::vec3& point, float maxDistance) const {
  if (!mesh_) return std::nullopt;
  return mesh_->samplePosition(point, maxDistance);
}

int NavMeshService::agentCount() const {
  return static_cast<int>(
      std::count_if(registered_.begin(), registered_.end(), [](auto& r) { return bool(r); }));
}

int NavMeshService::placedAgentCount() const {
  return static_cast<int>(
      std::count_if(crowd_->byIndex.begin(), crowd_->byIndex.end(), [](auto& r) { return bool(r); }));
}

bool NavMeshService::registered(const NavMeshAgent& agent) const {
  return agent.attached_;
}

// ---- agents

void NavMeshService::attach(NavMeshAgent& agent) {
  if (!agent.attached_) registered_.emplace_back(&agent);
  agent.attached_ = true;
  if (!ensureBuilt()) return;
  place(agent);
}

void NavMeshService::detach(NavMeshAgent& agent) {
  unplace(agent);
  agent.attached_ = false;
  registered_.erase(std::remove_if(registered_.begin(), registered_.end(),
                                   [&](auto& r) { return !r || r.get() == &agent; }),
                    registered_.end());
  // Like a fresh agent when it comes back.
  agent.hasDestination_ = false;
}

void NavMeshService::place(NavMeshAgent& agent) {
  if (agent.crowdIndex_ >= 0 || !crowd_->crowd) return;
  dtCrowdAgentParams params{};
  params.radius = agent.radius;
  params.height = agent.height;
  params.maxAcceleration = agent.acceleration;
  params.maxSpeed = agent.speed;
  const glm::vec3 pos = agent.transform().position();
  int idx = crowd_->crowd->addAgent(&pos.x, &params);
  if (idx < 0) {
    resetCrowd(crowd_->capacity * 2);  // places this one too, it is registered
    if (agent.crowdIndex_ < 0) Log::errorf("navigation: no room for agent '{}'", agent.gameObject().name);
    return;
  }
  agent.crowdIndex_ = idx;
  crowd_->byIndex[idx] = Ref<NavMeshAgent>(&agent);
  syncParameters(agent);
  const dtCrowdAgent* ag = crowd_->crowd->getAgent(idx);
  if (ag->state == DT_CROWDAGENT_STATE_INVALID) {
    if (!agent.warnedOffMesh_)
      Log::warningf("navigation: agent '{}' at ({}, {}, {}) is not on the navigation mesh",
                    agent.gameObject().name, pos.x, pos.y, pos.z);
    agent.warnedOffMesh_ = true;
    agent.placedAt_ = pos;
    return;
  }
  agent.transform().setPosition(groundAt(ag->npos));
  agent.placedAt_ = agent.transform().position();
  if (agent.hasDestination_) searchPath(agent, agent.destination_);
}

void NavMeshService::unplace(NavMeshAgent& agent) {
  if (agent.crowdIndex_ < 0) return;
  if (crowd_->crowd) crowd_->crowd->removeAgent(agent.crowdIndex_);
  if (agent.crowdIndex_ < static_cast<int>(crowd_->byIndex.size()))
    crowd_->byIndex[agent.crowdIndex_].reset();
  agent.crowdIndex_ = -1;
}

bool NavMeshService::setDestination(NavMeshAgent& agent, const glm::vec3& target) {
  if (!std::isfinite(target.x) || !std::isfinite(target.y) || !std::isfinite(target.z)) {
    Log::errorf("navigation: agent '{}' was sent to a point that is not a number; it keeps its path",
                agent.gameObject().name);
    return false;
  }
  agent.destination_ = target;
  agent.hasDestination_ = true;
  if (!registered(agent)) {
    Log::errorf("navigation: agent '{}' is disabled or inactive and cannot take a destination",
                agent.gameObject().name);
    agent.hasDestination_ = false;
    return false;
  }
  if (!ensureBuilt() || agent.crowdIndex_ < 0) {
    ++stats_.failedRequests;
    return false;
  }
  return searchPath(agent, target);
}

bool NavMeshService::searchPath(NavMeshAgent& agent, const glm::vec3& target) {
  dtCrowdAgent* ag = crowd_->crowd->getEditableAgent(agent.crowdIndex_);
  const NavMesh::Impl& m = mesh_->impl();
  glm::vec3 goal;
  const dtPolyRef goalRef = ag->state == DT_CROWDAGENT_STATE_WALKING ? goalOnMesh(target, goal) : 0;
  if (!goalRef) {
    ++stats_.failedRequests;
    crowd_->crowd->resetMoveTarget(agent.crowdIndex_);
    return false;
  }

  if (ag->targetState == DT_CROWDAGENT_TARGET_VALID && dtVdist(ag->targetPos, &goal.x) <= kSlideReach) {
    if (ag->partial) {
      // The path stops short anyway; the crowd replans towards the new
      // goal as the agent nears its end.
      ag->targetRef = goalRef;
      dtVcopy(ag->targetPos, &goal.x);
      ++stats_.targetMoves;
      return true;
    }
    if (ag->corridor.moveTargetPosition(&goal.x, m.query, &m.filter) &&
        dtVdistSqr(ag->corridor.getTarget(), &goal.x) < 1e-4f) {
      ag->targetRef = ag->corridor.getLastPoly();
      dtVcopy(ag->targetPos, ag->corridor.getTarget());
      ++stats_.targetMoves;
      return true;
    }
  }

  const auto t0 = Clock::now();
  dtPolyRef polys[kMaxCorridorPolys];
  int npolys = 0;
  const dtStatus status = m.query->findPath(ag->corridor.getFirstPoly(), goalRef, ag->npos, &goal.x,
                                            &m.filter, polys, &npolys, kMaxCorridorPolys);
  ++stats_.pathRequests;
  if (dtStatusFailed(status) || npolys == 0) {
    stats_.pathSeconds += secondsSince(t0);
    ++stats_.failedRequests;
    crowd_->crowd->resetMoveTarget(agent.crowdIndex_);
    return false;
  }
  glm::vec3 end = goal;
  if (polys[npolys - 1] != goalRef) m.query->closestPointOnPoly(polys[npolys - 1], &goal.x, &end.x, nullptr);
  stats_.pathSeconds += secondsSince(t0);

  // Hand the path to the crowd as if its own search had found it; a path
  // that stops short is replanned by the crowd as the agent nears its end.
  ag->corridor.setCorridor(&end.x, polys, npolys);
  ag->boundary.reset();
  ag->partial = polys[npolys - 1] != goalRef;
  ag->targetRef = goalRef;
  dtVcopy(ag->targetPos, &goal.x);
  ag->targetState = DT_CROWDAGENT_TARGET_VALID;
  ag->targetReplan = false;
  ag->targetReplanTime = 0;
  ag->targetPathqRef = DT_PATHQ_INVALID;
  return true;
}

uint64_t NavMeshService::goalOnMesh(const glm::vec3& target, glm::vec3& onMesh) {
  // The nearest polygon depends on the mesh and the point alone, so an
  // exact repeat is answered from the last search.
  GoalMemo& g = goalMemo_;
  if (!g.valid || g.target != target) {
    g.ref = mesh_->impl().nearest(&target.x, NavMesh::Impl::kPlacementExtents, &g.onMesh.x);
    g.target = target;
    g.valid = true;
  }
  onMesh = g.onMesh;
  return g.ref;
}

// Recast reports a walkable surface at the top of the voxel layer above it,
// one cell height over the real ground; agents stand on the real ground.
glm::vec3 NavMeshService::groundAt(const float* meshPoint) const {
  return toVec(meshPoint) - glm::vec3(0, settings_.cellHeight, 0);
}

void NavMeshService::resetPath(NavMeshAgent& agent) {
  agent.hasDestination_ = false;
  if (agent.crowdIndex_ >= 0) crowd_->crowd->resetMoveTarget(agent.crowdIndex_);
}

bool NavMeshService::warp(NavMeshAgent& agent, const glm::vec3& position) {
  agent.hasDestination_ = false;
  agent.transform().setPosition(position);
  if (!registered(agent)) return false;
  unplace(agent);
  place(agent);
  return agent.isOnNavMesh();
}

bool NavMeshService::hasPath(const NavMeshAgent& agent) const {
  if (agent.crowdIndex_ < 0) return false;
  const unsigned char s = crowd_->crowd->getAgent(agent.crowdIndex_)->targetState;
  return s == DT_CROWDAGENT_TARGET_VALID || isPending(s);
}

bool NavMeshService::pathPending(const NavMeshAgent& agent) const {
  return agent.crowdIndex_ >= 0 && isPending(crowd_->crowd->getAgent(agent.crowdIndex_)->targetState);
}

float NavMeshService::pathDistance(const NavMeshAgent& agent) const {
  dtCrowdAgent* ag = crowd_->crowd->getEditableAgent(agent.crowdIndex_);
  // The crowd's own look-ahead corners suffice when they reach the end.
  const float* corners = ag->cornerVerts;
  int n = ag->ncorners;
  float measured[kMaxMeasuredCorners * 3];
  unsigned char flags[kMaxMeasuredCorners];
  dtPolyRef polys[kMaxMeasuredCorners];
  const bool crowdReachesEnd = n > 0 && (ag->cornerFlags[n - 1] & DT_STRAIGHTPATH_END) &&
                               dtVdistSqr(&ag->cornerVerts[(n - 1) * 3], ag->corridor.getTarget()) < 1e-6f;
  if (!crowdReachesEnd) {
    n = ag->corridor.findCorners(measured, flags, polys, kMaxMeasuredCorners, mesh_->impl().query,
                                 &mesh_->impl().filter);
    corners = measured;
  }
  float total = 0;
  const float* from = ag->npos;
  for (int i = 0; i < n; ++i) {
    total += dtVdist(from, &corners[i * 3]);
    from = &corners[i * 3];
  }
  // Beyond the corners looked at, the rest counts as a straight line.
  total += dtVdist(from, ag->corridor.getTarget());
  return total;
}

float NavMeshService::remainingDistance(const NavMeshAgent& agent) const {
  if (!agent.hasDestination_) return 0;
  if (!hasPath(agent) || pathPending(agent))
    return glm::distance(agent.transform().position(), agent.destination_);
  return pathDistance(agent);
}

glm::vec3 NavMeshService::velocity(const NavMeshAgent& agent) const {
  if (agent.crowdIndex_ < 0) return glm::vec3(0);
  return toVec(crowd_->crowd->getAgent(agent.crowdIndex_)->vel);
}

bool NavMeshService::isOnMesh(const NavMeshAgent& agent) const {
  // Placed agents dropped off the mesh keep a slot but no polygon.
  return agent.crowdIndex_ >= 0 &&
         crowd_->crowd->getAgent(agent.crowdIndex_)->state != DT_CROWDAGENT_STATE_INVALID;
}

void NavMeshService::syncParameters(NavMeshAgent& agent) {
  const dtCrowdAgent* ag = crowd_->crowd->getAgent(agent.crowdIndex_);
  float maxSpeed = agent.isStopped ? 0 : std::max(agent.speed, 0.0f);
  if (maxSpeed > 0 && agent.stoppingDistance > 0 && ag->targetState == DT_CROWDAGENT_TARGET_VALID &&
      agent.hasDestination_) {
    // No faster than lets it brake to a halt at the stopping distance. No
    // path is shorter than the straight line to its end, so an agent that
    // far off could brake in time at full speed: the path need not be
    // measured (most of a crowd, most frames). The margin keeps rounding in
    // the path's length from ever mattering.
    constexpr float kMargin = 0.01f;
    const float accel = std::max(agent.acceleration, 0.0f);
    const float straightRoom = dtVdist(ag->npos, ag->corridor.getTarget()) - agent.stoppingDistance - kMargin;
    if (!(2 * accel * straightRoom >= maxSpeed * maxSpeed)) {
      const float room = std::max(pathDistance(agent) - agent.stoppingDistance, 0.0f);
      maxSpeed = std::min(maxSpeed, std::sqrt(2 * accel * room));
    }
  }

  dtCrowdAgentParams p = ag->params;
  p.radius = std::max(agent.radius, 0.01f);
  p.height = std::max(agent.height, 0.01f);
  p.maxAcceleration = std::max(agent.acceleration, 0.0f);
  p.maxSpeed = maxSpeed;
  p.collisionQueryRange = p.radius * 12;
  p.pathOptimizationRange = p.radius * 30;
  p.separationWeight = 2;
  p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION |
                  DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
  p.obstacleAvoidanceType = 0;
  p.queryFilterType = 0;
  p.userData = nullptr;
  const dtCrowdAgentParams& q = ag->params;
  if (p.radius != q.radius || p.height != q.height || p.maxAcceleration != q.maxAcceleration ||
      p.maxSpeed != q.maxSpeed || p.updateFlags != q.updateFlags || p.separationWeight != q.separationWeight)
    crowd_->crowd->updateAgentParameters(agent.crowdIndex_, &p);
}

void NavMeshService::writeBack(NavMeshAgent& agent, float dt) {
  const dtCrowdAgent* ag = crowd_->crowd->getAgent(agent.crowdIndex_);
  if (ag->state == DT_CROWDAGENT_STATE_INVALID) return;
  Transform& t = agent.transform();
  t.setPosition(groundAt(ag->npos));
  agent.placedAt_ = t.position();

  const glm::vec2 dir(ag->vel[0], ag->vel[2]);
  if (agent.angularSpeed <= 0 || glm::length(dir) < kTurnMinSpeed) return;
  // Turn about the vertical only, by at most the turning speed this frame.
  const glm::vec3 f = t.forward();
  const float yaw = std::atan2(f.x, f.z);
  const float want = std::atan2(dir.x, dir.y);
  const float delta = std::remainder(want - yaw, glm::two_pi<float>());
  const float maxStep = glm::radians(agent.angularSpeed) * dt;
  const float step = std::clamp(delta, -maxStep, maxStep);
  t.setRotation(glm::angleAxis(yaw + step, glm::vec3(0, 1, 0)));
}

void NavMeshService::afterUpdate() {
  if (!crowd_->crowd) return;
  const float dt = world().time().deltaTime;
  if (dt <= 0) return;

  // Objects moved by other code since the last frame start again from where
  // they now stand, walking on to their destination.
  std::vector<Ref<NavMeshAgent>> moved;
  for (auto& r : crowd_->byIndex)
    if (NavMeshAgent* a = r.get())
      if (glm::distance(a->transform().position(), a->placedAt_) > kTeleportTolerance) moved.push_back(r);
  for (auto& r : moved)
    if (NavMeshAgent* a = r.get()) {
      const bool hadPath = hasPath(*a);
      unplace(*a);
      const bool keep = a->hasDestination_ && hadPath;
      a->hasDestination_ = keep;
      place(*a);
    }

  for (auto& r : crowd_->byIndex)
    if (NavMeshAgent* a = r.get()) syncParameters(*a);

  const auto t0 = Clock::now();
  crowd_->crowd->update(dt, nullptr);
  stats_.crowdSeconds += secondsSince(t0);

  for (auto& r : crowd_->byIndex)
    if (NavMeshAgent* a = r.get()) writeBack(*a, dt);
}

void NavMeshService::onComponentRemoved(Component& c) {
  if (c.type().isA(NavMeshAgent::staticType())) detach(static_cast<NavMeshAgent&>(c));
}

void NavMeshService::onSceneUnloading() {
  clear();
  triedThisScene_ = false;
}

void NavMeshService::onSceneLoaded() {
  triedThisScene_ = false;
  ensureBuilt();
}

}  // namespace gf
