#include "game/enemies/GroundBlood.h"

#include "EnemyWorld.h"
#include "content/templates/Templates.h"
#include "game/enemies/BloodDecalPool.h"
#include "game/enemies/HealthManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"

#include <glm/geometric.hpp>

#include <stdexcept>
#include <vector>

namespace gf::game {
namespace {

using testing::EnemyWorld;

// A pool of three splats, each 1 m across, two seconds of life of which the
// last second shrinks it away.
class BloodDecalPoolTest : public EnemyWorld {
 protected:
  BloodDecalPoolTest() {
    gf::GameObject& splat = world.createTemplate("Splat");
    auto* r = splat.addComponent<gf::MeshRenderer>();
    r->mesh = gf::meshes::cylinder(0.5f, 0.003f);
    r->material = std::make_shared<gf::Material>("blood", gf::Color{0.4f, 0, 0, 1});
    pool = world.createObject("Blood").addComponent<BloodDecalPool>();
    pool->decal = &splat;
    pool->capacity = 3;
    pool->lifetime = 2;
    pool->fadeSeconds = 1;
    pool->sizeJitter = 0;
  }

  std::vector<gf::GameObject*> splats() const { return pool->gameObject().children(); }

  BloodDecalPool* pool = nullptr;
};

TEST_F(BloodDecalPoolTest, SplatsAreBoundedReusedOldestFirstAndSoakAway) {
  for (int i = 0; i < 4; ++i) pool->place({float(i), 0, 0}, 1, 0);
  ASSERT_EQ(splats().size(), 3u);
  EXPECT_EQ(pool->lying(), 3);
  // The fourth splat took the place of the first.
  EXPECT_NEAR(splats()[0]->transform().position().x, 3, 1e-4f);
  EXPECT_NEAR(splats()[1]->transform().position().x, 1, 1e-4f);
  EXPECT_FLOAT_EQ(splats()[0]->transform().localScale.x, 1);

  seconds(1.5f);
  for (gf::GameObject* s : splats()) {
    EXPECT_NEAR(s->transform().localScale.x, 0.5f, 0.02f) << "half way through its fade";
    const gf::Color c = s->getComponent<gf::MeshRenderer>()->material->albedo;
    EXPECT_LT(c.r, 0.4f) << "drying darker";
  }
  // Each splat has a material of its own, so one drying does not dry the rest.
  EXPECT_NE(splats()[0]->getComponent<gf::MeshRenderer>()->material,
            splats()[1]->getComponent<gf::MeshRenderer>()->material);
  seconds(0.6f);
  EXPECT_EQ(pool->lying(), 0);
  for (gf::GameObject* s : splats()) EXPECT_FALSE(s->activeSelf());
  // Gone splats are laid again; none are made.
  pool->place({0, 0, 0}, 2, 1);
  EXPECT_EQ(pool->lying(), 1);
  EXPECT_EQ(splats().size(), 3u);
}

TEST_F(BloodDecalPoolTest, ASplatSpreadsToItsSize) {
  pool->place({0, 0, 0}, 1, 0.5f);
  const float landed = splats()[0]->transform().localScale.x;
  EXPECT_LT(landed, 0.5f);
  seconds(0.55f);
  EXPECT_NEAR(splats()[0]->transform().localScale.x, 1, 1e-4f);
}

TEST_F(BloodDecalPoolTest, AMissingTemplateIsNamedAndLaysNothing) {
  pool->decal = nullptr;
  pool->place({0, 0, 0}, 1, 0);
  EXPECT_EQ(pool->lying(), 0);
  EXPECT_EQ(gf::Log::count("no decal"), 1);
}

// The game's own zombie: a wound throws a splat behind it, the kill one more,
// and once the body lies a wide pool spreads; all from the scene's one pool.
class GroundBloodTest : public EnemyWorld {};

TEST_F(GroundBloodTest, WoundsAndTheFallenBodyBleedOnTheGround) {
  gf::GameObject* zombieTemplate = gf::content::buildZombieTemplate(world);
  if (!zombieTemplate) throw std::runtime_error("the zombie prefab is refused");
  gf::GameObject* zombie = world.instantiate(*zombieTemplate, {2, 0.5f, 3}, {1, 0, 0, 0});
  frames(1);
  auto* health = zombie->getComponent<HealthManager>();
  ASSERT_TRUE(health);
  health->ApplyDamage(10);
  frames(1);
  auto* pool = world.findObjectOfType<BloodDecalPool>();
  ASSERT_TRUE(pool);
  EXPECT_EQ(pool->lying(), 1);
  // Behind a zombie facing +Z with no player to look at, on its ground.
  gf::GameObject* first = pool->gameObject().children().front();
  EXPECT_NEAR(first->transform().position().z, 3 - zombie->getComponent<GroundBlood>()->hitBehind, 1e-3f);
  EXPECT_NEAR(first->transform().position().y, 0.5f, 0.06f);
  // A burst of fire leaves one splat per spacing, not one per ray.
  health->ApplyDamage(1);
  frames(1);
  EXPECT_EQ(pool->lying(), 1);

  health->ApplyDamage(1000);
  frames(1);
  EXPECT_EQ(pool->lying(), 2);
  seconds(zombie->getComponent<GroundBlood>()->settleSeconds + 0.1f);
  EXPECT_EQ(pool->lying(), 3);
  seconds(2);
  EXPECT_EQ(pool->lying(), 3) << "the body bleeds once";
  // A second zombie bleeds into the same pool.
  gf::GameObject* other = world.instantiate(*zombieTemplate, {-2, 0, 3}, {1, 0, 0, 0});
  frames(1);
  other->getComponent<HealthManager>()->ApplyDamage(10);
  frames(1);
  EXPECT_EQ(pool->lying(), 4);
  int pools = 0;
  for (gf::GameObject* root : world.rootObjects())
    if (root->getComponent<BloodDecalPool>()) ++pools;
  EXPECT_EQ(pools, 1);
}

}  // namespace
}  // namespace gf::game
