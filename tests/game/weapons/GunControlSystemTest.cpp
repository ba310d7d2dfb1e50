/*
 * Checks the hit test behind a gun. At intervals GunControlSystem lays a ring of candidate offsets
 * around the aim axis and selects one of them, and a shot casts its ray from the stored centre
 * along the aim bent by that offset. A shot is asked for by setting Shot and is served in the next
 * frame, so most tests first let a re-selection happen, then shoot, then read health, effect
 * copies or the muzzle light. Setting the radius to 0 removes the spread where a test needs a
 * straight ray.
 */
#include "game/weapons/GunControlSystem.h"
#include "game/weapons/Props_Scripts.h"

#include "WeaponWorld.h"
#include "game/enemies/HealthManager.h"
#include "platform/core/Transform.h"
#include "platform/render/Light.h"

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include <cmath>
#include <set>

namespace gf::game {
namespace {

constexpr glm::vec3 kMuzzle{0, 1, 0};

class GunControlSystemTest : public testing::WeaponWorld {
 protected:
  GunControlSystemTest() {
    // The muzzle is a child of the aim object and shares its place, so moving or turning aim
    // carries the muzzle and the light with it.
    aim = &world.createObject("FirstPersonCharacter");
    aim->transform().setPosition(kMuzzle);
    gf::GameObject& muzzle = world.createObject("Muzzle", aim);
    gun = muzzle.addComponent<GunControlSystem>();
    gun->transfObj = aim;
    light = world.createObject("Flash", &muzzle).addComponent<gf::Light>();
    // Starts off, so a lit lamp in a test can only come from a shot.
    light->setEnabled(false);
    gun->ligth = light;
    effect = &world.createTemplate("BloodHit");
    gun->ParticleHited = effect;
  }

  // Steps until the first re-selection has happened.
  void reselect() {
    // Half a second is 30 frames at 60 a second; the extra frame makes sure that the summed time
    // has passed the limit. The next re-selection is then about half a second away, so shots fired
    // soon after share one ray.
    gun->timeBettwen = 0.5f;
    frames(31);
  }
  void shoot() {
    // The flag is read in the next frame, so the result of the shot can be checked as soon as this
    // returns.
    gun->Shot = true;
    frames(1);
  }
  // Gathers all the copies by name, since a search for one object could not tell how many there
  // are.
  std::vector<gf::GameObject*> effectCopies() const {
    std::vector<gf::GameObject*> out;
    for (gf::GameObject* g : world.allObjects())
      if (g->name == "BloodHit(Clone)") out.push_back(g);
    return out;
  }

