/*
 * Runs two reference scenes straight on Recast, Detour and Bullet. Level turns a triangle list
 * into a navigation mesh, places crowd agents on it and has them chase a target walking in a
 * circle, while a Bullet world built from the same triangles carries their bodies and trigger
 * volumes. Crowd positions feed physics, and physics never moves an agent. KinematicBodies leaves
 * navigation out and only circles bodies through a Bullet world. Both build their Bullet side on
 * the shared Physics struct, which owns the world and the objects in it.
 */
#include "RawLevel.h"

#include <DetourAlloc.h>
#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>

namespace raw {
namespace {

constexpr float kPi = 3.14159265f;
constexpr unsigned short kWalkable = 1;
// Half-sizes of the box searched for the mesh around a goal: 2 sideways and 4 up or down.
constexpr float kExtents[3] = {2, 4, 2};
constexpr int kMaxCorridor = 256;
constexpr float kSlideReach = 1;
constexpr float kNearDistance = 20;
constexpr float kStoppingDistance = 1.2f;
constexpr float kAcceleration = 8;
constexpr float kAgentRadius = 0.35f;
constexpr float kAgentHeight = 1.8f;
constexpr float kTurnDegreesPerSecond = 200;
constexpr float kStrikeReach = 2;
constexpr float kStrikeSeconds = 1.4f;

// Wraps a library's free function as a unique_ptr deleter, so buildMesh can return early at any
// stage and still release what it has allocated.
template <class T, void (*Free)(T*)>
struct Freer {
  void operator()(T* p) const { Free(p); }
};
template <class T, void (*Free)(T*)>
using Owned = std::unique_ptr<T, Freer<T, Free>>;

// Turns triangles into serialized Detour tile data through Recast's stages, each consuming the one
// before: heightfield, compact field, regions, contours, polygons, detail mesh. An empty result
// means that some stage failed.
std::vector<unsigned char> buildMesh(const Geometry& g, const MeshSettings& s) {
  const int nverts = static_cast<int>(g.vertices.size() / 3);
  const int ntris = static_cast<int>(g.indices.size() / 3);
  rcConfig cfg{};
  cfg.cs = s.cellSize;
  cfg.ch = s.cellHeight;
  cfg.walkableSlopeAngle = s.agentMaxSlope;
  // Sizes become whole cells, rounded to the cautious side: height and radius up, climb down. A
  // radius of 0.35 with cells of 0.3 becomes 2 cells, and a climb of 0.9 with cells of 0.2 becomes
  // 4.
  cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / cfg.ch));
  cfg.walkableClimb = static_cast<int>(std::floor(s.agentMaxClimb / cfg.ch));
  cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cfg.cs));
  cfg.maxEdgeLen = static_cast<int>(s.edgeMaxLength / cfg.cs);
  cfg.maxSimplificationError = s.edgeMaxError;
  // Region settings are side lengths in cells while Recast wants areas, hence the squares: a
  // setting of 8 asks for 64 cells.
  cfg.minRegionArea = static_cast<int>(s.regionMinSize * s.regionMinSize);
  cfg.mergeRegionArea = static_cast<int>(s.regionMergeSize * s.regionMergeSize);
  cfg.maxVertsPerPoly = 6;
  cfg.detailSampleDist = cfg.cs * s.detailSampleDistance;
  cfg.detailSampleMaxError = cfg.ch * s.detailSampleMaxError;
  rcCalcBounds(g.vertices.data(), nverts, cfg.bmin, cfg.bmax);
  cfg.bmax[1] += s.agentHeight;
  for (int axis : {0, 2}) {
    cfg.bmin[axis] -= cfg.cs;
    cfg.bmax[axis] += cfg.cs;
  }
  rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);

  rcContext ctx(false);
  Owned<rcHeightfield, rcFreeHeightField> solid(rcAllocHeightfield());
  if (!rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
    return {};
  std::vector<unsigned char> areas(static_cast<size_t>(ntris), RC_NULL_AREA);
  // Walkable by slope whichever way a triangle is wound.
  const float minUp = std::cos(s.agentMaxSlope * kPi / 180);
  for (int t = 0; t < ntris; ++t) {
    const float* a = &g.vertices[3 * static_cast<size_t>(g.indices[3 * t])];
    const float* b = &g.vertices[3 * static_cast<size_t>(g.indices[3 * t + 1])];
    const float* c = &g.vertices[3 * static_cast<size_t>(g.indices[3 * t + 2])];
    float e0[3], e1[3], n[3];
    rcVsub(e0, b, a);
    rcVsub(e1, c, a);
    rcVcross(n, e0, e1);
    const float len = std::sqrt(rcVdot(n, n));
    // The normal's vertical share is compared with the cosine of the slope limit; at 45 degrees it
    // must be at least 0.707. The length test keeps a triangle of zero area from dividing by zero
    // and leaves it unwalkable.
    if (len > 0 && std::abs(n[1]) / len >= minUp) areas[static_cast<size_t>(t)] = RC_WALKABLE_AREA;
  }
  if (!rcRasterizeTriangles(&ctx, g.vertices.data(), nverts, g.indices.data(), areas.data(), ntris, *solid,
                            cfg.walkableClimb))
    return {};
  // These filters work on the solid spans, so they must run before the compact field is built from
  // them. Low obstacles within climbing height are made walkable first; ledges and spans with too
  // little headroom are removed afterwards.
  rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
  rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
  rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);
  Owned<rcCompactHeightfield, rcFreeCompactHeightfield> chf(rcAllocCompactHeightfield());
  if (!rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf) ||
      !rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf) || !rcBuildDistanceField(&ctx, *chf) ||
      !rcBuildRegions(&ctx, *chf, 0, cfg.minRegionArea, cfg.mergeRegionArea))
    return {};
  Owned<rcContourSet, rcFreeContourSet> cset(rcAllocContourSet());
  if (!rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *cset)) return {};
  Owned<rcPolyMesh, rcFreePolyMesh> pmesh(rcAllocPolyMesh());
  if (!rcBuildPolyMesh(&ctx, *cset, cfg.maxVertsPerPoly, *pmesh)) return {};
  Owned<rcPolyMeshDetail, rcFreePolyMeshDetail> dmesh(rcAllocPolyMeshDetail());
  if (!rcBuildPolyMeshDetail(&ctx, *pmesh, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *dmesh))
    return {};
  // Recast leaves the polygon flags at zero, and Detour's default filter accepts only polygons
  // with some flag set. Without this loop every query would find nothing.
  for (int i = 0; i < pmesh->npolys; ++i)
    if (pmesh->areas[i] == RC_WALKABLE_AREA) pmesh->flags[i] = kWalkable;

  dtNavMeshCreateParams p{};
  p.verts = pmesh->verts;
  p.vertCount = pmesh->nverts;
  p.polys = pmesh->polys;
  p.polyAreas = pmesh->areas;
  p.polyFlags = pmesh->flags;
  p.polyCount = pmesh->npolys;
  p.nvp = pmesh->nvp;
  p.detailMeshes = dmesh->meshes;
  p.detailVerts = dmesh->verts;
  p.detailVertsCount = dmesh->nverts;
  p.detailTris = dmesh->tris;
  p.detailTriCount = dmesh->ntris;
  // Detour takes these three in world units, unlike the cell counts given to Recast above.
  p.walkableHeight = s.agentHeight;
  p.walkableRadius = s.agentRadius;
  p.walkableClimb = s.agentMaxClimb;
  rcVcopy(p.bmin, pmesh->bmin);
  rcVcopy(p.bmax, pmesh->bmax);
  p.cs = cfg.cs;
  p.ch = cfg.ch;
  p.buildBvTree = true;
  unsigned char* data = nullptr;
  int size = 0;
  if (!dtCreateNavMeshData(&p, &data, &size)) return {};
  std::vector<unsigned char> out(data, data + size);
  dtFree(data);
  return out;
}

