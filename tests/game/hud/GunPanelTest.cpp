/*
 * Drives the gun panel, GetActiveGun, through its click methods and its wired buttons, and checks
 * what it asks of the weapon switcher, the guns, the popup and the profile. The order of set-up
 * matters: profile keys and button names go in before the first frame, which reads the owned
 * slots, and button and label fields go in before one second has passed, when the panel takes the
 * shown gun and wires them. After that a click is read back through lastGunRequest(), the profile
 * counts, the arms' triggers and the log.
 */
#include "HudWorld.h"
#include "game/weapons/ActiveGunLink.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

#include <set>
#include <string>
#include <vector>

namespace gf::game {
namespace {

using testing::HudWorld;

class GunPanel : public HudWorld {
 protected:
  gf::Button* button(const std::string& name) { return world.createObject(name).addComponent<gf::Button>(); }
  gf::Text* label(const std::string& name) { return world.createObject(name).addComponent<gf::Text>(); }
};

// A slot is owned when its stored text reads as true, here in three spellings, so "True", "true"
// and "TRUE" give 0, 3 and 5. Slot 4 has no key and slot 2 holds "maybe"; both count as locked,
// and the second is also logged.
TEST_F(GunPanel, StartTakesTheOwnedSlotsAndLocksTheButtonNamesOfTheOthers) {
  prefs().setString("IsBought0", "True");
  prefs().setString("IsBought1", "False");
  prefs().setString("IsBought2", "maybe");
  prefs().setString("IsBought3", "true");
  prefs().setString("IsBought5", "TRUE");
  panel->gunButtonNames[5] = "6";
  frames(1);
  EXPECT_EQ(panel->unlockedGunIndex, (std::vector<int>{0, 3, 5}));
  EXPECT_EQ(switcher->lockedButtonNames, (std::set<std::string>{"1", "2", "4"}));
  EXPECT_EQ(gf::Log::count("the stored \"IsBought2\" is not a flag"), 1);
  EXPECT_EQ(panel->PlayerBehaviorListener.get(), listener);
  EXPECT_EQ(panel->ChangingGun.get(), switcher);
}

// Clicks: 'c' the gun change, 'b' the grenade button.
struct SwitchCase {
  const char* name;
  std::vector<int> owned;
  const char* clicks;
  std::vector<std::string> requests;
};

TEST_F(GunPanel, TheGunAndGrenadeButtonsAskTheSwitcherForOwnedSlotsInTurn) {
  const SwitchCase cases[] = {
      {"owned slots 0 and 3: 3, then back to 0", {0, 3}, "ccc", {"3", "0", "3"}},
      {"grenade taken and put away: the held slot again", {0, 3}, "cbb", {"3", "5", "3"}},
      {"only the pistol: every change asks for it", {0}, "cbc", {"0", "5", "0"}},
      {"slot 5 answers to the scene's own button name", {0, 5}, "cc", {"6", "0"}},
  };
  for (const SwitchCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets a new panel, because the owned slots are read when a panel starts. It also
    // begins the cycle at index 0 again.
    GetActiveGun* fresh = world.createObject("Holder").addComponent<GetActiveGun>();
    for (int s = 0; s < 6; ++s) prefs().deleteKey("IsBought" + std::to_string(s));
    for (int s : c.owned) prefs().setString("IsBought" + std::to_string(s), "True");
    prefs().setInt("BOMB_POWER", 3);
    fresh->gunButtonNames[5] = "6";
    frames(1);
    std::vector<std::string> asked;
    for (const char* click = c.clicks; *click; ++click) {
      if (*click == 'c')
        fresh->_chChnageGunClick();
      else
        fresh->_chBombClick();
      // With slots 0 and 5 owned, the first change moves to index 1, slot 5, whose button name is
      // "6"; the second wraps round to slot 0. The grenade button asks for "5" whatever slot 5 is
      // called.
      asked.push_back(fresh->lastGunRequest());
    }
    EXPECT_EQ(asked, c.requests);
  }
}

// The selected flag is raised although the stock is 0, so the second grenade click counts as
// putting the grenade away and the last request is still slot 3.
TEST_F(GunPanel, NoGrenadesOpenTheShopAndTheNextGrenadeClickGoesBack) {
  own({0, 3});
  prefs().setInt("BOMB_POWER", 0);
  frames(1);
  panel->_chChnageGunClick();
  panel->_chBombClick();
  EXPECT_TRUE(popup->BombPopup->activeSelf());
  EXPECT_EQ(world.time().timeScale, 0);
  EXPECT_EQ(panel->lastGunRequest(), "3") << "the grenade hands were not asked for";
  EXPECT_TRUE(panel->isBombSelected) << "raised before the stock test";
  popup->CloseBombPopup();
  panel->_chBombClick();
  EXPECT_FALSE(panel->isBombSelected);
  EXPECT_EQ(panel->lastGunRequest(), "3");
}

// Slots 0 and 3 are owned, so an ordinary change from index 0 would ask for "3". With the grenade
// hands as the active gun the change asks for the held slot, "0", instead.
TEST_F(GunPanel, TheGunChangeWithTheGrenadeHandsPutsThemAway) {
  own({0, 3});
  prefs().setInt("BOMB_POWER", 1);
  const Gun hands = addGun("Hands_Grenade", true);
  startLevel();
  ASSERT_EQ(panel->ActiveGun.get(), hands.behavior);
  panel->_chBombClick();
  EXPECT_EQ(panel->lastGunRequest(), "5");
  panel->_chChnageGunClick();
  EXPECT_EQ(panel->lastGunRequest(), "0");
  EXPECT_EQ(panel->CurrentGunIndex, 0) << "the cycle did not move on";
}

TEST_F(GunPanel, OneSecondInItTakesTheShownGunAndWiresEachButtonOnce) {
  // The hidden gun comes first under the holder, so taking the first child instead of the shown
  // one would fail.
  addGun("M870", false);
  const Gun glock = addGun("Glock", true);
  own({0});
  prefs().setInt("BOMB_POWER", 4);
  prefs().setInt("FIRST_AID_KIT", 2);
  panel->FireButton = button("Fire");
  panel->ReloadButton = button("Reload");
  panel->BombText = label("Bombs");
  panel->HealthText = label("Kits");
  frames(1);
  // One frame and 54 more make about 0.92 s; the 12 frames added below bring it to about 1.12 s,
  // past the second.
  seconds(0.9f);
  EXPECT_FALSE(panel->ActiveGun);
  EXPECT_EQ(panel->FireButton->listenerCount(), 0u);
  EXPECT_EQ(panel->BombText->text, "");
  seconds(0.2f);
  EXPECT_EQ(panel->ActiveGun.get(), glock.behavior);
  EXPECT_EQ(panel->FireButton->listenerCount(), 1u);
  EXPECT_EQ(panel->ReloadButton->listenerCount(), 1u);
  EXPECT_EQ(panel->BombText->text, "4");
  EXPECT_EQ(panel->HealthText->text, "2");
  EXPECT_EQ(gf::Log::count("GetActiveGun"), 0) << "buttons the scene routes elsewhere are no fault";
  seconds(2);
  EXPECT_EQ(panel->FireButton->listenerCount(), 1u) << "wired once only";

  decide(glock, PlayerBehavior::Shot);
  panel->FireButton->invokeClick();
  EXPECT_EQ(glock.ammo->bulletCount, 99);
  panel->ReloadButton->invokeClick();
  EXPECT_TRUE(glock.arms->getBool("Recharge"));
}

struct FireCase {
  const char* name;
  PlayerBehavior decision;
  const char* gun;
  int grenades;
  int bulletsTaken;
  int grenadesLeft;
  // The exact set of arms triggers left standing; a plain shot sets none of them.
  std::set<std::string> triggers;
};

TEST_F(GunPanel, TheFireButtonActsOnTheListenersDecision) {
  const FireCase cases[] = {
      {"a shot fires the gun", PlayerBehavior::Shot, "Glock", 2, 1, 2, {}},
      {"an aimed shot fires the gun", PlayerBehavior::AimingShot, "Glock", 2, 1, 2, {}},
      {"an empty gun with a spare magazine reloads",
       PlayerBehavior::Recharge,
       "Glock",
       2,
       0,
       2,
       {"Recharge"}},
      {"nothing to fire or load", PlayerBehavior::None, "Glock", 2, 0, 2, {}},
      {"the grenade hands throw one grenade", PlayerBehavior::Shot, "Hands_Grenade", 2, 0, 1, {"Throw"}},
      {"the grenade hands without grenades do nothing", PlayerBehavior::Shot, "Hands_Grenade", 0, 0, 0, {}},
  };
  for (const FireCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Walks a copy of the child list, since destroying guns may change the holder's own. Only the
    // gun of this case may remain for GetGun() to find.
    for (gf::GameObject* old : std::vector<gf::GameObject*>(holder->children())) world.destroy(old);
    const Gun gun = addGun(c.gun, true);
    prefs().setInt("BOMB_POWER", c.grenades);
    frames(1);
    panel->ActiveGun = panel->GetGun();
    ASSERT_EQ(panel->ActiveGun.get(), gun.behavior);
    decide(gun, c.decision);
    // Read after decide(), which empties the gun for a reload, so the 0 bullets taken there are
    // measured from 0.
    const int bullets = gun.ammo->bulletCount;
    gf::Log::clear();
    panel->_chCalled();
    EXPECT_EQ(bullets - gun.ammo->bulletCount, c.bulletsTaken);
    EXPECT_EQ(prefs().getInt("BOMB_POWER"), c.grenadesLeft);
    std::set<std::string> set;
    for (const char* t : {"Shot", "AimingShot", "Recharge", "Throw"})
      if (gun.arms->getBool(t)) set.insert(t);
    EXPECT_EQ(set, c.triggers);
    // The log follows the decision, not the outcome: grenade hands with 0 grenades log the click
    // and throw nothing.
    const bool shot = c.decision == PlayerBehavior::Shot || c.decision == PlayerBehavior::AimingShot;
    EXPECT_EQ(gf::Log::count("player click on fire...."), shot ? 1 : 0);
    EXPECT_EQ(gf::Log::count("bullets are empty in Gun....Reload called"),
              c.decision == PlayerBehavior::Recharge ? 1 : 0);
  }
}

TEST_F(GunPanel, TwoAimTapsLeaveTheActionAtNone) {
  frames(1);
  panel->_chAimClick();
  EXPECT_EQ(listener->PlayerAction, PlayerBehavior::Aiming);
  panel->_chAimClick();
  EXPECT_EQ(listener->PlayerAction, PlayerBehavior::None);
  EXPECT_EQ(gf::Log::count("_switch ::: True"), 1);
  EXPECT_EQ(gf::Log::count("_switch ::: False"), 1);
}

// The keys stop with the player's death; the on-screen buttons must too, or
// RELOAD refills a dead player's gun and FIRST AID raises them.
TEST_F(GunPanel, ADeadPlayersTapsDoNothingButPause) {
  const Gun glock = addGun("Glock", true);
  addGun("Hands_Grenade", false);
  own({0, 1});
  // Guns, grenades and kits are in stock, so only the death can explain that a tap does nothing.
  prefs().setInt("BOMB_POWER", 3);
  prefs().setInt("FIRST_AID_KIT", 2);
  panel->ChangeGunButton = button("ChangeGun");
  panel->ReloadButton = button("Reload");
  panel->BombButton = button("Grenade");
  panel->HealthButton = button("FirstAid");
  panel->AIMButton = button("Aim");
  panel->PauseOpenButton = button("Pause");
  panel->PauseCloseButton = button("Resume");
  // The buttons are wired while the player is alive, so the death has to be noticed at the click.
  startLevel();
  body->ApplyDamage(1000);
  ASSERT_FALSE(listener->alive());

  for (gf::Button* b : {panel->ChangeGunButton.get(), panel->ReloadButton.get(), panel->BombButton.get(),
                        panel->HealthButton.get(), panel->AIMButton.get()})
    b->invokeClick();
  EXPECT_FALSE(glock.arms->getBool("Recharge"));
  EXPECT_EQ(panel->lastGunRequest(), "") << "no gun asked for";
  EXPECT_FALSE(panel->isBombSelected);
  EXPECT_EQ(prefs().getInt("FIRST_AID_KIT"), 2);
  EXPECT_TRUE(body->IsDead());
  EXPECT_FALSE(panel->_switch);
  EXPECT_EQ(listener->PlayerAction, PlayerBehavior::None);

  panel->PauseOpenButton->invokeClick();
  EXPECT_EQ(world.time().timeScale, 0);
  panel->PauseCloseButton->invokeClick();
  EXPECT_EQ(world.time().timeScale, 1);
}

TEST_F(GunPanel, PauseStopsTheGameAndCloseRestartsIt) {
  frames(1);
  panel->_ChPauseClick();
  EXPECT_TRUE(popup->pausePopup->activeSelf());
  EXPECT_EQ(world.time().timeScale, 0);
  panel->_ChPauseClose();
  EXPECT_FALSE(popup->pausePopup->activeSelf());
  EXPECT_EQ(world.time().timeScale, 1);
}

TEST_F(GunPanel, NoKitsOpenTheFirstAidShop) {
  prefs().setInt("FIRST_AID_KIT", 0);
  body->health = 40;
  frames(1);
  panel->_chHealthClick();
  EXPECT_TRUE(popup->healthPopup->activeSelf());
  EXPECT_EQ(world.time().timeScale, 0);
  EXPECT_FLOAT_EQ(body->health, 40);
}

TEST_F(GunPanel, AFinishedSwitchHandsTheNewGunToThePanel) {
  const Gun glock = addGun("Glock", true);
  const Gun shotgun = addGun("M870", false);
  startLevel();
  ASSERT_EQ(panel->ActiveGun.get(), glock.behavior);
  // The shotgun is still hidden and the Glock still shown, so the panel has to take the gun it is
  // told and not look for the shown one.
  tellActiveGun(world, shotgun.behavior);
  EXPECT_EQ(panel->ActiveGun.get(), shotgun.behavior);
}

}  // namespace
}  // namespace gf::game
