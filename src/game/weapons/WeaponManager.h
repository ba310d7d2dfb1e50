#pragma once

#include "game/weapons/Weapon.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace gf::game {

// A plain two-slot switch (primary and secondary weapon) that shows the
// chosen weapon's object at once. The in-level HUD writes its fields.
class WeaponManager : public gf::Component {
  GF_COMPONENT(WeaponManager, gf::Component)
 public:
  static inline gf::Ref<WeaponManager> instance;

  Weapon primaryWeapon = Weapon::None;
  Weapon secondaryWeapon = Weapon::None;
  Weapon currentWeapon = Weapon::None;
  gf::ObjRef primaryWeaponGO;
  gf::ObjRef secondaryWeaponGO;
  gf::ObjRef currentWeaponGO;
  bool changeGun = false;

  bool HasWeapon(Weapon weapon);

  void awake() override;
  void start() override;
  void update() override;

  static void reflect(gf::ClassBuilder<WeaponManager>& c);

 private:
  gf::ObjRef childNamedAfter(Weapon weapon);
  // Takes the weapon when a switch is asked for and it is not the one shown.
  bool switchTo(Weapon weapon, const gf::ObjRef& object);
  gf::Routine ShowCurrentWeapon();
};

}  // namespace gf::game
