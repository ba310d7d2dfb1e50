/*
 * Keeps a ring of candidate rays round an aim direction and turns shot requests into raycasts.
 * Each update refreshes the muzzle point, rebuilds the ring and picks from it when the timer runs
 * out, then casts the picked rays if Shot is set, so a shot uses the latest pick. Rays that land
 * pass damage to props or to tagged enemy zones, and the counters follow the casts and the enemy
 * hits. The light timer runs last and ends the flash a shot started.
 */
#include "game/weapons/GunControlSystem.h"

#include "game/audio/OneShotSound.h"
#include "game/enemies/EnemyDamage.h"
#include "game/enemies/EnemyHealth.h"
#include "game/enemies/HealthManager.h"
#include "game/weapons/Props_Scripts.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RaycastHit.h"
#include "platform/render/Light.h"

#include <glm/gtx/quaternion.hpp>

#include <cmath>

namespace gf::game {

namespace {
constexpr float kTwoPi = 6.2831855f;
const gf::Color kCandidateColor{0, 1, 0, 1};
const gf::Color kSelectedColor{1, 0, 0, 1};
}  // namespace

void GunControlSystem::Bullet::reflect(gf::RecordBuilder<Bullet>& b) {
  b.field("vBullet", &Bullet::vBullet).field("Center", &Bullet::Center);
}

void GunControlSystem::reflect(gf::ClassBuilder<GunControlSystem>& c) {
  c.field("range", &GunControlSystem::range)
      .field("rangeshot", &GunControlSystem::rangeshot)
      .field("transfObj", &GunControlSystem::transfObj)
      .field("minRadius", &GunControlSystem::minRadius)
      .field("radius", &GunControlSystem::radius)
      .field("timer", &GunControlSystem::timer)
      .field("timeBettwen", &GunControlSystem::timeBettwen)
      .field("random", &GunControlSystem::random)
      .field("debug", &GunControlSystem::debug)
      .field("gunDamage", &GunControlSystem::gunDamage)
      .field("Shot", &GunControlSystem::Shot)
      .field("timerLight", &GunControlSystem::timerLight)
      .field("timeFlash", &GunControlSystem::timeFlash)
      .field("ligth", &GunControlSystem::ligth)
      .field("ParticleHited", &GunControlSystem::ParticleHited)
      .field("ParticleHeadshot", &GunControlSystem::ParticleHeadshot)
      .field("headshotSound", &GunControlSystem::headshotSound)
      .field("woundDecal", &GunControlSystem::woundDecal)
      .property("headshotsLanded", [](GunControlSystem& g) { return gf::Value{g.headshotsLanded}; })
      .field("seletedRay", &GunControlSystem::seletedRay)
      .field("listBullet", &GunControlSystem::listBullet)
      .property("startPosition", [](GunControlSystem& g) { return gf::Value{g.startPosition}; })
      .property("endPosition", [](GunControlSystem& g) { return gf::Value{g.endPosition}; })
      .property("hitsLanded", [](GunControlSystem& g) { return gf::Value{g.hitsLanded}; })
      .property("shotsFired", [](GunControlSystem& g) { return gf::Value{g.shotsFired}; })
      .property("killsLanded", [](GunControlSystem& g) { return gf::Value{g.killsLanded}; });
}

void GunControlSystem::DrawLineBullet() {
  gf::GameObject* aim = transfObj.get();
  if (!aim) return;
  const glm::vec3 forward = aim->transform().forward() * range;
  for (const Bullet& b : listBullet)
    debugLines_.push_back({b.Center, b.Center + b.vBullet + forward, kCandidateColor});
}

void GunControlSystem::CalculateDispersionBullet() {
  // Restarted before the aim check, so a missing aim object is tried again after timeBettwen
  // rather than on every frame.
  timer = 0;
  const glm::vec3 p = startPosition;
  gf::GameObject* aim = transfObj.get();
  if (!aim) {
    reportOnce("no transfObj (aim object); the ring keeps its rays");
    return;
  }
  const glm::vec3 euler = aim->transform().eulerAngles();
  angelx = euler.x;
  angely = euler.y;
  angelz = euler.z;
  const int n = static_cast<int>(listBullet.size());
  if (n <= 0) return;
  // With 16 entries the step is 22.5 degrees, so entry 0 lies at (r, 0) and entry 4 at (0, r) in
  // the aim object's own x-y plane.
  const float step = kTwoPi / static_cast<float>(n);
  const glm::quat orientation = gf::quatFromEuler({angelx, angely, angelz});
  float a = 0;
  for (int i = 0; i < n; ++i) {
    const float r = random ? gf::Random::range(minRadius, radius) : radius;
    // The rays all start at the muzzle; the ring offset is added to the direction, not to the
    // origin, so they fan out from one point.
    listBullet[i].Center = p;
    listBullet[i].vBullet = orientation * glm::vec3(r * std::cos(a), r * std::sin(a), 0);
    a += step;
  }
}

void GunControlSystem::DrawSelectRay() {
  gf::GameObject* aim = transfObj.get();
  if (!aim) return;
  const glm::vec3 forward = aim->transform().forward() * range;
  for (const Bullet& b : seletedRay)
    debugLines_.push_back({b.Center, b.Center + b.vBullet + forward, kSelectedColor});
}

void GunControlSystem::CalculationVectorToWorldSpace() {
  for (Bullet& b : listBullet) {
    b.vBullet = b.vBullet + startPosition;
    b.Center = b.vBullet + endPosition;
  }
}

void GunControlSystem::CalculationStartEndVector() {
  startPosition = transform().transformPoint({0, 0, 0});
  // Despite its name endPosition is a direction of length range, not a point in the world.
  if (gf::GameObject* aim = transfObj.get())
    endPosition = aim->transform().forward() * range;
  else
    reportOnce("no transfObj (aim object); the aim vector keeps its last value");
}

void GunControlSystem::SelectRangomRay() {
  const int n = static_cast<int>(listBullet.size());
  if (n <= 0) {
    // Nothing to pick from: the selected rays stay as they are.
    reportOnce("listBullet is empty; no ray can be selected");
    return;
  }
  for (Bullet& selected : seletedRay) selected = listBullet[gf::Random::range(0, n - 1)];
}

glm::vec3 GunControlSystem::SumTwoVectors(const glm::vec3& a, const glm::vec3& b) {
  return a + b;
}

namespace {

// Whether the body a hit zone belongs to is dead: a spawned zombie's zone
// refers to the body's HealthManager; a behaviour-driven enemy keeps an
// integer EnemyHealth.
bool bodyDead(gf::GameObject& zone) {
  // The HealthManager wins over EnemyHealth when a zone leads to both; a zone with neither counts
  // as alive, so it can never add a kill.
  if (const auto* health = zone.getComponent<HealthManager>()) return health->IsDead();
  if (auto* damage = zone.getComponent<EnemyDamage>())
    if (const EnemyHealth* enemy = damage->Health.get()) return enemy->health <= 0;
  return false;
}

// A zone that multiplies the damage on its way to the body is a weak spot.
bool isWeakSpot(const gf::GameObject& zone) {
  const auto* link = zone.getComponent<HealthManager>();
  // A factor above 1 counts only with a referer to pass the damage on to; a factor of exactly 1 is
  // a body shot.
  return link && link->referer && link->damageFactor > 1;
}

}  // namespace

void GunControlSystem::showHit(gf::GameObject& zone, const gf::RaycastHit& hit, bool weakSpot) {
  // Held as a reference because creating the effect may run game code that destroys the zone; the
  // wound is then left out.
  const gf::Ref<gf::GameObject> zoneRef(&zone);
  gf::GameObject* effect = weakSpot && ParticleHeadshot ? ParticleHeadshot.get() : ParticleHited.get();
  if (effect)
    world().instantiate(*effect, hit.point, zone.transform().rotation());
  else
    reportOnce("no ParticleHited (hit effect template); hits show no effect");
  if (weakSpot && headshotSound) playOneShotSound(gameObject(), headshotSound, "GunControlSystem");
  gf::GameObject* wound = woundDecal.get();
  gf::GameObject* host = zoneRef.get();
  if (!wound || !host) return;
  // Flat against the surface the ray went into, a hair above it so it never
  // flickers into the body.
  const glm::vec3 normal = glm::length(hit.normal) > 1e-4f ? glm::normalize(hit.normal) : glm::vec3(0, 1, 0);
  // glm::rotation needs unit vectors, so the normal is normalised first and a near-zero one
  // replaced by straight up; the result turns the decal's y axis onto the surface normal.
  world().instantiate(*wound, hit.point + normal * 0.004f, glm::rotation(glm::vec3(0, 1, 0), normal), host);
}

void GunControlSystem::GunShot() {
  gf::PhysicsWorld* physics = world().service<gf::PhysicsWorld>();
  gf::GameObject* aim = transfObj.get();
  if (!physics) reportOnce("no physics world; shots hit nothing");
  if (!aim) reportOnce("no transfObj (aim object); shots hit nothing");
  if (physics && aim) {
    // A copy: the hit effect and the damage run game code that may touch
    // this component.
    const std::vector<Bullet> rays = seletedRay;
    // Counted before the casts, so misses are included, while nothing is added when physics or the
    // aim object is missing.
    shotsFired += static_cast<int>(rays.size());
    for (const Bullet& ray : rays) {
      // The offset sits at the far end of a vector of length rangeshot, so the range sets the
      // spread too: an offset of 1 across the axis tilts the ray about 26.6 degrees at rangeshot 2
      // but 5.7 at 10.
      const glm::vec3 direction = ray.vBullet + aim->transform().forward() * rangeshot;
      gf::RaycastHit hit;
      if (!physics->raycast(ray.Center, direction, rangeshot, hit)) continue;
      gf::GameObject* target = hit.gameObject;
      if (!target) continue;
      // Props are tested before the tag and use up the ray; they raise neither hitsLanded nor
      // killsLanded.
      if (auto* prop = target->getComponentInParent<Props_Scripts>()) {
        prop->TakeHit(gunDamage);
        continue;
      }
      if (!target->compareTag("HitedEnemy")) continue;
      const gf::Ref<gf::GameObject> targetRef(target);
      const bool weakSpot = isWeakSpot(*target);
      showHit(*target, hit, weakSpot);
      target = targetRef.get();
      if (!target) continue;
      if (auto* zone = target->getComponent<EnemyDamage>()) {
        // Read before the damage: a hit on a body already dead still raises hitsLanded, but a kill
        // needs the change from alive to dead in this call.
        const bool wasAlive = !bodyDead(*target);
        zone->SetDamage(gunDamage);
        ++hitsLanded;
        if (weakSpot) ++headshotsLanded;
        if (wasAlive && bodyDead(*target)) ++killsLanded;
      } else
        gf::Log::errorf(
            "GunControlSystem: '{}' is tagged HitedEnemy but has no EnemyDamage; the hit is ignored",
            target->path());
    }
  }
  // Cleared even when nothing could be cast, so a request is dropped and not kept for a later
  // frame.
  Shot = false;
}

void GunControlSystem::switchLight(bool on) {
  if (gf::Light* light = ligth.get())
    light->setEnabled(on);
  else
    reportOnce("no ligth (muzzle light); shots do not flash");
}

void GunControlSystem::FlashLight() {
  if (timerLight >= timeFlash) switchLight(false);
}

void GunControlSystem::start() {
  CalculationStartEndVector();
  CalculationVectorToWorldSpace();
}

void GunControlSystem::update() {
  const float dt = world().time().deltaTime;
  debugLines_.clear();
  CalculationStartEndVector();
  timer += dt;
  // Between rebuilds the picked ray stays, so shots in that time share its offset and origin while
  // the aim axis is read afresh.
  if (timeBettwen <= timer) {
    CalculateDispersionBullet();
    SelectRangomRay();
  }
  if (debug) {
    DrawLineBullet();
    DrawSelectRay();
  }
  if (Shot) {
    GunShot();
    timerLight = 0;
    switchLight(true);
  }
  // Added after the reset, so the frame of the shot counts too: with timeFlash 0.1 a frame of 0.1
  // s or longer switches the light off in the same update.
  timerLight += dt;
  FlashLight();
}

}  // namespace gf::game
