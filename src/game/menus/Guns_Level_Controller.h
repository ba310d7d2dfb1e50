#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <cstdint>

namespace gf::game {

// The gun upgrade controller of the home scene. It is the one writer of gun
// stat records, which the first-run set-up uses for the level-1 records.
class Guns_Level_Controller : public Component {
  GF_COMPONENT(Guns_Level_Controller, Component)
 public:
  static inline Ref<Guns_Level_Controller> instance;

  void awake() override;

  // Writes the eight keys of gun number Gun_ID's stat record.
  void Save_Value_On_Pref(int Gun_ID, int GunLevel, int Damage, int BulletPerMag, int Upgread_Reload,
                          int Upgread_Max_Ammo, int Range, float Recoil, int Steady);

  static void reflect(ClassBuilder<Guns_Level_Controller>& c);
};

// Lets the first-run check write the opening gun stat records through the
// scene's controller.
void linkGunStatsToProfile();

}  // namespace gf::game
