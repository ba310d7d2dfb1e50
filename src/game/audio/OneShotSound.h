#pragma once

#include "platform/audio/AudioClip.h"

#include <memory>
#include <string_view>

namespace gf {
class GameObject;
}

namespace gf::game {

// Plays `clip` once on a new audio source of `host`, if the stored "Sound"
// switch is 1, and removes that source when the clip's length has passed in
// game time (whether it played or not). Overlapping plays each get their own
// source. `who` names the caller in error lines.
void playOneShotSound(gf::GameObject& host, const std::shared_ptr<gf::AudioClip>& clip, std::string_view who);

}  // namespace gf::game
