/*
 * Hosts the win and loss panels, two item shops and the sound switches of a level. A win ask goes
 * through WinCall to the delayed routine OnWin, which checks the totals again before it shows the
 * panel and pays the reward. Coins, stocks and the level number live in the preference store, so
 * they outlast the scene reloads done by the panel buttons. The item shops stop game time through
 * freezeTime, and each way out of them has to start it again.
 */
#include "game/flow/WinLostPopup.h"

#include "game/flow/FlowCalls.h"
#include "game/flow/Level_Controller.h"
#include "game/profile/ProfileKeys.h"
#include "game/tables/GameTables.h"
#include "platform/core/World.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/ui/Text.h"

#include <string>

namespace gf::game {

void WinLostPopup::reflect(gf::ClassBuilder<WinLostPopup>& c) {
  c.field("winObj", &WinLostPopup::winObj);
  c.field("lostObj", &WinLostPopup::lostObj);
  c.field("pausePopup", &WinLostPopup::pausePopup);
  c.field("TotalKilledEnamy", &WinLostPopup::TotalKilledEnamy);
  c.field("TotalEnamyInLevel", &WinLostPopup::TotalEnamyInLevel);
  c.field("targetText", &WinLostPopup::targetText);
  c.field("LevelText_Failed", &WinLostPopup::LevelText_Failed);
  c.field("M_off", &WinLostPopup::M_off);
  c.field("S_off", &WinLostPopup::S_off);
  c.field("CoinPopup", &WinLostPopup::CoinPopup);
  c.field("BombPopup", &WinLostPopup::BombPopup);
  c.field("healthPopup", &WinLostPopup::healthPopup);
  c.field("isShowing", &WinLostPopup::isShowing);
  c.field("once", &WinLostPopup::once);
  c.op("WinCall", &WinLostPopup::WinCall);
  c.op("OnLost", &WinLostPopup::OnLost);
  c.op("OnClk_Sound_Music_Options", &WinLostPopup::OnClk_Sound_Music_Options);
  c.op("HomeClick", &WinLostPopup::HomeClick);
  c.op("NextClick", &WinLostPopup::NextClick);
  c.op("TryAgainClick", &WinLostPopup::TryAgainClick);
  c.op("OpenCoinShop", &WinLostPopup::OpenCoinShop);
  c.op("CloseCoinShop", &WinLostPopup::CloseCoinShop);
  c.op("OpenBombPopup", &WinLostPopup::OpenBombPopup);
  c.op("CloseBombPopup", &WinLostPopup::CloseBombPopup);
  c.op("OpenHealthPopup", &WinLostPopup::OpenHealthPopup);
  c.op("CloseHealthPopup", &WinLostPopup::CloseHealthPopup);
  c.op("BuyBombClick", &WinLostPopup::BuyBombClick);
  c.op("BuyHealthClick", &WinLostPopup::BuyHealthClick);
}

namespace {
// A reference that is unset or whose object is gone is skipped, so a scene may leave panels out.
void setActive(const gf::ObjRef& object, bool active) {
  if (gf::GameObject* g = object.get()) g->setActive(active);
}
// A negative amount takes away, which is how buy charges the price; the result is not clamped, so
// callers check the balance first.
void addToStore(const char* key, int amount) {
  gf::prefs().setInt(key, gf::prefs().getInt(key) + amount);
}
}  // namespace

void WinLostPopup::update() {
  setLabel(targetText,
           "Target: " + std::to_string(TotalKilledEnamy) + "/" + std::to_string(TotalEnamyInLevel));
  setActive(M_off, gf::prefs().getInt(keys::kMusic) == 1);
  setActive(S_off, gf::prefs().getInt(keys::kSound) == 1);
}

void WinLostPopup::onDisable() {
  // Hiding the popup stops its routines; the next ask must start afresh.
  winPending_ = false;
}

void WinLostPopup::onDestroy() {
  // Leaving the scene with a shop panel open must not leave the game frozen.
  if (frozeTime_) freezeTime(false);
}

// Every change of the time scale in this class goes through here, so that frozeTime_ tells
// onDestroy whether this popup is the one that stopped the game.
void WinLostPopup::freezeTime(bool frozen) {
  world().time().timeScale = frozen ? 0.f : 1.f;
  frozeTime_ = frozen;
}

// Win and loss share this flag, so one popup asks for at most one ad, whichever comes first.
void WinLostPopup::requestAdOnce() {
  if (once) return;
  once = true;
  requestInterstitialAfterDraw();
}

void WinLostPopup::WinCall() {
  // The player's health asks on every physics step while the totals agree;
  // one waiting routine answers them all.
  if (winPending_) return;
  winPending_ = true;
  // If the routine could not be started, the flag must drop again, or each later ask would be
  // turned away.
  if (!startRoutine(OnWin())) winPending_ = false;
}

gf::Routine WinLostPopup::OnWin() {
  co_await gf::WaitSeconds{1.5f};
  // Cleared before the checks, so that an ask refused below can be followed by a fresh one.
  winPending_ = false;
  requestAdOnce();
  // Tested after the delay, because the state may have changed during it. isShowing also keeps the
  // reward from being paid twice, and releasing_ refuses the win while more counted enemies are
  // still to come.
  if (TotalKilledEnamy <= 0 || isShowing || releasing_) co_return;
  isShowing = true;
  setActive(winObj, true);
  addToStore(keys::kDoller, economy().resultWin.coins);
  addToStore(keys::kLife, economy().resultWin.lives);
}

void WinLostPopup::OnLost() {
  requestAdOnce();
  setLabel(LevelText_Failed, "Level: " + std::to_string(gf::prefs().getInt(keys::kLevel)));
  setActive(lostObj, true);
}

// Takes "M" for music and "S" for effects; other strings only play the click. A stored 1 means on
// and anything else counts as off. The old state doubles as the mute argument: a stored 1 becomes
// 0 and mutes, a stored 0 becomes 1 and unmutes.
void WinLostPopup::OnClk_Sound_Music_Options(std::string s) {
  playEffect(0);
  auto& store = gf::prefs();
  if (s == "M") {
    const bool wasOn = store.getInt(keys::kMusic) == 1;
    store.setInt(keys::kMusic, wasOn ? 0 : 1);
    setMusicMuted(wasOn);
  } else if (s == "S") {
    const bool wasOn = store.getInt(keys::kSound) == 1;
    store.setInt(keys::kSound, wasOn ? 0 : 1);
    setEffectsMuted(wasOn);
  }
}

void WinLostPopup::HomeClick() {
  // Time is restored before the scene is left, as the button may be pressed while a shop holds it
  // at zero.
  freezeTime(false);
  world().loadScene(0);
}

void WinLostPopup::NextClick() {
  freezeTime(false);
  // The next level is the same scene loaded again with a higher stored number: 4 becomes 5, then
  // the scene reloads. The number must be written before the load.
  addToStore(keys::kLevel, 1);
  world().loadScene(world().activeSceneName());
}

void WinLostPopup::TryAgainClick() {
  freezeTime(false);
  world().loadScene(world().activeSceneName());
}

void WinLostPopup::OpenCoinShop() {
  setActive(CoinPopup, true);
}

void WinLostPopup::CloseCoinShop() {
  setActive(CoinPopup, false);
}

void WinLostPopup::OpenBombPopup() {
  freezeTime(true);
  setActive(BombPopup, true);
}

void WinLostPopup::CloseBombPopup() {
  freezeTime(false);
  setActive(BombPopup, false);
}

void WinLostPopup::OpenHealthPopup() {
  freezeTime(true);
  setActive(healthPopup, true);
}

void WinLostPopup::CloseHealthPopup() {
  freezeTime(false);
  setActive(healthPopup, false);
}

bool WinLostPopup::buy(const Offer& offer, const char* stockKey) {
  // Coins equal to the price are enough. With 50 coins and a price of 30, 20 remain and the stock
  // grows by the units of the offer. With 29 coins nothing is written.
  if (gf::prefs().getInt(keys::kDoller) < offer.price) {
    OpenCoinShop();
    return false;
  }
  addToStore(keys::kDoller, -offer.price);
  addToStore(stockKey, offer.units);
  return true;
}

void WinLostPopup::BuyBombClick() {
  // The shop closes, and time runs again, only after a purchase; otherwise it stays open beneath
  // the coin shop flow with the game still frozen.
  if (buy(economy().playGrenade, keys::kBombPower)) CloseBombPopup();
}

void WinLostPopup::BuyHealthClick() {
  if (buy(economy().playFirstAid, keys::kFirstAidKit)) CloseHealthPopup();
}

}  // namespace gf::game
