#pragma once

namespace gf {
class Collider;
class GameObject;
}  // namespace gf

namespace gf::game {

// The player's object when `other` is the player entering a trigger: the
// collider's object is tagged "Player" (the player's body may hold its
// colliders on child objects, so the tagged object itself is returned).
// Null for anything else.
gf::GameObject* playerEntering(gf::Collider& other);

}  // namespace gf::game
