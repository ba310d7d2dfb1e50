/*
 * Runs the home menu on top of the saved preferences: button operations change coins, lives and
 * switches in the store, and update() reads them back into the labels each frame, so no operation
 * has to refresh a label itself. A popup is an open flag plus a panel animation, and the back key
 * goes by the flags. Start_Game() hands over the level through DDOL and raises Level_Menu::isLoad;
 * DDOL's return flag makes start() open the level selection. Scene objects that are looked up may
 * be absent, and the step that needs them is then skipped, mostly with a log line.
 */
#include "game/menus/Button_Controllers.h"

#include "game/ads/AdmobController.h"
#include "game/audio/Sound_Manager.h"
#include "game/flow/DDOL.h"
#include "game/flow/PanelAnimation.h"
#include "game/menus/Level_Menu.h"
#include "game/menus/OptionalCalls.h"
#include "game/profile/ProfileKeys.h"
#include "game/tables/GameTables.h"
#include "platform/app/AppServices.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/input/InputService.h"
#include "platform/prefs/PreferenceStore.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace gf::game {
namespace {

// The music player lives across scenes; it is found, not remembered.
Sound_Manager* musicPlayer() {
  // The world is checked first because the static sound functions can be called without a
  // controller, and so without the world() a component has.
  return World::hasCurrent() ? World::current().findObjectOfType<Sound_Manager>() : nullptr;
}

void playEffect(int index) {
  if (auto* music = musicPlayer()) music->PlaySFX(index);
}

void setText(const Ref<Text>& label, const std::string& text) {
  if (Text* t = label.get()) t->text = text;
}

void setInteractable(const Ref<Button>& button, bool on) {
  if (Button* b = button.get()) b->interactable = on;
}

// Store pages take the query value as is; anything but the unreserved
// characters is percent-encoded so a developer name with a space still opens.
std::string queryValue(const std::string& text) {
  // The loop works on bytes, so a character stored as several bytes becomes several escapes. The
  // unsigned type matters: std::isalnum is undefined for negative values, which a plain char can
  // hold for non-ASCII text.
  std::string out;
  for (unsigned char ch : text) {
    if (std::isalnum(ch) || ch == '-' || ch == '_' || ch == '.' || ch == '~') {
      out += static_cast<char>(ch);
    } else {
      // Four chars hold the percent sign, two hex digits and the terminator; a space, value 32,
      // becomes %20.
      char buf[4];
      std::snprintf(buf, sizeof buf, "%%%02X", ch);
      out += buf;
    }
  }
  return out;
}

}  // namespace

void Button_Controllers::awake() {
  // A controller that awakes later replaces the earlier one here.
  instance = this;
}

void Button_Controllers::start() {
  if (auto* music = musicPlayer())
    music->PlayBG(0);
  else
    Log::error("Button_Controllers: no Sound_Manager in the scene; menu music not started");
  // OpenSelectLevel() also lowers the flag, so one return from a level opens the selection once.
  if (DDOL* ctx = DDOL::Inst.get(); ctx && ctx->is_Return_For_Play_Next_Level) OpenSelectLevel();
}

void Button_Controllers::update() {
  // The labels are refreshed before the back key is handled, and the video button is set anew each
  // frame because a video can finish loading, or be used up, at any time. Without an ad controller
  // the button stays disabled.
  refreshLabels();
  handleBackKey();
  auto* ads = world().findObjectOfType<AdmobController>();
  setInteractable(WatchVideoForLife, ads && ads->rewardedVideoLoaded());
}

void Button_Controllers::refreshLabels() {
  PreferenceStore& store = prefs();
  if (GameObject* m = M_off.get()) m->setActive(store.getInt(keys::kMusic) == 1);
  if (GameObject* s = S_off.get()) s->setActive(store.getInt(keys::kSound) == 1);
  const int lives = store.getInt(keys::kLife);
  setText(CoinText, std::to_string(store.getInt(keys::kDoller)));
  const int limit = economy().lives.max;
  // Shows the count against the limit, such as 3/5. The count itself isn't capped here, so bought
  // lives can read 6/5.
  setText(LifeText, std::to_string(lives) + "/" + std::to_string(limit));
  if (CountdownTimerButton* timer = tbe.get()) timer->setEnabled(lives < limit);
  setText(Bomb_Text, std::to_string(store.getInt(keys::kBombPower)));
  setText(FAK_Text, std::to_string(store.getInt(keys::kFirstAidKit)));
}

