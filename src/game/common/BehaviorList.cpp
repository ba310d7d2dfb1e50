/*
 * Binds the two fields of PlBehavior to their names for reflection.
 */
#include "game/common/BehaviorList.h"

namespace gf::game {

void PlBehavior::reflect(gf::RecordBuilder<PlBehavior>& b) {
  b.field("Behavior", &PlBehavior::Behavior).field("AnimationName", &PlBehavior::AnimationName);
}

}  // namespace gf::game
