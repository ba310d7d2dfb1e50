#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <cstdint>

namespace gf::game {

// The two-slot switch's numbering of the gun models; never stored.
enum class Weapon : std::int32_t { None = 0, Glock = 1, AKM = 2, MP5K = 3, M870 = 4 };
GF_ENUM_NAMES(Weapon, {"None", 0}, {"Glock", 1}, {"AKM", 2}, {"MP5K", 3}, {"M870", 4})

// A plain two-slot weapon switch (primary and secondary) that shows the chosen
// weapon object at once. The HUD controller's gun change writes its fields.
class WeaponManager : public gf::Component {
  GF_COMPONENT(WeaponManager, gf::Component)
 public:
  static inline gf::Ref<WeaponManager> instance;

  Weapon primaryWeapon = Weapon::None;
  Weapon secondaryWeapon = Weapon::None;
  gf::ObjRef primaryWeaponGO;
  gf::ObjRef secondaryWeaponGO;
  bool changeGun = false;

  void awake() override;

  static void reflect(gf::ClassBuilder<WeaponManager>& c);
};

}  // namespace gf::game
