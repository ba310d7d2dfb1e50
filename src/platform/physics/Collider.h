#pragma once

#include "platform/core/Component.h"

#include <glm/vec3.hpp>

#include <string>

namespace gf {

class Rigidbody;

enum class ColliderShape { Box, Sphere, Capsule, Mesh, Terrain };

// Base of every collider. A collider belongs to the nearest active Rigidbody
// on its object or above it; without one it is static geometry that follows
// its Transform. Triggers report overlaps (onTriggerEnter/onTriggerExit), one
// pair of colliders at a time, and neither block bodies nor rays. A pair
// reports only when at least one side belongs to a rigid body and the two
// do not belong to the same one (static geometry inside a static volume is
// silent, as are a body's own colliders). Two triggers never report each
// other: a volume reports solid colliders only. `enabled` and `isTrigger` may
// change at any time; a collider switched off or destroyed inside a trigger
// produces its exit at once.
class Collider : public Component {
  GF_COMPONENT(Collider, Component)
 public:
  Collider() { receivesUpdates_ = false; }

  bool isTrigger = false;
  // On a trigger: the tag of the only objects it reports ("Player" for an
  // enemy's sight). Colliders on objects of other tags are never tested
  // against it, which keeps a crowd's large volumes cheap. Empty: any.
  // Tags count as they are when the two first come near each other.
  std::string triggerTag;
  // Offset of the shape in the object's local space (not used by mesh and
  // terrain colliders, whose data is already in local space).
  glm::vec3 center{0};

  virtual ColliderShape shape() const = 0;
  // The body this collider moves with, or nullptr for static geometry.
  Rigidbody* attachedRigidbody() const;
  // The layer masks test against (the object's layer).
  int layer() const;

  void onEnable() override;
  void onDisable() override;

  static void reflect(ClassBuilder<Collider>& c);

 private:
  friend class PhysicsWorld;
  int slot_ = -1;  // the physics world's record of this collider
};

}  // namespace gf
