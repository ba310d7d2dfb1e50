#pragma once

#include "platform/core/Component.h"

namespace gf::game {

enum class Type_Enemy { BIO = 0, MECH = 1 };
GF_ENUM_NAMES(Type_Enemy, {"BIO", 0}, {"MECH", 1})

// A tag on an enemy object naming its kind. Nothing reads it.
class EnemyType : public gf::Component {
  GF_COMPONENT(EnemyType, gf::Component)
 public:
  EnemyType() { receivesUpdates_ = false; }
  // Reflected as "type"; the C++ name differs because Component::type()
  // names the class.
  Type_Enemy kind = Type_Enemy::BIO;
  static void reflect(gf::ClassBuilder<EnemyType>& c);
};

}  // namespace gf::game