// One zombie's solid parts on its body: a core sphere, the head, the torso
// and the legs.
std::unique_ptr<btCompoundShape> zombieShape(std::vector<std::unique_ptr<btCollisionShape>>& keep) {
  auto compound = std::make_unique<btCompoundShape>(true, 4);
  auto add = [&](btCollisionShape* s, float y) {
    keep.emplace_back(s);
    compound->addChildShape(btTransform(btQuaternion::getIdentity(), btVector3(0, y, 0)), s);
  };
  add(new btSphereShape(0.15f), 1.1f);
  add(new btSphereShape(0.18f), 1.6f);
  // Bullet's capsule height leaves out the two caps, so they are subtracted: the torso is 0.8 tall
  // in all and spans 0.7 to 1.5, and the legs span 0 to 0.9.
  add(new btCapsuleShape(0.24f, 0.8f - 2 * 0.24f), 1.1f);
  add(new btCapsuleShape(0.2f, 0.9f - 2 * 0.2f), 0.45f);
  return compound;
}

// Owns a Bullet world and the motion states and collision objects added to it. The world refers to
// the members declared before it, so that order matters for both construction and destruction.
struct Physics {
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
  std::vector<std::unique_ptr<btCollisionShape>> shapes;
  std::vector<std::unique_ptr<btMotionState>> motions;
  std::vector<std::unique_ptr<btCollisionObject>> objects;
  std::unique_ptr<btTriangleIndexVertexArray> triangles;

