/*
 * Probes collider shapes by casting rays, mostly straight down, and compares each hit height with
 * one worked out by hand from the collider's fields. A test adds a collider, or takes the floor
 * mesh or terrain from the fixture, and probes it. After writing a field it calls
 * physics.syncTransforms() before probing again, because the write itself notifies nobody. The
 * later tests check how broken data is logged and left out, and which colliders are turned into a
 * static triangle list.
 */
#include "PhysicsFixture.h"

#include "platform/core/Log.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/TerrainCollider.h"

#include <glm/geometric.hpp>

#include <functional>

namespace physics_test {
namespace {

class Shapes : public PhysicsFixture {
 protected:
  // Two triangles: a 10 x 10 floor at y = 0 in the object's space.
  static std::shared_ptr<gf::CollisionMesh> floorMesh() {
    auto m = std::make_shared<gf::CollisionMesh>("floor");
    m->vertices = {{-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5}};
    // Both triangles share the diagonal 0-2 and are wound so that their normals point to +y. Each
    // call builds a new mesh, so a test can damage or raise its copy without touching another's.
    m->indices = {0, 2, 1, 0, 3, 2};
    return m;
  }
  // A 3 x 3 sample terrain 20 m wide and 10 m high: a ridge along the middle row.
  gf::TerrainCollider& terrain() {
    auto& g = world.createObject("Terrain");
    auto* t = g.addComponent<gf::TerrainCollider>();
    t->resolution = 3;
    t->size = {20, 10, 20};
    // Rows run along z, three samples each, so heights[4] is the middle of the ridge. Samples are
    // 20 / (3 - 1) = 10 m apart, which puts it at local (10, 10), and its 1 is multiplied by
    // size.y to give 10 m.
    t->heights = {0, 0, 0, 1, 1, 1, 0, 0, 0};
    return *t;
  }
  // Returns -1000 for a miss. The ray runs from y = 100 down to y = -100, so no real hit can give
  // that value and tests may compare it exactly.
  float groundHeightAt(float x, float z) {
    gf::RaycastHit hit;
    if (!physics.raycast({x, 100, z}, {0, -1, 0}, 200, hit)) return -1000;
    return hit.point.y;
  }
};

TEST_F(Shapes, ScaleAndCentreShapeTheCollider) {
  auto& g = box("Scaled", {0, 0, 0});
  g.transform().localScale = {2, 1, 1};
  g.getComponent<gf::BoxCollider>()->center = {0, 0, 1};
  physics.syncTransforms();
  // The collider's centre is at z = 1, and x = 0.9 is just inside the scaled half width, so the
  // ray meets the top at half the box's height of 1.
  EXPECT_NEAR(groundHeightAt(0.9f, 1), 0.5f, 1e-3f);
  EXPECT_EQ(groundHeightAt(1.1f, 1), -1000) << "x scale 2 gives a half width of 1";
  EXPECT_EQ(groundHeightAt(0, -0.1f), -1000) << "centred one metre forward";
  g.getComponent<gf::BoxCollider>()->size = {1, 3, 1};
  physics.syncTransforms();
  EXPECT_NEAR(groundHeightAt(0, 1), 1.5f, 1e-3f) << "resized at run time";
}

TEST_F(Shapes, CapsuleHeightIncludesItsCapsAndFollowsItsAxis) {
  auto& g = world.createObject("Capsule");
  auto* c = g.addComponent<gf::CapsuleCollider>();
  c->radius = 0.5f;
  c->height = 3;
  // The height of 3 is the whole length, caps included, so the top is at 1.5 and not at 1.5 plus
  // the radius.
  EXPECT_NEAR(groundHeightAt(0, 0), 1.5f, 1e-3f);
  // Direction 0 lays the capsule along x, so above its middle the top is only the radius high.
  c->direction = 0;
  physics.syncTransforms();
  EXPECT_NEAR(groundHeightAt(0, 0), 0.5f, 1e-3f);
  // The straight part ends at x = 1.5 - 0.5 = 1. At x = 1.2 the ray is 0.2 into the cap, where the
  // surface is sqrt(0.25 - 0.04), about 0.458 high.
  EXPECT_NEAR(groundHeightAt(1.2f, 0), std::sqrt(0.25f - 0.2f * 0.2f), 1e-3f) << "a cap ends at x = 1.5";
}

TEST_F(Shapes, EveryNumberAShapeIsBuiltFromIsWatchedForEdits) {
  // Each collider stands at the origin; a ray comes down on it from above,
  // at x, before and after the edit. Edits are plain field writes, which
  // nothing announces.
  struct Case {
    const char* what;
    std::function<gf::Collider*(gf::GameObject&)> make;
    std::function<void(gf::Collider&)> edit;
    // The ray's x and the expected heights; -1000 stands for no hit.
    float x, topBefore, topAfter;
  };
  auto sphereOf = [](float r) {
    return [r](gf::GameObject& g) -> gf::Collider* {
      auto* c = g.addComponent<gf::SphereCollider>();
      c->radius = r;
      return c;
    };
  };
  auto capsule = [](gf::GameObject& g) -> gf::Collider* {
    auto* c = g.addComponent<gf::CapsuleCollider>();
    c->radius = 0.5f;
    c->height = 3;
    return c;
  };
  auto cap = [](gf::Collider& c) -> gf::CapsuleCollider& { return static_cast<gf::CapsuleCollider&>(c); };
  auto floorAt = [](gf::GameObject& g) -> gf::Collider* {
    auto* m = g.addComponent<gf::MeshCollider>();
    m->mesh = floorMesh();
    return m;
  };
  // The radius row probes at x = 0.7 because the top above the middle stays at 1.5 whatever the
  // radius. Radius 0.5 misses there; radius 1 puts the cap's centre at y = 0.5, so the hit is at
  // 0.5 + sqrt(0.51), about 1.214. The trigger row ends in a miss since these rays pass through
  // triggers.
  const Case cases[] = {
      {"sphere radius", sphereOf(1), [](gf::Collider& c) { static_cast<gf::SphereCollider&>(c).radius = 2; },
       0, 1, 2},
      {"capsule height", capsule, [&](gf::Collider& c) { cap(c).height = 5; }, 0, 1.5f, 2.5f},
      {"capsule radius", capsule, [&](gf::Collider& c) { cap(c).radius = 1; }, 0.7f, -1000,
       0.5f + std::sqrt(1 - 0.7f * 0.7f)},
      {"capsule axis", capsule, [&](gf::Collider& c) { cap(c).direction = 2; }, 0, 1.5f, 0.5f},
      {"centre", sphereOf(1),
       [](gf::Collider& c) {
         c.center = {0, 3, 0};
       },
       0, 1, 4},
      {"trigger flag", sphereOf(1), [](gf::Collider& c) { c.isTrigger = true; }, 0, 1, -1000},
      {"mesh", floorAt,
       [](gf::Collider& c) {
         // The edit assigns a different mesh object. Vertices changed inside a mesh already in use
         // are not covered by this row.
         auto raised = floorMesh();
         for (glm::vec3& v : raised->vertices) v.y = 2;
         static_cast<gf::MeshCollider&>(c).mesh = raised;
       },
       0, 0, 2},
  };
  for (const Case& c : cases) {
    auto& g = world.createObject(c.what);
    gf::Collider* collider = c.make(g);
    physics.syncTransforms();
    EXPECT_NEAR(groundHeightAt(c.x, 0), c.topBefore, 1e-3f) << c.what;
    c.edit(*collider);
    physics.syncTransforms();
    EXPECT_NEAR(groundHeightAt(c.x, 0), c.topAfter, 1e-3f) << c.what << " edited";
    // All cases stand at the origin, so the old object has to be gone before the next ray, or its
    // top could be the one that is hit.
    world.destroy(&g);
    steps(1);
  }

  // A height field's samples edited in place, and its size.
  auto& t = terrain();
  EXPECT_NEAR(groundHeightAt(10, 10), 10, 1e-3f);
  // The number of samples stays the same, so this edit shows only in the values: 0.5 * 10 gives 5,
  // and with size.y = 4 below, 0.5 * 4 gives 2.
  t.heights[4] = 0.5f;
  physics.syncTransforms();
  EXPECT_NEAR(groundHeightAt(10, 10), 5, 1e-3f) << "a sample lowered in place";
  t.size.y = 4;
  physics.syncTransforms();
  EXPECT_NEAR(groundHeightAt(10, 10), 2, 1e-3f) << "the height scale";
}

TEST_F(Shapes, MeshCollidersAreHitFromEitherSide) {
  auto& g = world.createObject("Floor");
  g.transform().setPosition({0, 2, 0});
  g.addComponent<gf::MeshCollider>()->mesh = floorMesh();
  EXPECT_NEAR(groundHeightAt(1, 1), 2, 1e-4f);
  gf::RaycastHit hit;
  // The floor's triangles face up, so this upward ray meets their back.
  EXPECT_TRUE(physics.raycast({1, -5, 1}, {0, 1, 0}, 20, hit));
  EXPECT_EQ(groundHeightAt(6, 0), -1000);
}

TEST_F(Shapes, TerrainHeightsAreScaledAndPlacedFromTheCorner) {
  auto& t = terrain();
  t.transform().setPosition({100, 0, 0});
  EXPECT_NEAR(groundHeightAt(100, 0), 0, 1e-3f);
  EXPECT_NEAR(groundHeightAt(110, 10), 10, 1e-3f) << "ridge in the middle row";
  EXPECT_NEAR(groundHeightAt(110, 5), 5, 1e-3f);
  // Local z is 19.9, 0.1 m short of the far edge. The slope falls 10 m over 10 m, which leaves a
  // height of 0.1.
  EXPECT_NEAR(groundHeightAt(119.9f, 19.9f), 0.1f, 1e-3f);
  EXPECT_EQ(groundHeightAt(99, 10), -1000);
}

TEST_F(Shapes, BadShapeDataIsReportedAndLeftOut) {
  auto& g = world.createObject("Broken");
  auto mesh = floorMesh();
  // The mesh has four vertices, so index 9 points past the end; it also makes seven indices, which
  // is no whole number of triangles.
  mesh->indices.push_back(9);
  g.addComponent<gf::MeshCollider>()->mesh = mesh;
  auto& t = terrain();
  t.heights.pop_back();
  gf::Log::clear();
  physics.syncTransforms();
  // The sync and both steps each meet the same bad data, yet the log may hold one line per
  // collider.
  steps(2);
  EXPECT_EQ(gf::Log::count("MeshCollider on 'Broken' is left out of physics"), 1)
      << "said once, not every step";
  EXPECT_EQ(gf::Log::count("TerrainCollider on 'Terrain' is left out of physics: 8 heights"), 1);
  EXPECT_EQ(physics.colliderCount(), 0);
  // Restores the ninth height for the 3 x 3 grid. The mesh stays broken, so one collider is
  // expected and not two.
  t.heights.push_back(0);
  physics.syncTransforms();
  EXPECT_EQ(physics.colliderCount(), 1) << "usable again once the data is mended";
}

TEST_F(Shapes, StaticTrianglesCoverStaticSolidCollidersOnly) {
  box("Static", {0, 0, 0}, {2, 2, 2});
  box("Volume", {5, 0, 0}).getComponent<gf::BoxCollider>()->isTrigger = true;
  body(box("Crate", {-5, 0, 0}));
  auto& floor = world.createObject("Floor");
  floor.transform().setPosition({0, 10, 0});
  floor.addComponent<gf::MeshCollider>()->mesh = floorMesh();
  std::vector<glm::vec3> verts;
  std::vector<int> indices;
  physics.collectStaticTriangles(verts, indices);
  ASSERT_EQ(indices.size() % 3, 0u);
  EXPECT_EQ(indices.size() / 3, 12u + 2u) << "a box and the two mesh triangles";
  for (const glm::vec3& v : verts) {
    // Vertices must come out in world space: the box of size 2 reaches 1 from the origin on each
    // axis, and the floor was raised to y = 10. Corners of the trigger at x = 5 or of the crate at
    // x = -5 would fit neither check.
    const bool onBox = glm::all(glm::lessThanEqual(glm::abs(v), glm::vec3(1.001f)));
    const bool onFloor = std::abs(v.y - 10) < 1e-4f;
    EXPECT_TRUE(onBox || onFloor) << v.x << "," << v.y << "," << v.z;
  }
}

}  // namespace
}  // namespace physics_test
