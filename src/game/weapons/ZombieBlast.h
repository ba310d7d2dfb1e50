#pragma once

#include "platform/core/Ref.h"

#include <string_view>
#include <vector>

namespace gf {
class Collider;
class Component;
class GameObject;
}  // namespace gf

namespace gf::game {

// What a timed bomb or an explosive prop does when it goes off.
struct ZombieBlast {
  std::string_view logLine;  // said first, in the debug log
  gf::GameObject* effect;    // copied at the explosive's pose, removed 2 s later
  float radius;
  float force;  // a continuous explosion force, falling to nothing at the radius
};

// Plays explosion sound 2 of the scene's Sound_Manager, places the effect,
// pushes every collider's object in range that has a rigid body and "Zombie"
// in its name and takes 100 from its HealthManager, then removes the
// explosive's object. Returns the colliders found in range.
std::vector<gf::Ref<gf::Collider>> blowUpNearZombies(gf::Component& explosive, const ZombieBlast& blast);

}  // namespace gf::game
