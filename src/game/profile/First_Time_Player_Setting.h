#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace gf::game {

// Writes the profile defaults on the very first run. It starts before every
// other home-scene component so that none of them reads a half-made profile.
class First_Time_Player_Setting : public Component {
  GF_COMPONENT(First_Time_Player_Setting, Component)
 public:
  static inline Ref<First_Time_Player_Setting> instance;

  void awake() override;
  void start() override;

  // Writes the defaults unless the first-run marker is already stored. Also
  // run by the item shop when it starts.
  void FirstRunCheck();
  void _UnlockGun(int index, bool isBought, bool isActive);

  static void reflect(ClassBuilder<First_Time_Player_Setting>& c);
};

}  // namespace gf::game
