/*
 * Shows one gun's saved stats as bars and figures, read afresh on each update so that an upgrade
 * appears without any notification. Set_MINIMUM() copies the stored record into the Min_ fields,
 * and the drawing methods work from those fields, so the copy has to come first. Each bar is a
 * Min_ value divided by its Max_ partner, while the level also decides whether the upgrade button
 * and offer or the top-level mark show.
 */
#include "game/menus/GunStatDisplay.h"

#include "game/profile/GunStatRecord.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <fmt/format.h>

#include <string>

namespace gf::game {

void GunStatDisplay::reflect(gf::ClassBuilder<GunStatDisplay>& c) {
  c.field("upgradeButton", &GunStatDisplay::upgradeButton)
      .field("fillerImg", &GunStatDisplay::fillerImg)
      .field("Guns_ID", &GunStatDisplay::Guns_ID)
      .field("GunLevel_Progress_Image", &GunStatDisplay::GunLevel_Progress_Image)
      .field("Min_GunLevel", &GunStatDisplay::Min_GunLevel)
      .field("Max_GunLevel", &GunStatDisplay::Max_GunLevel)
      .field("Guns_Level", &GunStatDisplay::Guns_Level)
      .field("Min_Damage", &GunStatDisplay::Min_Damage)
      .field("Min_Magazine", &GunStatDisplay::Min_Magazine)
      .field("Min_Reload", &GunStatDisplay::Min_Reload)
      .field("Min_Max_Ammo", &GunStatDisplay::Min_Max_Ammo)
      .field("Min_Range", &GunStatDisplay::Min_Range)
      .field("Min_Recoil", &GunStatDisplay::Min_Recoil)
      .field("Min_Steady", &GunStatDisplay::Min_Steady)
      .field("Max_Damage", &GunStatDisplay::Max_Damage)
      .field("Max_Magazine", &GunStatDisplay::Max_Magazine)
      .field("Max_Reload", &GunStatDisplay::Max_Reload)
      .field("Max_Max_Ammo", &GunStatDisplay::Max_Max_Ammo)
      .field("Max_Range", &GunStatDisplay::Max_Range)
      .field("Max_Recoil", &GunStatDisplay::Max_Recoil)
      .field("Max_Steady", &GunStatDisplay::Max_Steady)
      .field("Damage_Progress_Image", &GunStatDisplay::Damage_Progress_Image)
      .field("Magazine_Progress_Image", &GunStatDisplay::Magazine_Progress_Image)
      .field("Reload_Progress_Image", &GunStatDisplay::Reload_Progress_Image)
      .field("Max_Ammo_Progress_Image", &GunStatDisplay::Max_Ammo_Progress_Image)
      .field("Range_Progress_Image", &GunStatDisplay::Range_Progress_Image)
      .field("Recoil_Progress_Image", &GunStatDisplay::Recoil_Progress_Image)
      .field("Steady_Progress_Image", &GunStatDisplay::Steady_Progress_Image)
      .op("Set_MINIMUM", &GunStatDisplay::Set_MINIMUM);
}

// Despite the name, the Min_ fields receive the gun's current values, replacing whatever was set
// in them before. Guns_ID isn't changed, so a call with another gun's number lasts only until the
// next update() reads Guns_ID again.
void GunStatDisplay::Set_MINIMUM(int GunsID) {
  const GunStatRecord r = readGunStatRecord(GunsID);
  Min_GunLevel = r.level;
  Min_Damage = r.damage;
  Min_Magazine = r.bulletPerMag;
  Min_Reload = r.reload;
  Min_Max_Ammo = r.maxAmmo;
  Min_Range = r.range;
  Min_Recoil = r.recoil;
  Min_Steady = r.steady;
}

void GunStatDisplay::update() {
  Set_MINIMUM(Guns_ID);
  Guns_Level = Min_GunLevel;
  drawFiller();
  // The offer and the top-level mark are driven by opposite values of this one test, so they swap
  // when the gun reaches kTopLevel.
  const bool upgradable = Guns_Level < kTopLevel;
  if (gf::Button* b = upgradeButton.get()) b->interactable = upgradable;
  if (gf::GameObject* offer = upgradeOffer.get()) offer->setActive(upgradable);
  if (gf::GameObject* top = topLevelMark.get()) top->setActive(!upgradable);
  drawBar(GunLevel_Progress_Image, static_cast<float>(Min_GunLevel), static_cast<float>(Max_GunLevel),
          "level");
  drawBar(Damage_Progress_Image, static_cast<float>(Min_Damage), static_cast<float>(Max_Damage), "damage");
  drawBar(Magazine_Progress_Image, static_cast<float>(Min_Magazine), static_cast<float>(Max_Magazine),
          "magazine");
  drawBar(Reload_Progress_Image, static_cast<float>(Min_Reload), static_cast<float>(Max_Reload), "reload");
  drawBar(Max_Ammo_Progress_Image, static_cast<float>(Min_Max_Ammo), static_cast<float>(Max_Max_Ammo),
          "max ammo");
  drawBar(Range_Progress_Image, static_cast<float>(Min_Range), static_cast<float>(Max_Range), "range");
  // Recoil is scaled by ten for the bar only: a stored 0.5 against a Max_Recoil of 10 fills half
  // of it, while drawFigures() still prints 0.5.
  drawBar(Recoil_Progress_Image, Min_Recoil * 10, Max_Recoil, "recoil");
  drawBar(Steady_Progress_Image, static_cast<float>(Min_Steady), static_cast<float>(Max_Steady), "steady");
  drawFigures();
}

void GunStatDisplay::drawFiller() {
  // Only the five levels a gun can reach through the shop move the filler.
  gf::Image* filler = fillerImg.get();
  // A level outside 1 to kTopLevel leaves the filler as it last was. The cast avoids integer
  // division, which would give 0 for each level below the top; level 2 of 5 fills 0.4.
  if (filler && Guns_Level >= 1 && Guns_Level <= kTopLevel)
    filler->setFillAmount(static_cast<float>(Guns_Level) / kTopLevel);
}

void GunStatDisplay::drawBar(const gf::Ref<gf::Image>& bar, float value, float scale, const char* what) {
  gf::Image* image = bar.get();
  if (!image) return;
  // Guards the division below against a zero or negative scale, such as a Max_ field left at 0.
  // The bar is emptied, not left at an old fill, and the message goes through reportOnce() because
  // this runs on each update.
  if (scale <= 0) {
    reportOnce(fmt::format("the {} bar's scale is {}; the bar shows empty", what, scale));
    image->setFillAmount(0);
    return;
  }
  // The ratio isn't limited here: a value of 120 on a scale of 100 is passed on as 1.2.
  image->setFillAmount(value / scale);
}

void GunStatDisplay::drawFigures() {
  // The order is the contract with figureTexts: level, damage, magazine, reload, max ammo, range,
  // recoil, steady. A new figure needs its text at the same position.
  const std::string figures[] = {std::to_string(Min_GunLevel),      std::to_string(Min_Damage),
                                 std::to_string(Min_Magazine),      std::to_string(Min_Reload),
                                 std::to_string(Min_Max_Ammo),      std::to_string(Min_Range),
                                 fmt::format("{:.1f}", Min_Recoil), std::to_string(Min_Steady)};
  // The loop is bounded by the texts, not the figures, so figureTexts must not hold more than the
  // eight entries built above. Unset texts are skipped without shifting the rest.
  for (size_t i = 0; i < figureTexts.size(); ++i)
    if (gf::Text* t = figureTexts[i].get()) t->text = figures[i];
}

}  // namespace gf::game
