/*
 * Registers the behaviour and animation name fields of PlBehavior for reflection.
 */
#include "game/player/BehaviorList.h"

namespace gf::game {

void PlBehavior::reflect(gf::RecordBuilder<PlBehavior>& b) {
  b.field("Behavior", &PlBehavior::Behavior).field("AnimationName", &PlBehavior::AnimationName);
}

}  // namespace gf::game