void Button_Controllers::handleBackKey() {
  auto* input = world().service<InputService>();
  // Past this point a back press is certain, and the chain below acts on it exactly once. With the
  // coin shop open over the life purchase, the first press closes the shop and the second the
  // purchase. With nothing open, a press brings up the exit question, and the next one answers it
  // with no.
  if (!input || !input->backPressed()) return;
  // One press closes one popup, the first open one in this order.
  if (isCoinShopOpen)
    Close_CoinShop();
  else if (is_Life_popup_Open)
    Close_Life_poppup();
  else if (isSettingOpen)
    Setting_Close();
  else if (isGunShopOpen)
    Close_GunShop();
  else if (isPlayerUpgradeOpen)
    ClosePlayerUpgrade();
  else if (isSelectLevelOpen)
    CloseSelectLevel();
  else if (isExitOpen)
    Exit_No();
  else if (isSingleLifePurchase)
    NewSingleLifePurchase_Close();
  else if (isRateOpen)
    RateClose();
  else {
    animatePanel(Exit.get(), 1, 1);
    isExitOpen = true;
  }
}

// ---------------------------------------------------------------- lives

void Button_Controllers::Start_Game() {
  PreferenceStore& store = prefs();
  // Lives are checked before the loading guard, so a player with none left gets the purchase popup
  // and nothing is spent.
  if (store.getInt(keys::kLife) <= 0) {
    NewSingleLifePurchase_Open();
    return;
  }
  // A second press while the level is already loading would take a life for nothing.
  if (Level_Menu::isLoad) {
    Log::warning("Button_Controllers: a level is already loading; no second life spent");
    return;
  }
  // The life is taken only after both checks above have passed; from here on the method doesn't
  // turn back.
  store.setInt(keys::kLife, store.getInt(keys::kLife) - 1);
  // A player who never opened the map plays the newest unlocked level, not
  // the empty level 0.
  if (DDOL* ctx = DDOL::Inst.get(); ctx && ctx->Selected_Level < 1) {
    // The clamp keeps the choice within the map: a stored level of 0 gives level 1, and one beyond
    // kLevelCount gives the last level. A level already chosen on the map is left alone, even if
    // it isn't the newest.
    ctx->Selected_Level = std::clamp(store.getInt(keys::kLevel), 1, Level_Menu::kLevelCount);
    Log::infof("No level chosen on the map; playing level {}", ctx->Selected_Level);
  }
  // This both asks for the load and arms the guard above, so a further press spends nothing while
  // it stays set.
  Level_Menu::isLoad = true;
  Log::info("Life duduct.....");
  CountdownTimerButton* timer = tbe.get();
  // The tbe reference may be unset, so the scene is searched before giving up. The life is already
  // spent and the load requested by now; a missing timer costs only the report.
  if (!timer) timer = world().findObjectOfType<CountdownTimerButton>(true);
  if (timer)
    timer->RewardButtonClicked();
  else
    Log::error("Button_Controllers: no daily-reward timer button in the scene to report the life to");
}

void Button_Controllers::BuyLifeClick() {
  PreferenceStore& store = prefs();
  const int price = economy().lives.price;
  // Having exactly the price is enough: 50 coins at a price of 50 buy a life and leave 0. With 49
  // the coin shop opens instead, nothing is charged, and the purchase popup stays open behind it.
  if (store.getInt(keys::kDoller) < price) {
    Coin_Shop();
    return;
  }
  store.setInt(keys::kDoller, store.getInt(keys::kDoller) - price);
  store.setInt(keys::kLife, store.getInt(keys::kLife) + 1);
  // Closing the popup also makes the click sound, which is why this method plays none itself.
  NewSingleLifePurchase_Close();
}

