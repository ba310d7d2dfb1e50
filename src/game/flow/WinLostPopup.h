#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <string>

namespace gf {
class Text;
}

namespace gf::game {

struct Offer;

// The gameplay scene's popup host: win and loss panels for levels against
// behaviour-driven enemies, the win reward, the bomb and first-aid shops
// (which freeze game time while open), the pause panel and the music and
// sound switches.
class WinLostPopup : public gf::Component {
  GF_COMPONENT(WinLostPopup, gf::Component)
 public:
  gf::ObjRef winObj;
  gf::ObjRef lostObj;
  gf::ObjRef pausePopup;
  int TotalKilledEnamy = 0;
  int TotalEnamyInLevel = 0;
  gf::Ref<gf::Text> targetText;
  gf::Ref<gf::Text> LevelText_Failed;
  gf::ObjRef M_off;
  gf::ObjRef S_off;
  gf::ObjRef CoinPopup;
  gf::ObjRef BombPopup;
  gf::ObjRef healthPopup;
  bool isShowing = false;
  bool once = false;

  void update() override;
  void onDisable() override;
  void onDestroy() override;

  void WinCall();
  gf::Routine OnWin();
  void OnLost();
  void OnClk_Sound_Music_Options(std::string s);
  void HomeClick();
  void NextClick();
  void TryAgainClick();
  void OpenCoinShop();
  void CloseCoinShop();
  void OpenBombPopup();
  void CloseBombPopup();
  void OpenHealthPopup();
  void CloseHealthPopup();
  void BuyBombClick();
  void BuyHealthClick();

  // The second spawner holds the win while it is still releasing counted
  // enemies: killing every enemy out so far during a pause between
  // releases is not the level won.
  void setReleasing(bool releasing) { releasing_ = releasing; }
  bool releasing() const { return releasing_; }
  // A win routine is waiting out its delay; asks meanwhile start no other.
  bool winPending() const { return winPending_; }

  static void reflect(gf::ClassBuilder<WinLostPopup>& c);

 private:
  void requestAdOnce();
  void freezeTime(bool frozen);
  // Pays for one purchase of `offer`, or opens the coin shop when the coins
  // fall short; true when bought.
  bool buy(const Offer& offer, const char* stockKey);
  bool frozeTime_ = false;
  bool winPending_ = false;
  bool releasing_ = false;
};

}  // namespace gf::game
