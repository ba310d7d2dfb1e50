#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <cstdint>

namespace gf {
class Button;
class Text;
}  // namespace gf

namespace gf::game {

class GunStatDisplay;
struct UpgradeBranch;

// The gun upgrade controller of the home scene: buys one upgrade level of
// the gun previewed in the gun shop and writes its new stat record. It is
// the one writer of gun stat records, which the first-run set-up uses for
// the level-1 records.
class Guns_Level_Controller : public Component {
  GF_COMPONENT(Guns_Level_Controller, Component)
 public:
  static inline Ref<Guns_Level_Controller> instance;

  // The buttons carrying the displays of gun numbers 1 to 4.
  Ref<Button> Gun_1_Button, Gun_2_Button, Gun_3_Button, Gun_4_Button;
  // The upgrade price shown, which is also the price charged.
  Ref<Text> Level_Up_Price;

  void awake() override;
  void update() override;

  // Buys one upgrade level of the previewed gun.
  void Level_Up();

  // Writes the eight keys of gun number Gun_ID's stat record.
  void Save_Value_On_Pref(int Gun_ID, int GunLevel, int Damage, int BulletPerMag, int Upgread_Reload,
                          int Upgread_Max_Ammo, int Range, float Recoil, int Steady);

  static void reflect(ClassBuilder<Guns_Level_Controller>& c);

 private:
  GunStatDisplay* displayOfGun(int gun) const;
  void writeLevel(const UpgradeBranch& branch, int level);
};

// Lets the first-run check write the opening gun stat records through the
// scene's controller.
void linkGunStatsToProfile();

}  // namespace gf::game