void Button_Controllers::Watch_Video_For_Life() {
  Button_Click_Sound();
  auto* ads = world().findObjectOfType<AdmobController>();
  if (!ads) {
    Log::error("Button_Controllers: no AdmobController in the scene; no video for a life");
    return;
  }
  // Set before the video is asked for, so the mark is already in place however early the ad
  // controller reads it.
  ads->is_Video_for_Life = true;
  ads->ShowRewardBasedVideo();
}

void Button_Controllers::WatchComplete(bool complete) {
  // A completed video pays coins here, not a life; false changes nothing.
  if (complete) prefs().setInt(keys::kDoller, prefs().getInt(keys::kDoller) + economy().watchCompleteCoins);
}

// ---------------------------------------------------------------- popups

void Button_Controllers::Coin_Shop() {
  Popup_Open_Close_Sound();
  // Flag and panel have to change together, here and in the other popups: handleBackKey() sees
  // only the flag and the player only the panel. Changing one alone would let a back press go to a
  // hidden popup or pass over a visible one.
  isCoinShopOpen = true;
  animatePanel(CoinShop.get(), 1, 1);
}

void Button_Controllers::Close_CoinShop() {
  Popup_Open_Close_Sound();
  isCoinShopOpen = false;
  animatePanel(CoinShop.get(), 0, 0);
}

void Button_Controllers::Gun_Shop() {
  Popup_Open_Close_Sound();
  isGunShopOpen = true;
  // The shop shows the gun the player fights with.
  if (Component* shop = findComponentNamed(world(), "Selected_Gun")) {
    Value current;
    // The gun returned by the first call is the argument of the second. If the first call fails,
    // the selection stays as it was and the shop still opens.
    if (callOperation(*shop, "GetCurrentActiveGun", {}, current)) {
      Value ignored;
      callOperation(*shop, "_SelectedGunItem", {current}, ignored);
    }
  } else {
    Log::error("Button_Controllers: no Selected_Gun in the scene; the gun shop shows no selection");
  }
  // The button is locked while the shop is open and released again by Close_GunShop().
  setInteractable(GunShop_btn, false);
  animatePanel(GunShop.get(), 1, 1);
}

void Button_Controllers::Close_GunShop() {
  Popup_Open_Close_Sound();
  isGunShopOpen = false;
  setInteractable(GunShop_btn, true);
  animatePanel(GunShop.get(), 0, 0);
}

void Button_Controllers::OpenPlayerUpgrade() {
  Button_Click_Sound();
  isPlayerUpgradeOpen = true;
  // The upgrade panel locks the same button as the gun shop, so the shop can't be opened from that
  // button while upgrades are showing.
  setInteractable(GunShop_btn, false);
  animatePanel(PlayerUpgrade.get(), 1, 1);
}

void Button_Controllers::ClosePlayerUpgrade() {
  Button_Click_Sound();
  isPlayerUpgradeOpen = false;
  setInteractable(GunShop_btn, true);
  animatePanel(PlayerUpgrade.get(), 0, 0);
}

void Button_Controllers::OpenSelectLevel() {
  // An ad is shown only if one is already loaded; otherwise the selection opens without waiting.
  // This also applies when start() calls the method on return from a level.
  if (auto* ads = world().findObjectOfType<AdmobController>(); ads && ads->interstitialLoaded())
    ads->ShowInterstitial();
  Button_Click_Sound();
  isSelectLevelOpen = true;
  if (Level_Menu* map = Level_Menu::instance.get())
    map->Counters = 1;
  else
    Log::error("Button_Controllers: no Level_Menu in the scene; the purchase quantity is not reset");
  animatePanel(SelectLevel.get(), 1, 1);
  // Lowered once the selection is open, whichever way it was opened; left raised, it would make a
  // later start() open the selection again.
  if (DDOL* ctx = DDOL::Inst.get()) ctx->is_Return_For_Play_Next_Level = false;
}

void Button_Controllers::CloseSelectLevel() {
  Button_Click_Sound();
  isSelectLevelOpen = false;
  // Not quite zero: the map under it keeps a usable layout while hidden.
  animatePanel(SelectLevel.get(), 0.001f, 0);
}

