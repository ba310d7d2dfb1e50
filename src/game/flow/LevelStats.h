#pragma once

#include "platform/core/Ref.h"

namespace gf {
class Text;
}

namespace gf::game {

// Writes the running level's kills ("Kills: 7") and played time
// ("Time: 1:05") into the labels that are set.
void labelLevelStats(const gf::Ref<gf::Text>& kills, const gf::Ref<gf::Text>& time);

}  // namespace gf::game