  Physics() {
    world.setGravity(btVector3(0, -9.81f, 0));
    // Overlapping pairs are then searched for in one pass when the broadphase runs, not each time
    // a proxy is added or moved.
    broadphase.m_deferedcollide = true;
  }
  ~Physics() {
    // Objects leave the world before the vector deletes them; otherwise the world's own destructor
    // would visit freed memory.
    for (auto& o : objects) world.removeCollisionObject(o.get());
  }
  btRigidBody* addBody(btCollisionShape* shape, float mass, const btTransform& at, int group, int mask) {
    btVector3 inertia(0, 0, 0);
    // A mass of zero marks a body that forces cannot move, and it keeps zero inertia.
    if (mass > 0) shape->calculateLocalInertia(mass, inertia);
    auto* motion = new btDefaultMotionState(at);
    motions.emplace_back(motion);
    auto* body = new btRigidBody(btRigidBody::btRigidBodyConstructionInfo(mass, motion, shape, inertia));
    objects.emplace_back(body);
    world.addRigidBody(body, group, mask);
    return body;
  }
  btRigidBody* addKinematic(btCollisionShape* shape, const btTransform& at) {
    // Bullet pairs two objects only if each one's group is in the other's mask. Static triangles
    // and triggers accept DefaultFilter alone in their masks, so kinematic bodies do not pair with
    // them, or with each other.
    btRigidBody* body = addBody(shape, 0, at, btBroadphaseProxy::KinematicFilter,
                                btBroadphaseProxy::DefaultFilter | btBroadphaseProxy::SensorTrigger);
    body->setCollisionFlags(body->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
    // Bullet skips sleeping bodies when it reads kinematic motion states, so a body allowed to
    // sleep would stop following its agent.
    body->setActivationState(DISABLE_DEACTIVATION);
    return body;
  }
  btCollisionObject* addTrigger(btCollisionShape* shape, const btTransform& at) {
    auto* o = new btCollisionObject();
    o->setCollisionShape(shape);
    o->setWorldTransform(at);
    // Contacts are still detected and kept in manifolds, but they push nothing; overlappingVolumes
    // recognises triggers by this flag. The object has no motion state, so it is moved by setting
    // its world transform directly.
    o->setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE);
    objects.emplace_back(o);
    world.addCollisionObject(o, btBroadphaseProxy::SensorTrigger, btBroadphaseProxy::DefaultFilter);
    return o;
  }
  void addStaticTriangles(const Geometry& g) {
    // Bullet reads the caller's index and vertex arrays in place. The geometry must outlive this
    // world and must not grow after the call, since a reallocation would leave the pointers
    // dangling.
    triangles = std::make_unique<btTriangleIndexVertexArray>(
        static_cast<int>(g.indices.size() / 3), const_cast<int*>(g.indices.data()), 3 * sizeof(int),
        static_cast<int>(g.vertices.size() / 3), const_cast<float*>(g.vertices.data()), 3 * sizeof(float));
    auto* mesh = new btBvhTriangleMeshShape(triangles.get(), true);
    shapes.emplace_back(mesh);
    auto* o = new btCollisionObject();
    o->setCollisionShape(mesh);
    o->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
    objects.emplace_back(o);
    world.addCollisionObject(o, btBroadphaseProxy::StaticFilter, btBroadphaseProxy::DefaultFilter);
  }
};

}  // namespace

