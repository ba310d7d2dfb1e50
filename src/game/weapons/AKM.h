#pragma once

#include "game/weapons/GunModelSounds.h"

#include <memory>

namespace gf::game {

// The mechanical sounds of the assault rifle's model; its animations call the
// handlers by name at the marked frames.
class AKM : public GunModelSounds {
  GF_COMPONENT(AKM, GunModelSounds)
 public:
  std::shared_ptr<gf::AudioClip> boltSound;
  std::shared_ptr<gf::AudioClip> magOutSound;
  std::shared_ptr<gf::AudioClip> magInSound;

  void OnDraw();
  void OnMagOut();
  void OnMagIn();
  void OnBoltPulled();

  static void reflect(gf::ClassBuilder<AKM>& c);
};

}  // namespace gf::game
