#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <set>
#include <string>
#include <vector>

namespace gf {
class Text;
}

namespace gf::game {

struct Offer;

// The gameplay scene's on-screen controls that are not tied to the gun in
// hand: cycling the usable guns, the hand grenade, first aid, pause (with
// home and resume) and two small shops for one grenade or one kit. Stocks
// and coins are read from the profile when used; the labels follow every
// frame.
class Buttons_Controller : public gf::Component {
  GF_COMPONENT(Buttons_Controller, gf::Component)
 public:
  static inline gf::Ref<Buttons_Controller> instance;

  gf::ObjRef Player;
  gf::ObjRef Player_Prefab;
  std::vector<gf::ObjRef> Guns;
  gf::ObjRef Glock;
  gf::ObjRef M870;
  gf::ObjRef MP5K;
  gf::ObjRef AKM;
  int Gun_counter = 0;
  std::vector<gf::ObjRef> Usable_Gun_List;
  gf::ObjRef Pause_Gameobject;
  gf::Ref<gf::Text> FAK;
  gf::Ref<gf::Text> F_AID_Txt;
  gf::Ref<gf::Text> BOMB;
  gf::Ref<gf::Text> BombTxt;
  gf::Ref<gf::Text> Coin1;
  gf::Ref<gf::Text> Coin2;
  gf::ObjRef CurrentWeapon;
  gf::ObjRef Granade_Shop;
  gf::ObjRef F_aid_Shop;
  gf::ObjRef Warning_G;
  gf::ObjRef Warning_F;

  void awake() override;
  void start() override;
  void update() override;

  // Finds the player and builds the usable gun list; also run by the level
  // starter once it has placed the player.
  void SetUp();
  void ____Fire_Click();
  void ____Reload_Click();
  void ____Change_Gun_Click();
  void ____Bomb_Click();
  void ___________Buy_Grande();
  void ___________Buy_First_AID();
  void ____Close_Buy_G(gf::ObjRef shop);
  void ____Close_Buy_F(gf::ObjRef shop);
  void ____First_AID_Kit_Click();
  void __________pause();
  void pause____HOME();
  void pause____Resume();
  gf::Routine Warning_TexT(gf::ObjRef _text);
  gf::Routine blinkHealth();

  static void reflect(gf::ClassBuilder<Buttons_Controller>& c);

 private:
  // The player has died: the bomb, first aid and gun change do nothing.
  bool playerDown() const;
  void collectGuns();
  void selectUsableGun(int k);
  void buy(const Offer& offer, const char* stockKey, const gf::ObjRef& warning);
  void openShop(const gf::ObjRef& shop, const char* what);
};

}  // namespace gf::game