void Geometry::addBox(const float c[3], const float s[3]) {
  const int base = static_cast<int>(vertices.size() / 3);
  // The bits of i choose the corner: bit 0 for x, bit 1 for y, bit 2 for z. Corner 6 is therefore
  // low x, high y, high z. The face table relies on this numbering to wind every triangle
  // outwards.
  for (int i = 0; i < 8; ++i) {
    vertices.push_back(c[0] + (i & 1 ? 0.5f : -0.5f) * s[0]);
    vertices.push_back(c[1] + (i & 2 ? 0.5f : -0.5f) * s[1]);
    vertices.push_back(c[2] + (i & 4 ? 0.5f : -0.5f) * s[2]);
  }
  static const int faces[12][3] = {{0, 4, 6}, {0, 6, 2}, {1, 3, 7}, {1, 7, 5}, {0, 1, 5}, {0, 5, 4},
                                   {2, 6, 7}, {2, 7, 3}, {0, 2, 3}, {0, 3, 1}, {4, 5, 7}, {4, 7, 6}};
  for (auto& f : faces)
    for (int k : f) indices.push_back(base + k);
}

// Lays out ground with its top at y = 0, twelve walls on a circle of radius 45 and twelve crates
// at radius 25. The target's circle of radius 15 runs inside the crates, and one lap at speed 3
// takes about 31 seconds.
Setup flatLevel(int agents) {
  Setup s;
  const float groundAt[3] = {0, -0.5f, 0}, ground[3] = {200, 1, 200};
  s.geometry.addBox(groundAt, ground);
  for (int i = 0; i < 12; ++i) {
    const float a = 30.0f * static_cast<float>(i) * kPi / 180;
    const float wallAt[3] = {std::cos(a) * 45, 1.5f, std::sin(a) * 45}, wall[3] = {8, 3, 1};
    const float crateAt[3] = {std::cos(a + 0.3f) * 25, 0.75f, std::sin(a + 0.3f) * 25},
                crate[3] = {2, 1.5f, 2};
    s.geometry.addBox(wallAt, wall);
    s.geometry.addBox(crateAt, crate);
  }
  for (int i = 0; i < agents; ++i) {
    // Agents cycle through 20 radii from 5 to 95 and seven speeds from 1 to 4. With 100 agents,
    // number 21 stands at radius 9.7 and angle 82.6 degrees with speed 1.
    const float r = 5 + 90.0f * static_cast<float>(i % 20) / 19.0f;
    const float a =
        (360.0f * static_cast<float>(i) / static_cast<float>(agents) + 7.0f * static_cast<float>(i % 20)) *
        kPi / 180;
    s.agents.push_back({std::cos(a) * r, 0, std::sin(a) * r, 1 + 3.0f * static_cast<float>(i % 7) / 6.0f});
  }
  s.centre[0] = 0;
  s.walkRadius = 15;
  s.walkSpeed = 3;
  return s;
}

struct Level::Impl {
  // One chaser. index is its slot in the crowd, and yaw 0 faces +z. nextAim and strikeEnds are
  // moments on the level's clock. volumes runs parallel to setup.volumesPerAgent, which
  // physicsStep relies on.
  struct Agent {
    int index = -1;
    float speed = 1;
    float yaw = 0;
    double nextAim = 0;
    double strikeEnds = -1;
    btRigidBody* body = nullptr;
    std::vector<btCollisionObject*> volumes;
  };

  // Kept as a copy and declared before physics, because the triangle mesh there points into its
  // geometry. Members are destroyed in reverse order, so the arrays outlast the world.
  Setup setup;
  dtNavMesh* nav = nullptr;
  dtNavMeshQuery* query = nullptr;
  dtCrowd* crowd = nullptr;
  dtQueryFilter filter;
  Physics physics;
  std::unique_ptr<btCompoundShape> zombie;
  std::vector<std::unique_ptr<btCollisionShape>> parts;
  std::vector<std::unique_ptr<btCollisionShape>> volumeShapes;
  btCapsuleShape walkerShape{0.4f, 1.0f};
  btRigidBody* walker = nullptr;
  std::vector<Agent> agents;
  double time = 0;
  double accumulator = 0;
  float walked = 0;
  float target[3] = {0, 0, 0};
  bool built = false;

