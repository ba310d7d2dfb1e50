#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace gf {
class Text;
}

namespace gf::game {

class WeaponAmmo;

// The HUD label with the ammunition of the weapon in hand.
class CountAmmo : public gf::Component {
  GF_COMPONENT(CountAmmo, gf::Component)
 public:
  gf::Ref<WeaponAmmo> Ammo;         // pointed at the weapon in hand by weapon switching
  gf::ObjRef gunObjectForInfinity;  // active while the weapon in hand never runs dry

  void awake() override;
  void fixedUpdate() override;

  static void reflect(gf::ClassBuilder<CountAmmo>& c);

 private:
  gf::Ref<gf::Text> label_;
  bool reportedNoLabel_ = false;
};

}  // namespace gf::game
