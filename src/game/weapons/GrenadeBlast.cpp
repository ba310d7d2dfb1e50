/*
 * Carries out a grenade's explosion in one call: it shows the effect, finds the colliders in the
 * radius, deals damage, sets off props and finally pushes the bodies. Damage works per collider
 * and the push per rigidbody, so the two are handled in separate passes. Missing pieces are logged
 * and skipped, and the remaining steps still run where they can.
 */
#include "game/weapons/GrenadeBlast.h"

#include "game/enemies/EnemyDamage.h"
#include "game/weapons/Props_Scripts.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/particles/ParticleSystemMultiplier.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

#include <algorithm>
#include <vector>

namespace gf::game {
namespace {

// Every hit zone in range takes the same blow, however far it is.
constexpr int kZoneDamage = 100;
// Bodies fly up and away rather than skidding along the ground.
constexpr float kUpwardsModifier = 1.0f;

void showExplosion(gf::Component& grenade, gf::GameObject* explosion, const glm::vec3& centre) {
  if (!explosion) {
    gf::Log::errorf("{} on '{}' has no explosion template; the blast is not seen", grenade.type().name,
                    grenade.gameObject().path());
    return;
  }
  // The quaternion is the identity (w first), so the effect stands upright however the grenade has
  // rolled.
  gf::GameObject* copy = grenade.world().instantiate(*explosion, centre, glm::quat(1, 0, 0, 0));
  if (!copy) return;
  if (auto* multiplier = copy->getComponent<gf::ParticleSystemMultiplier>())
    multiplier->ExecPartSystem();
  else
    gf::Log::errorf(
        "{} on '{}': the explosion '{}' has no ParticleSystemMultiplier; it is neither heard nor played",
        grenade.type().name, grenade.gameObject().path(), copy->name);
}

// Called per tagged collider, so an enemy with three zones in range gets three blows of 100.
void hurtZone(gf::Component& grenade, gf::GameObject& zone) {
  if (auto* damage = zone.getComponent<EnemyDamage>()) {
    damage->SetDamage(kZoneDamage);
    return;
  }
  gf::Log::errorf("{} on '{}': the \"HitedEnemy\" collider '{}' has no EnemyDamage; it takes no damage",
                  grenade.type().name, grenade.gameObject().path(), zone.path());
}

}  // namespace

void explodeGrenade(gf::Component& grenade, gf::GameObject* explosion, float radius, float explosionForce) {
  const glm::vec3 centre = grenade.transform().position();
  // Comes before the physics lookup, so the explosion is seen even when nothing can be hit.
  showExplosion(grenade, explosion, centre);
  gf::PhysicsWorld* physics = grenade.world().service<gf::PhysicsWorld>();
  if (!physics) {
    gf::Log::errorf("{} on '{}': no physics world; the blast reaches nothing", grenade.type().name,
                    grenade.gameObject().path());
    return;
  }
  // Held weakly: the damage below runs game code (deaths switch colliders
  // off), so nothing found may be trusted to stay.
  std::vector<gf::Ref<gf::Collider>> inRange;
  // The whole result is copied into weak references before any damage is dealt.
  for (gf::Collider* c : physics->overlapSphere(centre, radius)) inRange.emplace_back(c);
  std::vector<gf::Ref<gf::Rigidbody>> bodies;
  for (const gf::Ref<gf::Collider>& ref : inRange) {
    gf::Collider* collider = ref.get();
    // Empty when an earlier pass of this loop led to the collider's removal.
    if (!collider) continue;
    // One push per body, however many of its colliders are in range.
    gf::Rigidbody* body = collider->attachedRigidbody();
    // A collider without a rigidbody can still be hurt or set off a prop; it just gets no push.
    if (body && std::find(bodies.begin(), bodies.end(), body) == bodies.end()) bodies.emplace_back(body);
    if (collider->gameObject().compareTag("HitedEnemy")) hurtZone(grenade, collider->gameObject());
    // Searched upwards, so a collider on a child object still reaches its prop. The call is made
    // per collider, not per prop.
    if (auto* prop = collider->gameObject().getComponentInParent<Props_Scripts>()) prop->DetonateSoon();
  }
  // Pushing waits until all damage is done, so bodies that exist only as stale references by then
  // are skipped, and those left get the impulse in the state the damage left them in.
  for (const gf::Ref<gf::Rigidbody>& ref : bodies)
    if (gf::Rigidbody* body = ref.get())
      body->addExplosionForce(explosionForce, centre, radius, kUpwardsModifier, gf::ForceMode::Impulse);
}

}  // namespace gf::game