  // Builds navigation first, then physics, then the agents that need both. built becomes true only
  // on the last line, so any early return leaves a level with no agents that runSeconds refuses to
  // run.
  explicit Impl(const Setup& s) : setup(s) {
    const std::vector<unsigned char> data = buildMesh(setup.geometry, setup.mesh);
    if (data.empty()) {
      std::fprintf(stderr, "raw level: Recast could not build the mesh\n");
      return;
    }
    // The mesh takes ownership through DT_TILE_FREE_DATA and releases the block with dtFree, so it
    // has to come from dtAlloc and cannot be the vector's memory.
    auto* copy = static_cast<unsigned char*>(dtAlloc(data.size(), DT_ALLOC_PERM));
    std::copy(data.begin(), data.end(), copy);
    nav = dtAllocNavMesh();
    if (dtStatusFailed(nav->init(copy, static_cast<int>(data.size()), DT_TILE_FREE_DATA))) return;
    query = dtAllocNavMeshQuery();
    if (dtStatusFailed(query->init(nav, 4096))) return;
    crowd = dtAllocCrowd();
    if (!crowd->init(std::max(256, static_cast<int>(setup.agents.size()) * 2), 2.0f, nav)) return;
    // Starts from the current values of slot 0 and changes only the sampling pattern. Agents use
    // this slot because their parameters start zeroed.
    dtObstacleAvoidanceParams avoid = *crowd->getObstacleAvoidanceParams(0);
    avoid.adaptiveDivs = 5;
    avoid.adaptiveRings = 2;
    avoid.adaptiveDepth = 1;
    crowd->setObstacleAvoidanceParams(0, &avoid);

    physics.addStaticTriangles(setup.geometry);
    zombie = zombieShape(parts);
    for (const Volume& v : setup.volumesPerAgent) volumeShapes.emplace_back(new btSphereShape(v.radius));
    // The target must be placed first, since the walker is created where it stands.
    walkTarget();
    walker = physics.addBody(&walkerShape, 10,
                             btTransform(btQuaternion::getIdentity(), btVector3(target[0], 0.9f, target[2])),
                             btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    // With no angular response the capsule cannot tip over.
    walker->setAngularFactor(0);

    for (const Walker& w : setup.agents) {
      const float at[3] = {w.x, w.y, w.z};
      dtCrowdAgentParams p{};
      p.radius = kAgentRadius;
      p.height = kAgentHeight;
      p.maxAcceleration = kAcceleration;
      p.maxSpeed = w.speed;
      p.collisionQueryRange = kAgentRadius * 12;
      p.pathOptimizationRange = kAgentRadius * 30;
      p.separationWeight = 2;
      p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION |
                      DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
      Agent a;
      a.index = crowd->addAgent(at, &p);
      a.speed = w.speed;
      // A negative index means the crowd did not take the agent, so it gets no body and no
      // volumes.
      if (a.index < 0) continue;
      const float* pos = crowd->getAgent(a.index)->npos;
      const btTransform pose(btQuaternion::getIdentity(), btVector3(pos[0], pos[1], pos[2]));
      a.body = physics.addKinematic(zombie.get(), pose);
      for (size_t v = 0; v < volumeShapes.size(); ++v)
        a.volumes.push_back(physics.addTrigger(volumeShapes[v].get(), pose));
      agents.push_back(a);
    }
    built = true;
  }

  ~Impl() {
    // The crowd and the query both refer to the mesh, so they go first. Detour's free functions
    // accept null, which covers a constructor that stopped early.
    dtFreeCrowd(crowd);
    dtFreeNavMeshQuery(query);
    dtFreeNavMesh(nav);
  }

  void walkTarget() {
    // Distance walked divided by the radius is the angle in radians: 3 units along a circle of
    // radius 15 turn the target by 0.2.
    const float a = walked / setup.walkRadius;
    target[0] = setup.centre[0] + std::cos(a) * setup.walkRadius;
    target[1] = setup.centre[1];
    target[2] = setup.centre[2] + std::sin(a) * setup.walkRadius;
  }

  // Seconds between path searches for an agent beyond kNearDistance, longer the farther it is.
  // Limits belong to the shorter wait: 40 gives 2, and just above 40 gives 3.
  static float refreshInterval(float d) {
    if (d <= 40) return 2;
    if (d <= 60) return 3;
    if (d <= 80) return 4;
    return 5;
  }

  // What the chase asks of the mesh: a goal that moved a little slides the
  // path's end along the mesh, anything else is a fresh search.
  void aim(Agent& a) {
    dtCrowdAgent* ag = crowd->getEditableAgent(a.index);
    float goal[3];
    dtPolyRef goalRef = 0;
    // findNearestPoly can succeed and still find no polygon, so the reference is tested as well.
    // Without a goal on the mesh the agent loses its target and does not chase a stale one.
    if (ag->state != DT_CROWDAGENT_STATE_WALKING ||
        dtStatusFailed(query->findNearestPoly(target, kExtents, &filter, &goalRef, goal)) || !goalRef) {
      crowd->resetMoveTarget(a.index);
      return;
    }
    if (ag->targetState == DT_CROWDAGENT_TARGET_VALID && dtVdist(ag->targetPos, goal) <= kSlideReach) {
      // A partial path already ends short of the goal, so a small move only updates the remembered
      // goal and the corridor stays as it is.
      if (ag->partial) {
        ag->targetRef = goalRef;
        dtVcopy(ag->targetPos, goal);
        return;
      }
      // The slide counts only if the corridor's end lands within 0.01 of the goal. If something on
      // the mesh stopped it earlier, control falls through to a full search.
      if (ag->corridor.moveTargetPosition(goal, query, &filter) &&
          dtVdistSqr(ag->corridor.getTarget(), goal) < 1e-4f) {
        ag->targetRef = ag->corridor.getLastPoly();
        dtVcopy(ag->targetPos, ag->corridor.getTarget());
        return;
      }
    }
    dtPolyRef polys[kMaxCorridor];
    int npolys = 0;
    if (dtStatusFailed(query->findPath(ag->corridor.getFirstPoly(), goalRef, ag->npos, goal, &filter, polys,
                                       &npolys, kMaxCorridor)) ||
        npolys == 0) {
      crowd->resetMoveTarget(a.index);
      return;
    }
    float end[3];
    dtVcopy(end, goal);
    // When the goal cannot be reached, findPath ends at the polygon nearest to it. The corridor's
    // end must lie on its last polygon, so the goal is clamped there, and the path is marked
    // partial below.
    if (polys[npolys - 1] != goalRef) query->closestPointOnPoly(polys[npolys - 1], goal, end, nullptr);
    ag->corridor.setCorridor(end, polys, npolys);
    ag->boundary.reset();
    ag->partial = polys[npolys - 1] != goalRef;
    ag->targetRef = goalRef;
    dtVcopy(ag->targetPos, goal);
    // The path is installed by hand, so the state must read as a finished request. Otherwise the
    // crowd would go on to plan a path of its own over this one.
    ag->targetState = DT_CROWDAGENT_TARGET_VALID;
    ag->targetReplan = false;
    ag->targetReplanTime = 0;
    ag->targetPathqRef = DT_PATHQ_INVALID;
  }

  // Brakes to stop at the stopping distance along the corners ahead.
  void limitSpeed(Agent& a) {
    const dtCrowdAgent* ag = crowd->getAgent(a.index);
    float top = time < a.strikeEnds ? 0 : a.speed;
    if (top > 0 && ag->targetState == DT_CROWDAGENT_TARGET_VALID) {
      float left = 0;
      const float* from = ag->npos;
      for (int i = 0; i < ag->ncorners; ++i) {
        left += dtVdist(from, &ag->cornerVerts[i * 3]);
        from = &ag->cornerVerts[i * 3];
      }
      left += dtVdist(from, ag->corridor.getTarget());
      top = std::min(top, std::sqrt(2 * kAcceleration * std::max(left - kStoppingDistance, 0.f)));
    }
    if (top != ag->params.maxSpeed) {
      dtCrowdAgentParams p = ag->params;
      p.maxSpeed = top;
      crowd->updateAgentParameters(a.index, &p);
    }
  }

  // Near agents aim every frame and distant ones when their wait is over. nextAim starts at 0, so
  // each agent searches on its first frame. A striking agent returns before any of this and keeps
  // its old path.
  void chase(Agent& a) {
    const float* pos = crowd->getAgent(a.index)->npos;
    const float d = dtVdist(pos, target);
    if (time < a.strikeEnds) return;
    if (d <= kNearDistance) {
      aim(a);
    } else if (time >= a.nextAim) {
      aim(a);
      a.nextAim = time + refreshInterval(d);
    }
    // A zombie facing the target within reach strikes and stands.
    const float to[2] = {target[0] - pos[0], target[2] - pos[2]};
    // Projects the offset to the target on the facing direction. At equal height, half the
    // distance or more means the target is within 60 degrees of straight ahead.
    const float along = std::sin(a.yaw) * to[0] + std::cos(a.yaw) * to[1];
    if (d <= kStrikeReach && along >= 0.5f * d) a.strikeEnds = time + kStrikeSeconds;
  }

  void turn(Agent& a, float dt) {
    const float* v = crowd->getAgent(a.index)->vel;
    // At near standstill the velocity's direction is mostly noise, so the agent keeps its facing.
    if (std::hypot(v[0], v[2]) < 0.05f) return;
    const float want = std::atan2(v[0], v[2]);
    // remainder wraps the difference into -pi to pi, so the turn goes the short way: from 170 to
    // -170 degrees is +20, not -340.
    const float delta = std::remainder(want - a.yaw, 2 * kPi);
    const float step = kTurnDegreesPerSecond * kPi / 180 * dt;
    a.yaw += std::clamp(delta, -step, step);
  }

  void physicsStep() {
    for (Agent& a : agents) {
      const float* p = crowd->getAgent(a.index)->npos;
      const btTransform pose(btQuaternion(btVector3(0, 1, 0), a.yaw), btVector3(p[0], p[1], p[2]));
      // Kinematic bodies are moved through their motion state, which Bullet reads during the step
      // to work out their velocity as well as their position.
      a.body->getMotionState()->setWorldTransform(pose);
      for (size_t v = 0; v < a.volumes.size(); ++v)
        a.volumes[v]->setWorldTransform(btTransform(
            btQuaternion::getIdentity(), btVector3(p[0], p[1] + setup.volumesPerAgent[v].height, p[2])));
    }
    // The walker's ground check: five rays down from its lower cap.
    const btVector3 foot = walker->getWorldTransform().getOrigin() - btVector3(0, 0.5f, 0);
    const float rim = 0.28f;
    const btVector3 offsets[] = {{0, 0, 0}, {rim, 0, 0}, {-rim, 0, 0}, {0, 0, rim}, {0, 0, -rim}};
    for (const btVector3& o : offsets) {
      btCollisionWorld::ClosestRayResultCallback hit(foot + o, foot + o - btVector3(0, 0.5f, 0));
      physics.world.rayTest(foot + o, foot + o - btVector3(0, 0.5f, 0), hit);
    }
    // With zero substeps Bullet advances once by exactly this time and keeps no accumulator of its
    // own; frame does that job.
    physics.world.stepSimulation(setup.fixedSeconds, 0);
  }

  // The order matters: physics sees the crowd positions of the previous update, chase decides
  // paths and strikes, limitSpeed turns them into a speed cap, and only then does the crowd move.
  // turn comes last because it reads the new velocity.
  void frame() {
    const float dt = setup.frameSeconds;
    walked += setup.walkSpeed * dt;
    walkTarget();
    walker->setWorldTransform(
        btTransform(btQuaternion::getIdentity(), btVector3(target[0], target[1] + 0.9f, target[2])));
    time += dt;
    accumulator += dt;
    // The small allowance keeps rounding from delaying a step that is due. With frames of 1/60 and
    // steps of 0.02, six frames run 0, 1, 1, 1, 1 and 1 steps, the last with nothing left over.
    while (accumulator + 1e-7 >= setup.fixedSeconds) {
      accumulator -= setup.fixedSeconds;
      physicsStep();
    }
    for (Agent& a : agents) chase(a);
    for (Agent& a : agents) limitSpeed(a);
    crowd->update(dt, nullptr);
    for (Agent& a : agents) turn(a, dt);
  }
};

Level::Level(const Setup& setup) : impl_(std::make_unique<Impl>(setup)) {}
// Defined here because destroying the unique_ptr needs the complete Impl.
Level::~Level() = default;

bool Level::ok() const {
  return impl_->built;
}

void Level::runSeconds(float seconds) {
  if (!impl_->built) return;
  // Rounds to the nearest whole frame, so one second at 1/60 gives 60 frames even if the division
  // comes out slightly below.
  const int frames = static_cast<int>(std::lround(seconds / impl_->setup.frameSeconds));
  for (int i = 0; i < frames; ++i) impl_->frame();
}

int Level::agentsOnMesh() const {
  int n = 0;
  for (const auto& a : impl_->agents)
    n += impl_->crowd->getAgent(a.index)->state == DT_CROWDAGENT_STATE_WALKING;
  return n;
}

int Level::agentsWithin(float metres) const {
  int n = 0;
  for (const auto& a : impl_->agents)
    n += dtVdist(impl_->crowd->getAgent(a.index)->npos, impl_->target) <= metres;
  return n;
}

// Counts touching pairs that involve a trigger, as the last physics step left them, once per
// manifold however many contacts it has. Bullet also keeps contacts that are close but still
// apart, so only a distance of zero or less counts.
int Level::overlappingVolumes() const {
  int n = 0;
  btDispatcher& d = impl_->physics.dispatcher;
  for (int m = 0; m < d.getNumManifolds(); ++m) {
    const btPersistentManifold* manifold = d.getManifoldByIndexInternal(m);
    const bool trigger =
        (manifold->getBody0()->getCollisionFlags() | manifold->getBody1()->getCollisionFlags()) &
        btCollisionObject::CF_NO_CONTACT_RESPONSE;
    if (!trigger) continue;
    for (int p = 0; p < manifold->getNumContacts(); ++p)
      if (manifold->getContactPoint(p).getDistance() <= 0) {
        ++n;
        break;
      }
  }
  return n;
}

// ---------------------------------------------------------------- bodies

struct KinematicBodies::Impl {
  Physics physics;
  btBoxShape groundShape{btVector3(100, 0.5f, 100)};
  std::vector<std::unique_ptr<btCollisionShape>> boxes;
  // Adding the caps makes the capsule 2 tall, so a centre at 1.01 leaves it 0.01 above the ground.
  btCapsuleShape capsule{0.4f, 1.2f};
  btSphereShape zone{0.25f};
  std::unique_ptr<btCompoundShape> zones;
  std::vector<btRigidBody*> bodies;
  // Either empty or the same length and order as bodies, so one index serves both in step.
  std::vector<btCollisionObject*> outlines;

