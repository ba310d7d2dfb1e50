#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"

#include <memory>

namespace gf::game {

// The clip player the weapon models' animation events call: each Play lays
// one clip on a short-lived source of its own, subject to the "Sound" switch.
class SoundManager : public gf::Component {
  GF_COMPONENT(SoundManager, gf::Component)
 public:
  SoundManager() { receivesUpdates_ = false; }
  void Play(std::shared_ptr<gf::AudioClip> clip);

  static void reflect(gf::ClassBuilder<SoundManager>& c);
};

}  // namespace gf::game
