#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <array>

namespace gf {
class Button;
class Image;
class Text;
}  // namespace gf

namespace gf::game {

// The statistics of one gun as the home scene's gun screens show them: its
// upgrade level as a filler in five steps, the upgrade button (live below
// level 5) and eight bars, all reread from the stored stat record every
// frame. The four gun kinds each have a class of this one design.
class GunStatDisplay : public gf::Component {
  GF_COMPONENT(GunStatDisplay, gf::Component)
 public:
  static constexpr int kTopLevel = 5;

  gf::Ref<gf::Button> upgradeButton;
  gf::Ref<gf::Image> fillerImg;
  int Guns_ID = 1;  // gun number of the record shown
  gf::Ref<gf::Image> GunLevel_Progress_Image;

  // Current stored figures (reloaded every frame) ...
  int Min_GunLevel = 1;
  int Guns_Level = 0;
  int Min_Damage = 0, Min_Magazine = 0, Min_Reload = 0, Min_Max_Ammo = 0, Min_Range = 0, Min_Steady = 0;
  float Min_Recoil = 0;
  // ... and the full scale of each bar.
  int Max_GunLevel = kTopLevel;
  int Max_Damage = 1, Max_Magazine = 1, Max_Reload = 1, Max_Max_Ammo = 1, Max_Range = 1, Max_Steady = 1;
  // The recoil bar is full at a recoil of Max_Recoil / 10.
  float Max_Recoil = 10;

  gf::Ref<gf::Image> Damage_Progress_Image, Magazine_Progress_Image, Reload_Progress_Image,
      Max_Ammo_Progress_Image, Range_Progress_Image, Recoil_Progress_Image, Steady_Progress_Image;
  // Optional: what the upgrade button says below the top level, and at it.
  gf::ObjRef upgradeOffer, topLevelMark;
  // Optional figures beside the bars, in bar order: level, damage, magazine,
  // reload, max ammo, range, recoil, steady.
  std::array<gf::Ref<gf::Text>, 8> figureTexts;

  void update() override;
  // Loads gun number GunsID's stored record into the Min_ fields.
  void Set_MINIMUM(int GunsID);

  static void reflect(gf::ClassBuilder<GunStatDisplay>& c);

 private:
  void drawFiller();
  void drawBar(const gf::Ref<gf::Image>& bar, float value, float scale, const char* what);
  void drawFigures();
};

}  // namespace gf::game
