#pragma once

#include "game/weapons/GunModelSounds.h"

#include <memory>

namespace gf::game {

// The mechanical sounds of the pump shotgun's model; its animations call the
// handlers by name at the marked frames.
class M870 : public GunModelSounds {
  GF_COMPONENT(M870, GunModelSounds)
 public:
  std::shared_ptr<gf::AudioClip> insertSound;
  std::shared_ptr<gf::AudioClip> pumpSound;

  void OnAmmoInsertion();
  void OnPump();

  static void reflect(gf::ClassBuilder<M870>& c);
};

}  // namespace gf::game
