#pragma once

namespace gf {
class Collider;
class GameObject;
}  // namespace gf

namespace gf::game {

// The player's object when `other` is the player entering a trigger: the
// collider's object is tagged "Player", or the collider belongs to the
// rigid body of an object tagged so. Null for anything else.
gf::GameObject* playerEntering(gf::Collider& other);

}  // namespace gf::game