void Button_Controllers::Open_Life_popup() {
  Popup_Open_Close_Sound();
  is_Life_popup_Open = true;
  animatePanel(Life_popup.get(), 1, 1);
}

void Button_Controllers::Close_Life_poppup() {
  Popup_Open_Close_Sound();
  is_Life_popup_Open = false;
  animatePanel(Life_popup.get(), 0, 0);
}

void Button_Controllers::Setting_Open() {
  Popup_Open_Close_Sound();
  isSettingOpen = true;
  animatePanel(Setting.get(), 1, 1);
}

void Button_Controllers::Setting_Close() {
  Popup_Open_Close_Sound();
  isSettingOpen = false;
  animatePanel(Setting.get(), 0, 0);
}

void Button_Controllers::RateOpen() {
  Popup_Open_Close_Sound();
  isRateOpen = true;
  animatePanel(RatePopup.get(), 1, 1);
}

void Button_Controllers::RateClose() {
  Popup_Open_Close_Sound();
  isRateOpen = false;
  animatePanel(RatePopup.get(), 0, 0);
}

void Button_Controllers::NewSingleLifePurchase_Open() {
  Button_Click_Sound();
  // Checked after the sound, so the press is heard even when lives remain and the popup stays
  // shut.
  if (prefs().getInt(keys::kLife) != 0) return;
  isSingleLifePurchase = true;
  animatePanel(NewLifeShop.get(), 1, 1);
}

void Button_Controllers::NewSingleLifePurchase_Close() {
  Button_Click_Sound();
  isSingleLifePurchase = false;
  animatePanel(NewLifeShop.get(), 0, 0);
}

void Button_Controllers::Exit_Yes() {
  Button_Click_Sound();
  // The application services are the preferred way out; without them the request goes to the
  // world.
  if (auto* app = world().service<AppServices>())
    app->quit();
  else
    world().requestQuit();
}

void Button_Controllers::Exit_No() {
  Button_Click_Sound();
  isExitOpen = false;
  animatePanel(Exit.get(), 0, 0);
}

// ---------------------------------------------------------------- switches and pages

void Button_Controllers::OnClk_Sound_Music_Options(std::string s) {
  // Played before the switch changes, so the click that turns the effects off starts while they
  // are still on. It also plays for an argument that is neither "M" nor "S", which then changes
  // nothing.
  playEffect(0);
  const char* key = s == "M" ? keys::kMusic : s == "S" ? keys::kSound : nullptr;
  if (!key) return;
  Sound_Manager* music = musicPlayer();
  AudioSource* source = music ? (s == "M" ? music->BGAudio : music->SFXAudio).get() : nullptr;
  // Only a stored 1 counts as on, the same test refreshLabels() uses, so any other value is
  // switched on by the first press.
  const bool nowOn = prefs().getInt(key) != 1;
  // Saved before the source is looked at, so the choice is kept even when there is no source to
  // mute.
  prefs().setInt(key, nowOn ? 1 : 0);
  if (source)
    source->mute = !nowOn;
  else
    Log::errorf("Button_Controllers: no audio source for the \"{}\" switch", key);
}

void Button_Controllers::openPage(const std::string& url) {
  // The single way out for all links of this menu. Without services the address is only logged.
  if (auto* app = world().service<AppServices>())
    app->openUrl(url);
  else
    Log::errorf("Button_Controllers: no application services to open {}", url);
}

void Button_Controllers::Like() {
  Button_Click_Sound();
  const auto* app = world().service<AppServices>();
  // Default settings stand in when there are no services; openPage() then finds none either, so
  // they only shape the logged address.
  const AppSettings settings = app ? app->settings() : AppSettings{};
  openPage(settings.storeUrl + "/store/apps/details?id=" + queryValue(settings.identifier));
}

void Button_Controllers::More() {
  Button_Click_Sound();
  const auto* app = world().service<AppServices>();
  const AppSettings settings = app ? app->settings() : AppSettings{};
  // The developer name is free text and needs the encoding: "Big Gun" is sent as Big%20Gun.
  openPage(settings.storeUrl + "/store/apps/developer?id=" + queryValue(settings.developerName));
}