  gf::GameObject* aim;
  GunControlSystem* gun;
  gf::Light* light;
  gf::GameObject* effect;
};

TEST_F(GunControlSystemTest, TheRingLiesAroundTheAimAxisInStepsOfTheCandidateCount) {
  struct Case {
    glm::vec3 aimEuler;
    float radius;
  };
  for (const Case& c : {Case{{0, 0, 0}, 1.0f}, Case{{-15, 40, 0}, 0.3f}, Case{{10, -120, 25}, 2.0f}}) {
    SCOPED_TRACE(c.radius);
    aim->transform().setEulerAngles(c.aimEuler);
    gun->radius = c.radius;
    gun->timer = gun->timeBettwen;  // re-select on the next frame
    frames(1);
    const gf::Transform& a = aim->transform();
    // 16 candidates share the full circle, which gives the step of 22.5 degrees used below.
    ASSERT_EQ(gun->listBullet.size(), 16u);
    for (size_t i = 0; i < gun->listBullet.size(); ++i) {
      const GunControlSystem::Bullet& b = gun->listBullet[i];
      EXPECT_NEAR(glm::length(b.vBullet), c.radius, 1e-4f);
      EXPECT_NEAR(glm::dot(b.vBullet, a.forward()), 0, 1e-4f) << "perpendicular to the aim";
      // Measured in the aim's own right and up directions, so the same expectation holds however
      // the aim is turned.
      const float angle = std::atan2(glm::dot(b.vBullet, a.up()), glm::dot(b.vBullet, a.right()));
      const float expected = glm::radians(22.5f * static_cast<float>(i));
      // atan2 gives angles from -180 to 180 degrees while the expected ones run up to 337.5.
      // Candidate 12 gives -90 against 270, and taking the remainder by a full turn makes that
      // difference 0.
      EXPECT_NEAR(std::remainder(angle - expected, glm::two_pi<float>()), 0, 1e-4f) << "candidate " << i;
      EXPECT_NEAR(glm::distance(b.Center, kMuzzle), 0, 1e-5f);
    }
  }
}

TEST_F(GunControlSystemTest, RandomRadiiStayWithinTheirBounds) {
  gun->random = true;
  gun->minRadius = 0.2f;
  gun->radius = 0.6f;
  std::set<float> seen;
  for (int round = 0; round < 20; ++round) {
    // Brings the timer to its limit by hand, so that each single frame draws a new ring.
    gun->timer = gun->timeBettwen;
    frames(1);
    for (const auto& b : gun->listBullet) {
      const float r = glm::length(b.vBullet);
      EXPECT_GE(r, 0.2f - 1e-5f);
      EXPECT_LE(r, 0.6f + 1e-5f);
      seen.insert(r);
    }
  }
  // 20 rounds of 16 candidates make 320 draws. One radius shared by a whole ring would give no
  // more than 20 different values.
  EXPECT_GT(seen.size(), 100u) << "each candidate draws its own radius";
}

TEST_F(GunControlSystemTest, TheLastCandidateIsNeverSelected) {
  gun->timeBettwen = 0;  // re-select every frame
  std::set<size_t> picked;
  for (int i = 0; i < 600; ++i) {
    frames(1);
    const GunControlSystem::Bullet& s = gun->seletedRay[0];
    for (size_t k = 0; k < gun->listBullet.size(); ++k)
      if (glm::distance(gun->listBullet[k].vBullet, s.vBullet) < 1e-6f) picked.insert(k);
  }
  // The indices 0 to 14 all turn up in 600 draws, and index 15 does not.
  EXPECT_EQ(picked.size(), 15u);
  EXPECT_EQ(picked.count(15), 0u);
}

TEST_F(GunControlSystemTest, BeforeTheFirstReselectionAShotLeavesTheSceneOriginAlongTheAim) {
  aim->transform().setPosition({5, 1, 0});  // the muzzle is far from the origin
  // Stands in front of the scene's origin and 5 m to the side of the muzzle, so only a ray from
  // the origin can reach it.
  Target t = enemyAt({0, 0, 1.5f});
  // One frame runs before the shot, still short of the first re-selection, so the selected ray
  // holds its starting values.
  frames(1);
  shoot();
  EXPECT_EQ(t.health->health, 99) << "cast from (0, 0, 0) along +Z";
  EXPECT_TRUE(t.ai->Hited);
}

TEST_F(GunControlSystemTest, TheShotReachesNoFurtherThanRangeshot) {
  gun->radius = 0;  // straight along the aim axis
  struct Case {
    float rangeshot;
    float distance;
    bool hit;
  };
  // Each range is tried with a target half a metre inside it and one half a metre beyond it.
  for (const Case& c :
       {Case{2, 1.5f, true}, Case{2, 2.5f, false}, Case{5, 4.5f, true}, Case{5, 5.5f, false}}) {
    SCOPED_TRACE(c.distance);
    Target t = enemyAt(kMuzzle + glm::vec3(0, 0, c.distance));
    gun->rangeshot = c.rangeshot;
    reselect();
    shoot();
    EXPECT_EQ(t.health->health < 100, c.hit);
    // Removed, with a frame to let that happen, so that an earlier target cannot stand in the next
    // one's ray.
    world.destroy(&t.health->gameObject());
    frames(1);
  }
}

TEST_F(GunControlSystemTest, EveryShotDeviatesByTheRingRadiusOverRangeshot) {
  // A wall of hit zone 1.5 m ahead: the hit lies 1.5 * radius / rangeshot
  // off the axis, so with the defaults about 26.6 degrees.
  wallAt(kMuzzle + glm::vec3(0, 0, 1.5f), "HitedEnemy").addComponent<EnemyDamage>();
  reselect();
  for (int shot = 0; shot < 3; ++shot) shoot();
  const auto copies = effectCopies();
  ASSERT_EQ(copies.size(), 3u);
  for (gf::GameObject* copy : copies) {
    const glm::vec3 off = copy->transform().position() - kMuzzle;
    EXPECT_NEAR(off.z, 1.45f, 1e-3f) << "the wall's near face";
    // The near face is 1.45 m away and the default ratio of radius to rangeshot is 0.5, so the hit
    // lies 0.725 m off the axis. Its direction on the ring is left open, as that is drawn at
    // random.
    EXPECT_NEAR(glm::length(glm::vec2(off.x, off.y)), 1.45f * 0.5f, 1e-3f);
    EXPECT_NEAR(glm::distance(copy->transform().position(), copies[0]->transform().position()), 0, 1e-4f)
        << "shots between two re-selections travel along the same ray";
  }
}

TEST_F(GunControlSystemTest, AHitTakesTheGunDamageAndTheZoneBonusAndShowsTheEffect) {
  gun->radius = 0;
  gun->gunDamage = 7;
  Target t = enemyAt(kMuzzle + glm::vec3(0, 0, 1), {1, 1, 0.2f}, 3);
  // The turn makes the hit point and the facing differ from those of an unturned box, so the two
  // checks on the copy have something to prove.
  t.zone->gameObject().transform().setEulerAngles({0, 30, 0});
  reselect();
  shoot();
  // 100 - 7 - 3: the gun's damage and the zone's bonus are both taken.
  EXPECT_EQ(t.health->health, 90);
  EXPECT_TRUE(t.ai->Hited);
  EXPECT_FALSE(gun->Shot);
  const auto copies = effectCopies();
  ASSERT_EQ(copies.size(), 1u);
  // The turned box is 0.2 thick, so its face lies 0.1 / cos 30 = 0.115 before the centre along the
  // ray, at about z = 0.885.
  EXPECT_NEAR(copies[0]->transform().position().z, 1 - 0.1f / std::cos(glm::radians(30.0f)), 1e-3f)
      << "at the hit point on the turned face";
  EXPECT_NEAR(glm::dot(copies[0]->transform().forward(), t.zone->gameObject().transform().forward()), 1,
              1e-4f);
}

TEST_F(GunControlSystemTest, AZombieHeadZoneDoublesTheShot) {
  gun->radius = 0;
  gun->gunDamage = 10;
  gf::GameObject& zombie = world.createObject("Zombie(Clone)");
  auto* body = zombie.addComponent<HealthManager>();
  gf::GameObject& head = world.createObject("Head", &zombie);
  head.tag = "HitedEnemy";
  head.transform().setPosition(kMuzzle + glm::vec3(0, 0, 1));
  head.addComponent<gf::BoxCollider>()->size = glm::vec3(0.3f);
  auto* link = head.addComponent<HealthManager>();
  // The head has a HealthManager of its own that passes damage on to the body's, multiplied by
  // damageFactor. With a bonus of 0 the shot of 10 becomes 20, which leaves the body 80 of 100.
  link->referer = body;
  link->damageFactor = 2;
  head.addComponent<EnemyDamage>()->damage = 0;
  reselect();
  shoot();
  EXPECT_FLOAT_EQ(body->health, 80);
}

TEST_F(GunControlSystemTest, OnlyTheFirstColliderAlongTheRayCountsAndOnlyIfItIsAHitZone) {
  gun->radius = 0;
  struct Case {
    const char* blocker;  // tag of an object in front of the enemy, or none
    bool damaged;
  };
  for (const Case& c : {Case{"Untagged", false}, Case{"Ground", false}, Case{nullptr, true}}) {
    SCOPED_TRACE(c.blocker ? c.blocker : "none");
    Target t = enemyAt(kMuzzle + glm::vec3(0, 0, 1.5f));
    // The blocker stands between muzzle and enemy, so the ray meets it first. The row without one
    // shows that the enemy can be hit from here.
    gf::GameObject* wall = c.blocker ? &wallAt(kMuzzle + glm::vec3(0, 0, 0.8f), c.blocker) : nullptr;
    reselect();
    shoot();
    EXPECT_EQ(t.health->health < 100, c.damaged);
    EXPECT_EQ(effectCopies().size(), c.damaged ? 1u : 0u);
    world.destroy(&t.health->gameObject());
    if (wall) world.destroy(wall);
    // The copies are removed as well, or the count of one case would run on into the next.
    for (gf::GameObject* copy : effectCopies()) world.destroy(copy);
    frames(1);
  }
}

TEST_F(GunControlSystemTest, AShotIntoAnExplosivePropWearsItDownAndShieldsWhatIsBehind) {
  gun->radius = 0;
  gun->gunDamage = 25;
  Target t = enemyAt(kMuzzle + glm::vec3(0, 0, 1.5f));
  // The prop's collider may sit on a part of it.
  gf::GameObject& barrel = world.createObject("Barrel");
  auto* prop = barrel.addComponent<Props_Scripts>();
  prop->durability = 60;
  gf::GameObject& drum = wallAt(kMuzzle + glm::vec3(0, 0, 0.8f));
  // The drum carries the collider and the parent carries Props_Scripts, so the shot has to look up
  // the hierarchy to find the prop.
  drum.setParent(&barrel);
  reselect();
  shoot();
  // 60 - 25: the gun's damage comes off the durability, and the prop survives the shot.
  EXPECT_EQ(prop->durability, 35);
  EXPECT_EQ(t.health->health, 100) << "the barrel takes the shot";
  EXPECT_TRUE(effectCopies().empty()) << "no blood from a barrel";
}

TEST_F(GunControlSystemTest, AHitZoneWithoutEnemyDamageIsReportedAndHarmsNothing) {
  gun->radius = 0;
  wallAt(kMuzzle + glm::vec3(0, 0, 1), "HitedEnemy");
  reselect();
  shoot();
  EXPECT_EQ(gf::Log::count("is tagged HitedEnemy but has no EnemyDamage"), 1);
  // The request counts as served even though the hit did no harm, so it is not tried again in the
  // next frame.
  EXPECT_FALSE(gun->Shot);
}

TEST_F(GunControlSystemTest, TheRayStartsAtTheMuzzlePointOfTheLastReselection) {
  gun->radius = 0;
  gun->timeBettwen = 0.5f;
  // Only 0.3 wide, so a ray from the new muzzle point 3 m to the side would miss it.
  Target t = enemyAt(kMuzzle + glm::vec3(0, 0, 1.5f), {0.3f, 0.3f, 0.2f});
  frames(31);
  aim->transform().setPosition(kMuzzle + glm::vec3(3, 0, 0));  // the player walks aside
  // This is one frame after the re-selection, so the stored centre has not been renewed since the
  // player moved.
  shoot();
  EXPECT_EQ(t.health->health, 99) << "the ray still leaves the old muzzle point";
}

TEST_F(GunControlSystemTest, RequestsDoNotQueue) {
  gun->radius = 0;
  Target t = enemyAt(kMuzzle + glm::vec3(0, 0, 1));
  reselect();
  gun->Shot = true;
  // Shot is a flag and not a counter, so asking twice before a frame is one request. Three frames
  // give a second shot time to show itself, and only one point is lost.
  gun->Shot = true;
  frames(3);
  EXPECT_EQ(t.health->health, 99);
}

TEST_F(GunControlSystemTest, TheMuzzleLightShinesFromTheShotUntilTimeFlash) {
  gun->timeFlash = 0.09f;  // clear of the sum of six frames
  // Gets the first frame out of the way, so that the counting below starts with the frame of the
  // shot.
  frames(1);
  gun->Shot = true;
  frames(1);
  EXPECT_TRUE(light->enabled()) << "on in the frame of the shot";
  frames(4);  // 5 frames: 0.083 s
  EXPECT_TRUE(light->enabled());
  frames(1);  // 0.1 s: timeFlash passed
  EXPECT_FALSE(light->enabled());

  gun->Shot = true;
  // The time of the shot's own frame counts towards the flash, so 0.25 s is already past the 0.09
  // s limit when the light is checked.
  world.step(0.25f);  // a slow frame, longer than timeFlash
  EXPECT_FALSE(light->enabled()) << "on and off within the same update";
  EXPECT_FLOAT_EQ(gun->timerLight, 0.25f);
}

TEST_F(GunControlSystemTest, DebugDrawsEveryCandidateInGreenAndTheSelectedRayInRedWithRange) {
  gun->debug = true;
  // Larger than rangeshot, so the end point checked below shows which of the two sets the length
  // of the drawn ray.
  gun->range = 3;
  gun->rangeshot = 2;
  gun->radius = 0;
  reselect();
  const auto& lines = gun->debugLines();
  // The 16 candidates come first and the selected ray last, at index 16.
  ASSERT_EQ(lines.size(), 17u);
  EXPECT_EQ(lines[0].color.g, 1);
  EXPECT_EQ(lines[16].color.r, 1);
  // With no spread the ray runs along the aim from the muzzle and ends 3 m ahead, the value of
  // range and not of rangeshot.
  EXPECT_NEAR(glm::distance(lines[16].to, kMuzzle + glm::vec3(0, 0, 3)), 0, 1e-4f);
  gun->debug = false;
  frames(1);
  EXPECT_TRUE(gun->debugLines().empty());
}

TEST_F(GunControlSystemTest, MissingPiecesAreReportedOnceAndTheShotIsStillServed) {
  gun->transfObj.reset();
  gun->ligth.reset();
  gun->Shot = true;
  // The same gaps are met over many frames, so the counts below show that the messages are not
  // repeated.
  frames(70);
  EXPECT_FALSE(gun->Shot);
  EXPECT_EQ(gf::Log::count("no transfObj"), 3) << "the aim vector, the ring and the shot, once each";
  EXPECT_EQ(gf::Log::count("no ligth"), 1);
}

TEST_F(GunControlSystemTest, AnEmptyRingLeavesTheSelectionAsItWas) {
  gun->listBullet.clear();
  // A recognisable offset, so that a re-selection which wrote anything into the selection would be
  // noticed.
  gun->seletedRay[0].vBullet = {0.1f, 0, 0};
  reselect();
  EXPECT_EQ(gun->seletedRay[0].vBullet, glm::vec3(0.1f, 0, 0));
  EXPECT_EQ(gf::Log::count("listBullet is empty"), 1);
}

}  // namespace
}  // namespace gf::game
