#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <memory>

namespace gf::game {

class SoundManager;

// What the animation-event components of the gun models share: the scene's
// clip player their handlers play through.
class GunModelSounds : public gf::Component {
  GF_COMPONENT(GunModelSounds, gf::Component)
 public:
  gf::Ref<SoundManager> soundManager;

  ~GunModelSounds() override = 0;

  static void reflect(gf::ClassBuilder<GunModelSounds>& c);

 protected:
  GunModelSounds() { receivesUpdates_ = false; }
  // `event` names the handler in the report of a missing clip player.
  void play(const std::shared_ptr<gf::AudioClip>& clip, const char* event);

 private:
  bool reportedNoPlayer_ = false;
};

}  // namespace gf::game
