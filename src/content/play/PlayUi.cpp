#include "content/play/PlayUi.h"

#include "content/UiElements.h"
#include "content/common/BloodVignette.h"
#include "content/common/LevelUi.h"

#include "game/enemies/Helthbar.h"
#include "game/flow/FundSystem.h"
#include "game/flow/LevelSystem.h"
#include "game/flow/Level_Complete.h"
#include "game/flow/Level_Controller.h"
#include "game/flow/Level_Failed.h"
#include "game/flow/PlayerDeathPanel.h"
#include "game/flow/RewardText.h"
#include "game/flow/StartupText.h"
#include "game/flow/WinLostPopup.h"
#include "game/tables/GameTables.h"
#include "platform/audio/SoundLibrary.h"
#include "platform/core/Log.h"
#include "platform/core/PrefabLibrary.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

#include <string>
#include <tuple>

namespace gf::content::play {
namespace {

using gf::content::element;
using gf::content::stretched;
using namespace gf::content::level;

void statusArea(gf::World& world, gf::GameObject& hud) {
  gf::GameObject& status = element(world, hud, "CharacterStatus", {0, 1}, {170, -90}, {320, 160});
  status.addComponent<gf::Image>()->color = {0, 0, 0, 0.35f};
  const auto left = gf::TextAnchor::MiddleLeft;
  label(world, status, "LevelText", {0, 1}, {160, -20}, {300, 30}, "Level: ", 22, left);
  gf::GameObject& exp =
      label(world, status, "ExpText", {0, 1}, {160, -52}, {300, 30}, "Exp: ", 20, left).gameObject();
  // Shows progress only: the player must not drag their experience about.
  element(world, exp, "Slider", {0.5f, 0}, {0, -8}, {300, 10}).addComponent<gf::Slider>()->interactable =
      false;
  label(world, status, "FundText", {0, 1}, {160, -90}, {300, 30}, "Coin: 0", 22, left);
  label(world, status, "HealthText", {0, 1}, {160, -124}, {300, 30}, "HP: 100", 22, left);
  status.addComponent<gf::game::FundSystem>();
  status.addComponent<gf::game::LevelSystem>();

  gf::GameObject& info = element(world, hud, "Info", {0.5f, 0.5f}, {0, 120}, {400, 80});
  label(world, info, "RewardText", {0.5f, 0.5f}, {0, 0}, {400, 80}, "", 26);
  info.addComponent<gf::game::RewardText>();
}

void healthBar(gf::World& world, gf::GameObject& hud) {
  // Narrow enough to stay clear of the aim button on a 4:3 screen.
  gf::GameObject& bar = element(world, hud, "Helth", {0.5f, 0}, {0, 40}, {340, 28});
  bar.addComponent<gf::Image>()->color = {0.15f, 0.02f, 0.02f, 0.8f};
  auto* fill = element(world, bar, "HelthImg", {0.5f, 0.5f}, {0, 0}, {336, 24}).addComponent<gf::Image>();
  fill->color = {0.8f, 0.1f, 0.1f, 1};
  fill->imageType = gf::ImageType::Filled;
  fill->fillMethod = gf::FillMethod::Horizontal;
  gf::Text& percent = label(world, bar, "Helth_Per", {0.5f, 0.5f}, {0, 0}, {200, 28}, "100%", 20);
  auto* readout = bar.addComponent<gf::game::Helthbar>();
  readout->HelthImg = fill;
  readout->Helth_Per = &percent;
}

void countdown(gf::World& world, gf::GameObject& hud) {
  gf::Text& t = label(world, hud, "StartupText", {0.5f, 0.5f}, {0, 40}, {700, 120}, "", 40);
  t.fontStyle = gf::FontStyle::Bold;  // stays legible over a lit wall
  auto* c = t.gameObject().addComponent<gf::game::StartupText>();
  c->prepare = gf::SoundLibrary::get("ui.countdown.prepare");
  c->beep = gf::SoundLibrary::get("ui.countdown.beep");
  c->gameBegins = gf::SoundLibrary::get("ui.countdown.fight");
}

void completionPanels(gf::World& world, gf::GameObject& hud, gf::game::Level_Controller& controller) {
  gf::GameObject& done = panel(world, hud, "LevelComplete", {560, 380});
  done.transform().localScale = {0, 0, 1};  // raised by the panel animation
  label(world, done, "Title", {0.5f, 1}, {0, -40}, {500, 50}, "LEVEL COMPLETE", 34);
  auto* filler = done.addComponent<gf::game::Level_Complete>();
  filler->Lvl_txt = &label(world, done, "Lvl_txt", {0.5f, 1}, {0, -95}, {400, 40}, "Level : ", 28);
  filler->Coin = &label(world, done, "Coin", {0.5f, 0.5f}, {-80, 10}, {160, 40}, "+0", 28);
  filler->Life = &label(world, done, "Life", {0.5f, 0.5f}, {80, 10}, {160, 40}, "+0", 28);
  // What the two gifts are: a coloured mark and a caption under each amount.
  for (const auto& [name, x, color] : {std::tuple{"Coins", -80.f, gf::Color{1, 0.8f, 0.1f, 1}},
                                       std::tuple{"Lives", 80.f, gf::Color{0.9f, 0.1f, 0.2f, 1}}}) {
    gf::GameObject& mark = element(world, done, std::string(name) + "Mark", {0.5f, 0.5f}, {x, 48}, {22, 22});
    auto* img = mark.addComponent<gf::Image>();
    img->color = color;
    img->raycastTarget = false;
    label(world, done, std::string(name) + "Caption", {0.5f, 0.5f}, {x, -24}, {160, 26}, name, 18).color =
        kCaption;
  }
  button(world, done, "TryAgain", {0.5f, 0}, {-100, 60}, "RETRY", controller, "Try_again_Btn");
  button(world, done, "NextLevel", {0.5f, 0}, {100, 60}, "NEXT", controller, "Next_level_btn");
  controller.LevelComplete_Screen = &done;

  // Raised when the player falls; its button goes home to the same level.
  gf::GameObject& failed = panel(world, hud, "LevelFailed", {560, 300});
  failed.transform().localScale = {0, 0, 1};
  label(world, failed, "Title", {0.5f, 1}, {0, -40}, {500, 50}, "LEVEL FAILED", 34);
  failed.addComponent<gf::game::Level_Failed>()->LevelTxt =
      &label(world, failed, "LevelTxt", {0.5f, 0.5f}, {0, 0}, {400, 40}, "Level : ", 28);
  button(world, failed, "TryAgain", {0.5f, 0}, {0, 60}, "RETRY", controller, "Try_again_Btn");
  failed.addComponent<gf::game::PlayerDeathPanel>();
}

// Blood at the rim and the grey of death, under every control and panel so
// they stay readable over it.
void hurtOverlay(gf::World& world, gf::GameObject& ui) {
  gf::GameObject* overlay = gf::PrefabLibrary::spawn(world, "HurtOverlay", &ui);
  gf::GameObject* blood = overlay ? overlay->find("Blood") : nullptr;
  auto* image = blood ? blood->getComponent<gf::RawImage>() : nullptr;
  if (image)
    image->sprite = bloodVignette();
  else
    gf::Log::error("Play: the HurtOverlay prefab has no Blood image; the player's wounds do not show");
}

}  // namespace

PlayUiRoots buildPlayUi(gf::World& world, gf::game::Level_Controller& controller) {
  gf::GameObject& ui = interfaceRoot(world);

  PlayUiRoots roots;
  gf::GameObject& lobby = stretched(world, ui, "LobbyUI");
  lobby.addComponent<gf::Image>()->color = {0.02f, 0.02f, 0.03f, 1};
  label(world, lobby, "Title", {0.5f, 0.5f}, {0, 0}, {600, 80}, "GRAVEFIRE", 56);
  roots.lobbyUI = &lobby;

  // The fighting controls: crosshair, touch buttons, ammunition, the two
  // small shops. Laid out in their prefab; the scene binds them. They sit
  // outside the in-level HUD, which stays hidden until the level starts,
  // because the level starter sets their controller up before showing it;
  // and under it, so its panels and popups cover them.
  hurtOverlay(world, ui);
  roots.combatHud = gf::PrefabLibrary::spawn(world, "CombatHud", &ui);
  gf::GameObject& hud = stretched(world, ui, "InGameUI");
  hud.setActive(false);
  statusArea(world, hud);
  healthBar(world, hud);
  countdown(world, hud);
  controller.TargetText = &label(world, hud, "TargetText", {0.5f, 1}, {0, -30}, {360, 40}, "Target: ", 28);
  controller.PlayTime_Level_Text =
      &label(world, hud, "LevelLabel", {0.5f, 1}, {0, -66}, {360, 32}, "Level : ", 22);
  completionPanels(world, hud, controller);
  roots.popup = &resultPopup(world, hud, TargetLabel::OnPausePanel);
  roots.inGameUI = &hud;
  return roots;
}

}  // namespace gf::content::play
