/*
 * Carries out one explosion for the component it is given: log line, sound, visual effect, harm to
 * nearby zombies, then removal of the explosive's object. A missing sound player, effect or
 * physics world is logged and only that step is skipped, so the removal still follows. The
 * colliders in range are all gathered before the first zombie is hurt, and the same list goes back
 * to the caller.
 */
#include "game/weapons/ZombieBlast.h"

#include "game/audio/Sound_Manager.h"
#include "game/enemies/HealthManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

#include <string>

namespace gf::game {
namespace {

constexpr int kExplosionSound = 2;  // the music player's explosion effect
constexpr float kZombieDamage = 100;
// Long enough for the effect to burn out; the explosive itself is gone at once.
constexpr float kEffectSeconds = 2;

void playExplosionSound(gf::Component& explosive) {
  if (auto* player = explosive.world().findObjectOfType<Sound_Manager>()) {
    player->PlaySFX(kExplosionSound);
    return;
  }
  gf::Log::errorf("{} on '{}': no Sound_Manager in the running scenes; the explosion is not heard",
                  explosive.type().name, explosive.gameObject().path());
}

// The copy takes the explosive's pose at this moment and has its own removal time, separate from
// the explosive's.
void placeEffect(gf::Component& explosive, gf::GameObject* effect) {
  if (!effect) {
    gf::Log::errorf("{} on '{}' has no ExpolosionEffect; the explosion is not seen", explosive.type().name,
                    explosive.gameObject().path());
    return;
  }
  gf::World& world = explosive.world();
  gf::GameObject* copy =
      world.instantiate(*effect, explosive.transform().position(), explosive.transform().rotation());
  world.destroy(copy, kEffectSeconds);
}

// The push comes first and does not depend on health, so an object without a HealthManager is
// still moved. Damage ignores distance: a zombie near the edge of the radius takes the same 100 as
// one at the centre, though its push is weaker.
void hitZombie(gf::Component& explosive, gf::GameObject& target, gf::Rigidbody& body,
               const ZombieBlast& blast) {
  const glm::vec3 centre = explosive.transform().position();
  body.addExplosionForce(blast.force, centre, blast.radius, 0, gf::ForceMode::Force);
  gf::Log::info("Near by object ==>> " + target.name);
  if (auto* health = target.getComponent<HealthManager>()) {
    health->ApplyDamage(kZombieDamage);
    return;
  }
  gf::Log::errorf("{} on '{}': '{}' has no HealthManager; it takes no damage", explosive.type().name,
                  explosive.gameObject().path(), target.path());
}

}  // namespace

// Entries of the returned list can be empty by the time they are read, because the damage dealt
// here may remove objects; callers need to test each one, as the loop below does.
std::vector<gf::Ref<gf::Collider>> blowUpNearZombies(gf::Component& explosive, const ZombieBlast& blast) {
  gf::Log::info(blast.logLine);
  playExplosionSound(explosive);
  placeEffect(explosive, blast.effect);
  // Stays empty without a physics world, so the loop is passed over and the caller gets an empty
  // list.
  std::vector<gf::Ref<gf::Collider>> found;
  if (gf::PhysicsWorld* physics = explosive.world().service<gf::PhysicsWorld>()) {
    for (gf::Collider* c : physics->overlapSphere(explosive.transform().position(), blast.radius))
      found.emplace_back(c);
  } else {
    gf::Log::errorf("{} on '{}': no physics world; the blast reaches nothing", explosive.type().name,
                    explosive.gameObject().path());
  }
  // Held weakly: the damage runs game code (deaths switch colliders off).
  for (const gf::Ref<gf::Collider>& ref : found) {
    gf::Collider* collider = ref.get();
    if (!collider) continue;
    gf::GameObject& target = collider->gameObject();
    gf::Rigidbody* body = target.getComponent<gf::Rigidbody>();
    // Both conditions are needed: the body receives the push, and the name picks out the zombies.
    // The search is case-sensitive and matches anywhere in the name, so "BigZombie2" qualifies and
    // "zombie" does not. Renaming a zombie object can therefore put it out of reach of blasts.
    if (body && target.name.find("Zombie") != std::string::npos) hitZombie(explosive, target, *body, blast);
  }
  // Comes last because the steps above read the explosive's position, world and path.
  explosive.world().destroy(&explosive.gameObject());
  return found;
}

}  // namespace gf::game
