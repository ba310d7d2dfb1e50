#pragma once

#include "platform/app/CountdownTimerButton.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

#include <string>

namespace gf::game {

// The home scene's menu controller: the popups with their shared scale
// animation, the coin, life and stock labels, the lives (spent to start a
// level, bought with coins or earned by a video), the back key, the music and
// sound switches and the store and privacy links. Its two sound operations use
// nothing of the controller itself, so the gameplay scene (which has no menu)
// calls them too.
class Button_Controllers : public Component {
  GF_COMPONENT(Button_Controllers, Component)
 public:
  static inline Ref<Button_Controllers> instance;

  // The nine popup panels; a closed one is scaled to nothing.
  ObjRef CoinShop, Exit, GunShop, Setting, PlayerUpgrade, SelectLevel, Life_popup, RatePopup, NewLifeShop;
  Ref<Text> CoinText;
  Ref<Text> LifeText;
  Ref<Button> GunShop_btn;
  // Shown while music / sound is on.
  ObjRef M_off, S_off;
  Ref<Text> Bomb_Text;
  Ref<Text> FAK_Text;
  Ref<Button> WatchVideoForLife;
  // The life-restoring countdown button; enabled while lives are below the life limit.
  Ref<CountdownTimerButton> tbe;

  // Which popups are open, for the back key.
  bool isExitOpen = false;
  bool isRateOpen = false;
  bool isCoinShopOpen = false;
  bool isGunShopOpen = false;
  bool isSettingOpen = false;
  bool isPlayerUpgradeOpen = false;
  bool isSelectLevelOpen = false;
  bool is_Life_popup_Open = false;
  bool isSingleLifePurchase = false;

  void awake() override;
  // Starts the menu music (background clip 0) and reopens the level
  // selection when the player comes back from a level result.
  void start() override;
  void update() override;

  // Spends a life and asks the loading screen to load the level, or offers a
  // life for coins when none is left.
  void Start_Game();
  void BuyLifeClick();
  void Watch_Video_For_Life();
  void WatchComplete(bool complete);

  void Coin_Shop();
  void Close_CoinShop();
  void Gun_Shop();
  void Close_GunShop();
  void OpenPlayerUpgrade();
  void ClosePlayerUpgrade();
  void OpenSelectLevel();
  void CloseSelectLevel();
  void Open_Life_popup();
  void Close_Life_poppup();
  void Setting_Open();
  void Setting_Close();
  void RateOpen();
  void RateClose();
  void NewSingleLifePurchase_Open();
  void NewSingleLifePurchase_Close();
  void Exit_Yes();
  void Exit_No();

  // "M" toggles the music, "S" the sound effects.
  void OnClk_Sound_Music_Options(std::string s);

  void Like();
  void More();
  void Privacy_Policy();

  // Sound effect 0 and 1 of the music player, wherever it is.
  static void Button_Click_Sound();
  static void Popup_Open_Close_Sound();

  static void reflect(ClassBuilder<Button_Controllers>& c);

 private:
  void clickSound() { Button_Click_Sound(); }
  void popupSound() { Popup_Open_Close_Sound(); }
  void refreshLabels();
  void handleBackKey();
  void openPage(const std::string& url);
};

}  // namespace gf::game
