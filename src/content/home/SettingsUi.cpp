/*
 * Lays out the settings popup as five plated rows and wires their buttons to the objects that
 * answer them. Music and sound go to Button_Controllers, the other rows to a Settings_Controller
 * that sits on the popup's body. Clicks are stored as calls by method name, while the widgets
 * whose looks change later are handed back through the controllers' fields. The
 * Settings_Controller is therefore made before the rows that point at it.
 */
#include "content/home/SettingsUi.h"

#include "content/home/HomeUi.h"
#include "game/menus/Button_Controllers.h"
#include "game/menus/Settings_Controller.h"
#include "game/profile/PlayerSettings.h"
#include "game/tables/GameTables.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"

#include <string>

namespace gf::content::home {
namespace {

using game::Button_Controllers;
using game::Settings_Controller;

constexpr float kRowWidth = 600, kRowHeight = 64;

// A row of the popup: a plate with its picture and caption on the left.
GameObject& row(World& world, GameObject& body, const std::string& name, float y, const std::string& iconName,
                const std::string& caption) {
  GameObject& r = element(world, body, name, {0.5f, 0.5f}, {0, y}, {kRowWidth, kRowHeight});
  roundedFill(r, style::kPlate, 14);
  // The plate takes no taps by default; onOff() turns this back on for rows that are a button as a
  // whole.
  r.getComponent<Image>()->raycastTarget = false;
  icon(world, r, "Icon", {0, 0.5f}, {36, 0}, {40, 40}, iconName);
  // Offsets are to the centre: 70 + 120 puts the left edge of the 240 wide caption at 70, clear of
  // the icon, which ends at 56.
  label(world, r, "Caption", {0, 0.5f}, {70 + 120, 0}, {240, 44}, caption, 22, TextAnchor::MiddleLeft)
      .fontStyle = FontStyle::Bold;
  return r;
}

// An on/off switch: the whole row is its button, with "OFF" at the right
// end under the mark that shows while it is on.
GameObject& onOff(World& world, GameObject& r, const std::string& markName, Component& target,
                  const std::string& method, Value argument) {
  // The plate must catch the tap, and both pills let it through, so a press on a pill still
  // reaches the row's button.
  r.getComponent<Image>()->raycastTarget = true;
  r.addComponent<Button>()->onClickCalls.push_back(PersistentCall{&target, method, std::move(argument), {}});
  GameObject& off = element(world, r, "OffPill", {1, 0.5f}, {-70, 0}, {110, 44});
  roundedFill(off, {0.08f, 0.08f, 0.1f, 1}, 10);
  off.getComponent<Image>()->raycastTarget = false;
  label(world, off, "Off", {0.5f, 0.5f}, {0, 0}, {110, 44}, "OFF", 20, TextAnchor::MiddleCenter,
        style::kMuted)
      .fontStyle = FontStyle::Bold;
  // Same place and size as the OFF pill and made after it, so the mark hides OFF entirely while it
  // is active.
  GameObject& mark = element(world, r, markName, {1, 0.5f}, {-70, 0}, {110, 44});
  roundedFill(mark, style::kAccent, 10);
  mark.getComponent<Image>()->raycastTarget = false;
  label(world, mark, "On", {0.5f, 0.5f}, {0, 0}, {110, 44}, "ON", 20).fontStyle = FontStyle::Bold;
  return mark;
}

void sensitivity(World& world, GameObject& body, float y, Settings_Controller& settings) {
  GameObject& r = row(world, body, "LookSensitivity", y, "Crosshair", "LOOK SPEED");
  button(world, r, "Minus", {1, 0.5f}, {-318, 0}, {44, 44}, "-", settings, "Sensitivity_Step", Value{-1},
         style::kButton, 26);
  // A lighter groove round the slider's own dark track, so it reads on the plate.
  GameObject& groove = element(world, r, "Groove", {1, 0.5f}, {-206, 0}, {164, 12});
  roundedFill(groove, style::kButton, 6);
  groove.getComponent<Image>()->raycastTarget = false;
  // The bar spans -286 to -126 from the row's right end. Its 180 wide touch area reaches -296 to
  // -116, exactly the inner edges of the minus and plus buttons, so widening it would overlap
  // them.
  GameObject& bar = element(world, r, "Slider", {1, 0.5f}, {-206, 0}, {160, 26});
  settings.SensitivitySlider = bar.addComponent<Slider>();
  // A clear area a finger can find, taller than the bar; dragging it moves the bar's knob.
  element(world, bar, "Touch", {0.5f, 0.5f}, {0, 0}, {180, 56}).addComponent<Image>()->color = {0, 0, 0, 0};
  button(world, r, "Plus", {1, 0.5f}, {-94, 0}, {44, 44}, "+", settings, "Sensitivity_Step", Value{1},
         style::kButton, 26);
  Text& value = label(world, r, "Value", {1, 0.5f}, {-38, 0}, {64, 40}, "1.0x", 20);
  value.fontStyle = FontStyle::Bold;
  settings.SensitivityText = &value;
}

void quality(World& world, GameObject& body, float y, Settings_Controller& settings) {
  GameObject& r = row(world, body, "Graphics", y, "Quality", "GRAPHICS");
  const auto& choices = game::settingsTable().quality;
  const float width = 100, gap = 8;
  // Left edge of the first button, measured from the row's right end so that the last one ends 14
  // short of it. With three choices: -14 - 324 + 8 = -330, centres at -280, -172 and -64, and the
  // last edge at -64 + 50 = -14.
  const float right = -14 - (width + gap) * static_cast<float>(choices.size()) + gap;
  for (size_t i = 0; i < choices.size(); ++i) {
    Button& b =
        button(world, r, choices[i].name, {1, 0.5f},
               {right + (width + gap) * static_cast<float>(i) + width / 2, 0}, {width, 44}, choices[i].name,
               settings, "Set_Graphics_Quality", Value{static_cast<int>(i)}, style::kButton, 18);
    // Pushed in table order, so a button's index here equals the number its click passes.
    settings.QualityButtons.push_back(&b);
  }
}

}  // namespace

void buildSettingsUi(World& world, GameObject& popups, Button_Controllers& menu) {
  GameObject& p = popup(world, popups, "Setting", {660, 480}, "SETTINGS", menu, "Setting_Close");
  GameObject& body = *p.children().front();
  auto* settings = body.addComponent<Settings_Controller>();
  settings->chosenColor = style::kAccent;
  settings->otherColor = style::kButton;

  // M_off and S_off receive the ON mark, not the pill reading OFF beneath it.
  menu.M_off = &onOff(world, row(world, body, "Music", 126, "Music", "MUSIC"), "M_off", menu,
                      "OnClk_Sound_Music_Options", Value{std::string("M")});
  menu.S_off = &onOff(world, row(world, body, "Sound", 48, "Sound", "SOUND"), "S_off", menu,
                      "OnClk_Sound_Music_Options", Value{std::string("S")});
  sensitivity(world, body, -30, *settings);
  settings->InvertOn = &onOff(world, row(world, body, "InvertLook", -108, "InvertLook", "INVERT LOOK"),
                              "InvertOn", *settings, "Toggle_Invert_Look", {});
  quality(world, body, -186, *settings);
  menu.Setting = &p;
}

}  // namespace gf::content::home
