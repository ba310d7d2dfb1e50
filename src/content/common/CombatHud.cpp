/*
 * Connects the controls of the combat HUD to the components that answer them. It binds in two
 * directions: the player's gun panel and weapon switcher are handed pointers to their buttons and
 * labels, while the HUD controller's buttons are given click calls that name its methods. Controls
 * are mostly looked up by path through part(), which logs what it cannot find. The result popup
 * must already have its pause panel, since that panel's buttons are wired here as well.
 */
#include "content/common/CombatHud.h"

#include "game/flow/WinLostPopup.h"
#include "game/hud/Buttons_Controller.h"
#include "game/hud/GetActiveGun.h"
#include "game/player/AimingShowHide.h"
#include "game/tables/GameTables.h"
#include "game/weapons/ChangingGun.h"
#include "game/weapons/CountAmmo.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

#include <string>
#include <utility>

namespace gf::content {
namespace {

using gf::game::Buttons_Controller;
using gf::game::GetActiveGun;

// Gives null, after logging, both when the object is missing and when it lacks the component.
// Callers therefore test the result or store it in a field that may stay empty.
template <typename T>
T* part(gf::GameObject& root, const std::string& path) {
  gf::GameObject* g = root.find(path);
  T* c = g ? g->getComponent<T>() : nullptr;
  if (!c)
    gf::Log::errorf("the combat HUD has no {} at '{}/{}'; that control is left unbound", T::staticType().name,
                    root.path(), path);
  return c;
}

// The call is appended, so wiring one HUD twice would run the method twice per click. The method
// is named by a string, which the compiler cannot check: a method renamed in the target has to be
// renamed here, underscores included.
void call(gf::GameObject& hud, const std::string& path, gf::Component& target, const std::string& method,
          gf::ObjRef argument = {}) {
  if (auto* b = part<gf::Button>(hud, path))
    b->onClickCalls.push_back(gf::PersistentCall{&target, method, {}, std::move(argument)});
}

void bindGunPanel(GetActiveGun& panel, gf::GameObject& hud, FirstAidControl firstAid) {
  // Fire is the hold control (it feeds the virtual button "Fire", as the
  // mouse and the trigger do), and pause (and first aid, unless the level
  // gives it to this panel) belong to the HUD controller: those fields stay
  // empty so no control does two things.
  panel.ChangeGunButton = part<gf::Button>(hud, "ChangeGun");
  panel.ReloadButton = part<gf::Button>(hud, "Reload");
  panel.BombButton = part<gf::Button>(hud, "Grenade");
  panel.AIMButton = part<gf::Button>(hud, "Aim");
  panel.BombText = part<gf::Text>(hud, "Grenade/Count");
  // The counterpart of the test in bindHudController(). The two conditions must stay opposites, so
  // that one tap has one answer.
  if (firstAid == FirstAidControl::GunPanel) panel.HealthButton = part<gf::Button>(hud, "FirstAid");
}

// The shops quote their prices from the table that charges them.
void titleShops(gf::GameObject& hud) {
  const gf::game::Economy& table = gf::game::economy();
  for (const auto& [path, offer] : {std::pair{"GrenadeShop/Title", &table.hudGrenade},
                                    std::pair{"FirstAidShop/Title", &table.hudFirstAid}})
    if (auto* title = part<gf::Text>(hud, path))
      title->text = gf::game::fillIn(offer->title, "price", offer->price);
}

void bindHudController(Buttons_Controller& controller, gf::GameObject& hud, gf::game::WinLostPopup& popup,
                       FirstAidControl firstAid) {
  call(hud, "Bomb", controller, "____Bomb_Click");
  if (firstAid == FirstAidControl::HudController)
    call(hud, "FirstAid", controller, "____First_AID_Kit_Click");
  call(hud, "Pause", controller, "__________pause");
  call(hud, "GrenadeShop/Buy", controller, "___________Buy_Grande");
  // The close calls pass their shop's panel as the argument; the buy calls pass none.
  call(hud, "GrenadeShop/Close", controller, "____Close_Buy_G", hud.find("GrenadeShop"));
  call(hud, "FirstAidShop/Buy", controller, "___________Buy_First_AID");
  call(hud, "FirstAidShop/Close", controller, "____Close_Buy_F", hud.find("FirstAidShop"));

  // The pause panel comes last because the rest depends on it: returning early here leaves the
  // bomb, first aid, pause and shop calls above in place.
  gf::GameObject* pause = popup.pausePopup.get();
  if (!pause) {
    gf::Log::error("the result popup has no pause panel; the pause button shows nothing");
    return;
  }
  controller.Pause_Gameobject = pause;
  // Coins, Resume and Home are the names that pausePanel() in LevelUi.cpp gives these children. It
  // makes the two buttons without click calls, and they receive them here.
  controller.Coin2 = part<gf::Text>(*pause, "Coins");
  call(*pause, "Resume", controller, "pause____Resume");
  call(*pause, "Home", controller, "pause____HOME");
}

}  // namespace

// The steps do not depend on each other, so a player without a gun panel still gets its ammunition
// label, crosshair and shops.
void wireCombatHud(gf::GameObject& playerTemplate, gf::GameObject& combatHud, gf::game::WinLostPopup& popup,
                   FirstAidControl firstAid) {
  if (gf::GameObject* holder = playerTemplate.find("FirstPersonCharacter/WeaponHolder")) {
    if (auto* panel = holder->getComponent<GetActiveGun>())
      bindGunPanel(*panel, combatHud, firstAid);
    else
      gf::Log::error("the player's weapon holder has no GetActiveGun; the gun buttons do nothing");
  } else {
    gf::Log::error("the player has no FirstPersonCharacter/WeaponHolder; the gun buttons do nothing");
  }
  if (auto* switcher = playerTemplate.getComponent<gf::game::ChangingGun>())
    switcher->counterAmmo = part<gf::game::CountAmmo>(combatHud, "Ammo");
  else
    gf::Log::error("the player has no ChangingGun; the ammunition label stays empty");
  // The cross goes while aiming; the hit marker beside it keeps flashing.
  if (auto* aim = playerTemplate.getComponent<gf::game::AimingShowHide>())
    aim->Aiming = combatHud.find("Crosshair/Lines");
  titleShops(combatHud);
  // The controller is expected on the HUD's root object itself, not on a child.
  if (auto* controller = combatHud.getComponent<Buttons_Controller>())
    bindHudController(*controller, combatHud, popup, firstAid);
  else
    gf::Log::error(
        "the combat HUD has no Buttons_Controller; its shops, bomb, first aid and pause do nothing");
}

}  // namespace gf::content