  Impl(int count, bool zombieShaped) {
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> place(-90, 90), side(2, 8), spot(-80, 80);
    auto addStatic = [&](btCollisionShape* shape, const btVector3& at) {
      auto* o = new btCollisionObject();
      o->setCollisionShape(shape);
      o->setWorldTransform(btTransform(btQuaternion::getIdentity(), at));
      o->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
      physics.objects.emplace_back(o);
      physics.world.addCollisionObject(o, btBroadphaseProxy::StaticFilter,
                                       btBroadphaseProxy::DefaultFilter | btBroadphaseProxy::SensorTrigger);
    };
    addStatic(&groundShape, btVector3(0, -0.5f, 0));
    for (int i = 0; i < 40; ++i) {
      const btVector3 at(place(rng), 1.5f, place(rng));
      boxes.emplace_back(new btBoxShape(btVector3(side(rng) / 2, 1.5f, side(rng) / 2)));
      addStatic(boxes.back().get(), at);
    }
    if (zombieShaped) {
      zones = std::make_unique<btCompoundShape>(true, 3);
      for (int z = 0; z < 3; ++z)
        zones->addChildShape(btTransform(btQuaternion::getIdentity(), btVector3(0, -0.6f + 0.6f * z, 0)),
                             &zone);
    }
    for (int i = 0; i < count; ++i) {
      const btTransform at(btQuaternion::getIdentity(), btVector3(spot(rng), 1.01f, spot(rng)));
      bodies.push_back(
          physics.addKinematic(zombieShaped ? static_cast<btCollisionShape*>(zones.get()) : &capsule, at));
      if (zombieShaped) outlines.push_back(physics.addTrigger(&capsule, at));
    }
    // The first step runs here, so the caller's first one finds every object already known to the
    // broadphase.
    step();
  }

