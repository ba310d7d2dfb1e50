#pragma once

#include "game/weapons/GunModelSounds.h"

#include <memory>

namespace gf::game {

// The mechanical sounds of the pistol's model; its animations call the
// handlers by name at the marked frames.
class Glock : public GunModelSounds {
  GF_COMPONENT(Glock, GunModelSounds)
 public:
  std::shared_ptr<gf::AudioClip> slideDrawSound;
  std::shared_ptr<gf::AudioClip> magOutSound;
  std::shared_ptr<gf::AudioClip> magInSound;
  std::shared_ptr<gf::AudioClip> slideReleasedSound;

  void OnDraw();
  void OnMagOut();
  void OnMagIn();
  void OnBoltPulled();

  static void reflect(gf::ClassBuilder<Glock>& c);
};

}  // namespace gf::game
