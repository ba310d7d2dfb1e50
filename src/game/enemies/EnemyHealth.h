#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <cstdint>
#include <vector>

namespace gf {
class Collider;
}

namespace gf::game {

// Integer health of a behaviour-driven enemy. It has no death state of its
// own: 0 or less means dead to whoever reads it.
class EnemyHealth : public gf::Component {
  GF_COMPONENT(EnemyHealth, gf::Component)
 public:
  EnemyHealth() { receivesUpdates_ = false; }

  std::int32_t health = 100;
  std::vector<gf::Ref<gf::Collider>> colliderList{gf::Ref<gf::Collider>{}};

  void SetDamage(std::int32_t damage);
  void DeactivateCollider();

  static void reflect(gf::ClassBuilder<EnemyHealth>& c);
};

}  // namespace gf::game