  // Each body circles the centre at walking pace, as in the engine's bench.
  void step() {
    for (size_t i = 0; i < bodies.size(); ++i) {
      btTransform t;
      bodies[i]->getMotionState()->getWorldTransform(t);
      const btVector3 p = t.getOrigin();
      const float r = std::max(std::hypot(p.x(), p.z()), 1.f);
      // An arc of 0.06 in a step of 0.02 seconds is 3 per second at any radius: at r = 30 the turn
      // is 0.002 radians. The floor of 1 on r avoids dividing by zero at the centre, and bodies
      // inside it move more slowly.
      const float a = 0.06f / r;
      t.setOrigin(btVector3(p.x() * std::cos(a) - p.z() * std::sin(a), p.y(),
                            p.x() * std::sin(a) + p.z() * std::cos(a)));
      bodies[i]->getMotionState()->setWorldTransform(t);
      if (i < outlines.size()) outlines[i]->setWorldTransform(t);
    }
    physics.world.stepSimulation(0.02f, 0);
  }
};

KinematicBodies::KinematicBodies(int bodies, bool zombieShaped)
    : impl_(std::make_unique<Impl>(bodies, zombieShaped)) {}
KinematicBodies::~KinematicBodies() = default;
void KinematicBodies::step() {
  impl_->step();
}

}  // namespace raw
