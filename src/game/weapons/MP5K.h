#pragma once

#include "game/weapons/GunModelSounds.h"

#include <memory>

namespace gf::game {

// The mechanical sounds of the submachine gun's model; its animations call the
// handlers by name at the marked frames.
class MP5K : public GunModelSounds {
  GF_COMPONENT(MP5K, GunModelSounds)
 public:
  std::shared_ptr<gf::AudioClip> boltSound;
  std::shared_ptr<gf::AudioClip> magOutSound;
  std::shared_ptr<gf::AudioClip> magInSound;

  void OnDraw();
  void OnMagOut();
  void OnMagIn();
  void OnBoltPulled();

  static void reflect(gf::ClassBuilder<MP5K>& c);
};

}  // namespace gf::game
