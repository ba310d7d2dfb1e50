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

namespace gf::content::play {
namespace {

using gf::content::element;
using gf::content::stretched;
using namespace gf::content::level;

// The player's own card, top left: their experience level and its bar, the
// coins and the health, each behind its picture. It reads as the player's,
// apart from the stage's level along the top.
void statusArea(gf::World& world, gf::GameObject& hud) {
  gf::GameObject& status = element(world, hud, "CharacterStatus", {0, 1}, {170, -92}, {320, 164});
  style::roundedFill(status, {0, 0, 0, 0.5f}, 16);
  status.getComponent<gf::Image>()->raycastTarget = false;
  const auto left = gf::TextAnchor::MiddleLeft;
  auto row = [&](const char* name, const char* iconName, float y, const char* text,
                 gf::Color color) -> gf::Text& {
    style::icon(world, status, std::string(name) + "Icon", {0, 1}, {28, y}, {34, 34}, iconName);
    gf::Text& t = label(world, status, name, {0, 1}, {186, y}, {272, 32}, text, 24, left);
    t.color = color;
    t.fontStyle = gf::FontStyle::Bold;
    return t;
  };
  row("LevelText", "Star", -24, "Level: ", style::kCoin);
  gf::GameObject& exp =
      label(world, status, "ExpText", {0, 1}, {160, -56}, {292, 22}, "Exp: ", 18, left).gameObject();
  exp.getComponent<gf::Text>()->color = style::kMuted;
  // Shows progress only: the player must not drag their experience about.
  element(world, exp, "Slider", {0.5f, 0}, {0, -8}, {292, 10}).addComponent<gf::Slider>()->interactable =
      false;
  row("FundText", "Coin", -102, "Coin: 0", style::kCoin);
  row("HealthText", "Life", -140, "HP: 100", style::kText);
  status.addComponent<gf::game::FundSystem>();
  status.addComponent<gf::game::LevelSystem>();

  gf::GameObject& info = element(world, hud, "Info", {0.5f, 0.5f}, {0, 120}, {400, 80});
  gf::Text& reward = label(world, info, "RewardText", {0.5f, 0.5f}, {0, 0}, {400, 80}, "", 30);
  reward.fontStyle = gf::FontStyle::Bold;
  reward.color = style::kCoin;
  info.addComponent<gf::game::RewardText>();
}

// The stage along the top: its level small over the kill target.
void stageBanner(gf::World& world, gf::GameObject& hud, gf::game::Level_Controller& controller) {
  gf::GameObject& plate = element(world, hud, "StagePlate", {0.5f, 1}, {0, -50}, {300, 84});
  style::roundedFill(plate, {0, 0, 0, 0.5f}, 16);
  plate.getComponent<gf::Image>()->raycastTarget = false;
  gf::Text& stage = label(world, hud, "LevelLabel", {0.5f, 1}, {0, -26}, {280, 28}, "Level : ", 20);
  stage.color = style::kMuted;
  stage.fontStyle = gf::FontStyle::Bold;
  controller.PlayTime_Level_Text = &stage;
  gf::Text& target = label(world, hud, "TargetText", {0.5f, 1}, {0, -62}, {280, 40}, "Target: ", 30);
  target.fontStyle = gf::FontStyle::Bold;
  controller.TargetText = &target;
}

void healthBar(gf::World& world, gf::GameObject& hud) {
  // Narrow enough to stay clear of the aim button on a 4:3 screen.
  gf::GameObject& bar = element(world, hud, "Helth", {0.5f, 0}, {0, 40}, {340, 28});
  style::roundedFill(bar, {0, 0, 0, 0.6f}, 8);
  auto* fill = element(world, bar, "HelthImg", {0.5f, 0.5f}, {0, 0}, {330, 20}).addComponent<gf::Image>();
  fill->color = {0.8f, 0.1f, 0.1f, 1};
  fill->imageType = gf::ImageType::Filled;
  fill->fillMethod = gf::FillMethod::Horizontal;
  gf::Text& percent = label(world, bar, "Helth_Per", {0.5f, 0.5f}, {0, 0}, {200, 28}, "100%", 20);
  percent.fontStyle = gf::FontStyle::Bold;
  auto* readout = bar.addComponent<gf::game::Helthbar>();
  readout->HelthImg = fill;
  readout->Helth_Per = &percent;
}

void countdown(gf::World& world, gf::GameObject& hud) {
  // Large and centred over the crosshair: the one thing to read before the fight.
  gf::Text& t = label(world, hud, "StartupText", {0.5f, 0.5f}, {0, 150}, {1100, 150}, "", 54);
  t.fontStyle = gf::FontStyle::Bold;  // stays legible over a lit wall
  auto* c = t.gameObject().addComponent<gf::game::StartupText>();
  c->prepare = gf::SoundLibrary::get("ui.countdown.prepare");
  c->beep = gf::SoundLibrary::get("ui.countdown.beep");
  c->gameBegins = gf::SoundLibrary::get("ui.countdown.fight");
}

// How the level went, under the gifts: the kills and the played time.
template <typename Filler>
void levelStats(gf::World& world, gf::GameObject& panel, Filler& filler, float y) {
  filler.Kills = &label(world, panel, "Kills", {0.5f, 0.5f}, {-100, y}, {190, 34}, "Kills: 0", 24);
  filler.Time = &label(world, panel, "Time", {0.5f, 0.5f}, {100, y}, {190, 34}, "Time: 0:00", 24);
}

void completionPanels(gf::World& world, gf::GameObject& hud, gf::game::Level_Controller& controller) {
  gf::GameObject& done = panel(world, hud, "LevelComplete", {640, 440});
  done.transform().localScale = {0, 0, 1};  // raised by the panel animation
  panelTitle(world, done, "LEVEL COMPLETE", 640);
  auto* filler = done.addComponent<gf::game::Level_Complete>();
  filler->Lvl_txt = &label(world, done, "Lvl_txt", {0.5f, 1}, {0, -100}, {400, 40}, "Level : ", 28);
  filler->Lvl_txt->fontStyle = gf::FontStyle::Bold;
  filler->Coin = &giftRow(world, done, "Coins", "Coin", {-100, 40}, "+0", style::kCoin, "Coin");
  filler->Life = &giftRow(world, done, "Lives", "Life", {100, 40}, "+0", style::kLife, "Life");
  levelStats(world, done, *filler, -36);
  button(world, done, "Home", {0.5f, 0}, {-200, 60}, "HOME", controller, "Home_Btn", {}, kQuietButton);
  button(world, done, "TryAgain", {0.5f, 0}, {0, 60}, "RETRY", controller, "Try_again_Btn");
  button(world, done, "NextLevel", {0.5f, 0}, {200, 60}, "NEXT", controller, "Next_level_btn");
  controller.LevelComplete_Screen = &done;

  // Raised when the player falls; RETRY goes home to the same level.
  gf::GameObject& failed = panel(world, hud, "LevelFailed", {640, 380});
  failed.transform().localScale = {0, 0, 1};
  panelTitle(world, failed, "LEVEL FAILED", 640);
  style::icon(world, failed, "Tombstone", {0.5f, 1}, {0, -125}, {64, 64}, "Tombstone");
  auto* failure = failed.addComponent<gf::game::Level_Failed>();
  failure->LevelTxt = &label(world, failed, "LevelTxt", {0.5f, 0.5f}, {0, 0}, {400, 40}, "Level : ", 28);
  failure->LevelTxt->fontStyle = gf::FontStyle::Bold;
  levelStats(world, failed, *failure, -44);
  button(world, failed, "Home", {0.5f, 0}, {-100, 60}, "HOME", controller, "Home_Btn", {}, kQuietButton);
  button(world, failed, "TryAgain", {0.5f, 0}, {100, 60}, "RETRY", controller, "Try_again_Btn");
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
  stageBanner(world, hud, controller);
  completionPanels(world, hud, controller);
  roots.popup = &resultPopup(world, hud, TargetLabel::OnPausePanel);
  roots.inGameUI = &hud;
  return roots;
}

}  // namespace gf::content::play
