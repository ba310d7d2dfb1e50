/*
 * Creates a copy of the bomb prefab at this object's position and rotation and launches it along
 * the forward axis. The awake call publishes the component through a static reference, so callers
 * can reach it without a lookup.
 */
#include "game/weapons/Grenade_Thrower.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/physics/Rigidbody.h"

namespace gf::game {

void Grenade_Thrower::reflect(gf::ClassBuilder<Grenade_Thrower>& c) {
  c.staticRef("instance", &instance);
  c.field("throwForce", &Grenade_Thrower::throwForce)
      .field("GrenadePrefab", &Grenade_Thrower::GrenadePrefab)
      .op("ThrowGrenade", &Grenade_Thrower::ThrowGrenade);
}

void Grenade_Thrower::awake() {
  instance = this;
}

void Grenade_Thrower::ThrowGrenade() {
  gf::GameObject* prefab = GrenadePrefab.get();
  if (!prefab) {
    gf::Log::errorf("Grenade_Thrower on '{}' has no GrenadePrefab; no bomb is thrown", gameObject().path());
    return;
  }
  gf::GameObject* bomb = world().instantiate(*prefab, transform().position(), transform().rotation());
  if (!bomb) return;
  // VelocityChange leaves mass out, so a throwForce of 12 adds 12 m/s to a light or a heavy bomb
  // alike; one without a body stays where it was created.
  if (auto* body = bomb->getComponent<gf::Rigidbody>())
    body->addForce(transform().forward() * throwForce, gf::ForceMode::VelocityChange);
  else
    gf::Log::errorf("Grenade_Thrower on '{}': the bomb '{}' has no Rigidbody; it is not thrown",
                    gameObject().path(), bomb->name);
}

}  // namespace gf::game