void Button_Controllers::Privacy_Policy() {
  Button_Click_Sound();
  const auto* app = world().service<AppServices>();
  openPage(app ? app->settings().privacyPolicyUrl : AppSettings{}.privacyPolicyUrl);
}

void Button_Controllers::Button_Click_Sound() {
  playEffect(0);
}

void Button_Controllers::Popup_Open_Close_Sound() {
  playEffect(1);
}

void Button_Controllers::reflect(ClassBuilder<Button_Controllers>& c) {
  using B = Button_Controllers;
  // The two sound functions are static, so they are registered through the member wrappers
  // clickSound and popupSound under the static functions' names. Registered names are plain
  // strings: renaming a member leaves its string unchanged.
  c.staticRef("instance", &instance)
      .field("CoinShop", &B::CoinShop)
      .field("Exit", &B::Exit)
      .field("GunShop", &B::GunShop)
      .field("Setting", &B::Setting)
      .field("PlayerUpgrade", &B::PlayerUpgrade)
      .field("SelectLevel", &B::SelectLevel)
      .field("Life_popup", &B::Life_popup)
      .field("RatePopup", &B::RatePopup)
      .field("NewLifeShop", &B::NewLifeShop)
      .field("CoinText", &B::CoinText)
      .field("LifeText", &B::LifeText)
      .field("GunShop_btn", &B::GunShop_btn)
      .field("M_off", &B::M_off)
      .field("S_off", &B::S_off)
      .field("Bomb_Text", &B::Bomb_Text)
      .field("FAK_Text", &B::FAK_Text)
      .field("WatchVideoForLife", &B::WatchVideoForLife)
      .field("tbe", &B::tbe)
      .field("isExitOpen", &B::isExitOpen)
      .field("isRateOpen", &B::isRateOpen)
      .field("isCoinShopOpen", &B::isCoinShopOpen)
      .field("isGunShopOpen", &B::isGunShopOpen)
      .field("isSettingOpen", &B::isSettingOpen)
      .field("isPlayerUpgradeOpen", &B::isPlayerUpgradeOpen)
      .field("isSelectLevelOpen", &B::isSelectLevelOpen)
      .field("is_Life_popup_Open", &B::is_Life_popup_Open)
      .field("isSingleLifePurchase", &B::isSingleLifePurchase)
      .op("Start_Game", &B::Start_Game)
      .op("BuyLifeClick", &B::BuyLifeClick)
      .op("Watch_Video_For_Life", &B::Watch_Video_For_Life)
      .op("WatchComplete", &B::WatchComplete)
      .op("Coin_Shop", &B::Coin_Shop)
      .op("Close_CoinShop", &B::Close_CoinShop)
      .op("Gun_Shop", &B::Gun_Shop)
      .op("Close_GunShop", &B::Close_GunShop)
      .op("OpenPlayerUpgrade", &B::OpenPlayerUpgrade)
      .op("ClosePlayerUpgrade", &B::ClosePlayerUpgrade)
      .op("OpenSelectLevel", &B::OpenSelectLevel)
      .op("CloseSelectLevel", &B::CloseSelectLevel)
      .op("Open_Life_popup", &B::Open_Life_popup)
      .op("Close_Life_poppup", &B::Close_Life_poppup)
      .op("Setting_Open", &B::Setting_Open)
      .op("Setting_Close", &B::Setting_Close)
      .op("RateOpen", &B::RateOpen)
      .op("RateClose", &B::RateClose)
      .op("NewSingleLifePurchase_Open", &B::NewSingleLifePurchase_Open)
      .op("NewSingleLifePurchase_Close", &B::NewSingleLifePurchase_Close)
      .op("Exit_Yes", &B::Exit_Yes)
      .op("Exit_No", &B::Exit_No)
      .op("OnClk_Sound_Music_Options", &B::OnClk_Sound_Music_Options)
      .op("Like", &B::Like)
      .op("More", &B::More)
      .op("Privacy_Policy", &B::Privacy_Policy)
      .op("Button_Click_Sound", &B::clickSound)
      .op("Popup_Open_Close_Sound", &B::popupSound);
}

}  // namespace gf::game
