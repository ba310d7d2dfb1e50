#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"

#include <memory>

namespace gf::game {

// The gameplay scene's shared one-shot player (the countdown's cues), on the
// scene object named "GlobalSoundManager".
class GlobalSoundManager : public gf::Component {
  GF_COMPONENT(GlobalSoundManager, gf::Component)
 public:
  GlobalSoundManager() { receivesUpdates_ = false; }
  // The component on the object named "GlobalSoundManager", or null (logged).
  static GlobalSoundManager* Get();
  void Play(std::shared_ptr<gf::AudioClip> clip);

  static void reflect(gf::ClassBuilder<GlobalSoundManager>& c);
};

}  // namespace gf::game
