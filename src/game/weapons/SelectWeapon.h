#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <string>

namespace gf {
class Animator;
class AudioSource;
}  // namespace gf

namespace gf::game {

// Plays a sound at the start of every loop of one animation of its object.
class SelectWeapon : public gf::Component {
  GF_COMPONENT(SelectWeapon, gf::Component)
 public:
  gf::Ref<gf::AudioSource> sound;
  std::string AnimationName;

  void start() override;
  void fixedUpdate() override;

  static void reflect(gf::ClassBuilder<SelectWeapon>& c);

 private:
  gf::Ref<gf::Animator> animator;
  int iterator = 0;
  bool reportedNoAnimator_ = false;
  bool reportedNoSound_ = false;
};

}  // namespace gf::game
