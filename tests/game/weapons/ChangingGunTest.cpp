/*
 * Checks how ChangingGun moves the player from one weapon to another. The fixture fills the
 * switcher's entry list, runs a first frame so that it picks the weapon in hand, and then asks for
 * others through held buttons or ChangeGunManually. A request sets changeAnimation and
 * NextAnimator and moves the ammo label at once, while the objects are exchanged and the active
 * gun link is called only once the old gun's Hide animation has played far enough. The tests
 * follow that path frame by frame, then cover refused requests, switches that cannot finish, and
 * copying and resetting an entry.
 */
#include "game/weapons/ChangingGun.h"

#include "game/player/ArmsWorld.h"
#include "game/weapons/ActiveGunLink.h"
#include "game/weapons/CountAmmo.h"
#include "game/weapons/GunControlBehavior.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace gf::game {
namespace {

using B = PlayerBehavior;

// The player's weapons as the switcher's list holds them: the pistol,
// rifle and shotgun on "1" to "3", and two more placed eighth ("8") and
// ninth ("9"). Only the one in hand is shown at the start.
class SwitchTest : public testing::ArmsWorld {
 protected:
  // Replaces the process-wide active gun link with a recorder and keeps the former link for the
  // destructor. The lambda captures its own copy of the shared pointer, so the vector outlives the
  // fixture's member if the link is still held elsewhere.
  SwitchTest() {
    label = world.createObject("AmmoLabel").addComponent<CountAmmo>();
    previousLink =
        setActiveGunLink([told = told](gf::World&, GunControlBehavior* gun) { told->push_back(gun); });
  }
  // Puts the former link back before the members go, so that no later test calls this test's
  // recorder.
  ~SwitchTest() override { setActiveGunLink(std::move(previousLink)); }

  // Builds the weapons and the switcher and runs the first frame.
  void begin(int inHand = 0, bool firstCanHide = true) {
    // The three arrays run in parallel: index i gives the name, the button and the list place of
    // guns[i]. The index in guns and the place in EntAnimList therefore differ from the fourth
    // weapon on, as guns[3] sits in EntAnimList[7].
    const char* names[] = {"Glock", "AKM", "M870", "MP5K", "Spare"};
    const char* buttons[] = {"1", "2", "3", "8", "9"};
    const int places[] = {0, 1, 2, 7, 8};
    switcher = player->addComponent<ChangingGun>();
    switcher->counterAmmo = label;
    for (int i = 0; i < 5; ++i) {
      // Only the first weapon can be built without a way to hide, which is what firstCanHide =
      // false asks for.
      guns.push_back(gunModel(names[i], i != 0 || firstCanHide));
      guns.back().object->addComponent<GunControlBehavior>();
      guns.back().object->setActive(i == inHand);
      // Places 3 to 6 are left as the component made them, so the switcher also has to cope with
      // unfilled entries between filled ones.
      ChangingGun::BlockAnimation& e = switcher->EntAnimList[static_cast<size_t>(places[i])];
      e.animationName = names[i];
      e.currentAnimator = i == inHand;
      e.animatorObject = guns.back().animator;
      e.buttonName = buttons[i];
      e.gameObjForAnimator = guns.back().object;
      e.scriptAnimators = guns.back().control;
    }
    // The list must be complete before this frame, as the switcher chooses its starting weapon
    // from it here.
    frames(1);
  }

  // Frames until the switch is done, at most `limit`; how many it took.
  int untilSwapped(int limit = 100) {
    // Counts from 1, so a switch that ends in the first frame run here returns 1. The result -1
    // means that changeAnimation was still set after the last frame.
    for (int i = 1; i <= limit; ++i) {
      frames(1);
      if (!switcher->changeAnimation) return i;
    }
    return -1;
  }

  // NextAnimator counts only while changeAnimation is set, so an idle switcher reads as the empty
  // string whatever the entry still holds.
  std::string requested() const { return switcher->changeAnimation ? switcher->NextAnimator.buttonName : ""; }

  CountAmmo* label = nullptr;
  ChangingGun* switcher = nullptr;
  std::vector<Gun> guns;
  std::shared_ptr<std::vector<GunControlBehavior*>> told =
      std::make_shared<std::vector<GunControlBehavior*>>();
  ActiveGunChanged previousLink;
};

TEST_F(SwitchTest, TheMarkedWeaponIsTakenInHandAtTheStart) {
  begin(2);
  EXPECT_EQ(switcher->CurrentAnimator.buttonName, "3");
  EXPECT_TRUE(guns[2].object->activeSelf());
  EXPECT_EQ(label->Ammo.get(), guns[2].ammo);
}

TEST_F(SwitchTest, WithNoWeaponMarkedTheFirstShownIsTakenAndTheGapReported) {
  switcher = player->addComponent<ChangingGun>();
  switcher->counterAmmo = label;
  Gun rifle = gunModel("AKM");
  Gun pistol = gunModel("Glock");
  // Entry 0 is hidden and entry 1 is shown, so a choice by list order alone would give "1" instead
  // of "2".
  pistol.object->setActive(false);
  switcher->EntAnimList[0] = {"HandsGun", false, pistol.animator, "1", pistol.object, pistol.control};
  switcher->EntAnimList[1] = {"AKM", false, rifle.animator, "2", rifle.object, rifle.control};
  frames(1);
  EXPECT_EQ(gf::Log::count("ChangingGun on 'Player': no EntAnimList entry is marked currentAnimator"), 1);
  EXPECT_EQ(switcher->CurrentAnimator.buttonName, "2");
  EXPECT_EQ(label->Ammo.get(), rifle.ammo);
}

TEST_F(SwitchTest, ASwitchPutsTheGunAwayAndSwapsAtEightyPercentOfHide) {
  begin();
  // The button stays held for the rest of the test, which the last check relies on.
  input.hold("2");
  frames(1);
  EXPECT_EQ(requested(), "2");
  EXPECT_EQ(label->Ammo.get(), guns[1].ammo) << "the label switches at the request";
  EXPECT_EQ(listener->NextBehavior, B::Hide);
  frames(2);
  EXPECT_EQ(playing(guns[0]), "Hide");
  EXPECT_EQ(listener->CurrentBehavior, B::Hide);
  EXPECT_TRUE(told->empty());

  // Two frames have run since the request was seen, and Hide may have used up a few of its 16
  // frames in them. The count left is therefore given as a range.
  const int more = untilSwapped();
  // Hide lasts 0.4 s: 80 % of it is 16 frames after it began.
  EXPECT_GE(more, 13);
  EXPECT_LE(more, 16);
  EXPECT_FALSE(guns[0].object->activeSelf());
  EXPECT_TRUE(guns[1].object->activeSelf());
  EXPECT_EQ(switcher->CurrentAnimator.buttonName, "2");
  EXPECT_EQ(switcher->CurrentAnimator.gameObjForAnimator.get(), guns[1].object);
  // One entry shows that the link was called once for the whole switch, with the component of the
  // new gun and not of the old one.
  ASSERT_EQ(told->size(), 1u);
  EXPECT_EQ(told->front(), guns[1].object->getComponent<GunControlBehavior>());
  EXPECT_EQ(listener->CurrentBehavior, B::Get);
  EXPECT_EQ(listener->NextBehavior, B::Idle);
  EXPECT_EQ(listener->Ammo.get(), guns[1].ammo);

  // "2" is still held, so these frames would start a new switch if the weapon in hand were not
  // refused.
  frames(5);
  EXPECT_FALSE(switcher->changeAnimation) << "the held digit names the weapon now in hand";
}

// ---- which requests are taken

struct RequestCase {
  const char* name;
  // An index into guns, used for begin and for finding the ammo the label should still show.
  int inHand;
  std::vector<std::string> calls;  // ChangeGunManually, in order
  std::vector<std::string> held;   // digit buttons held for one frame
  std::set<std::string> locked;
  int health;
  float bodyHealth;
  std::string taken;  // the request in progress after the frame; empty for none
};

class SwitchRequests : public SwitchTest, public ::testing::WithParamInterface<RequestCase> {};

TEST_P(SwitchRequests, AreTakenOrRefused) {
  const RequestCase& c = GetParam();
  // Both health values are set before begin, so a dead player is dead from the switcher's first
  // frame.
  health->health = c.health;
  healthManager->health = c.bodyHealth;
  begin(c.inHand);
  switcher->lockedButtonNames = c.locked;
  // The calls come before the frame that reads the buttons. In the row InProgress the call "2" is
  // taken, and then both the call "3" and the held "3" meet a switch already under way.
  for (const std::string& call : c.calls) switcher->ChangeGunManually(call);
  for (const std::string& button : c.held) input.hold(button);
  frames(1);
  EXPECT_EQ(requested(), c.taken);
  // A refused request must leave the label alone too, since a taken one changes it at once.
  if (c.taken.empty()) {
    EXPECT_EQ(label->Ammo.get(), guns[static_cast<size_t>(c.inHand)].ammo);
  }
}

// Rows with both calls and held buttons test the two ways in together. EarlierDigitWins lists "3"
// before "1" and still expects "1", so the order of the digits decides and not the order of
// pressing. EighthEntry and NinthEntry mark the edge of what can be asked for: "8" is taken, "9"
// is refused by either way. The lambda turns each name into part of the test's name, so names must
// be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Table, SwitchRequests,
    ::testing::Values(RequestCase{"Rifle", 0, {"2"}, {}, {}, 100, 100, "2"},
                      RequestCase{"AlreadyInHand", 0, {"1"}, {"1"}, {}, 100, 100, ""},
                      RequestCase{"InProgress", 0, {"2", "3"}, {"3"}, {}, 100, 100, "2"},
                      RequestCase{"EarlierDigitWins", 1, {}, {"3", "1"}, {}, 100, 100, "1"},
                      RequestCase{"EighthEntry", 0, {}, {"8"}, {}, 100, 100, "8"},
                      RequestCase{"NinthEntry", 0, {"9"}, {"9"}, {}, 100, 100, ""},
                      RequestCase{"Locked", 0, {"2"}, {"2"}, {"2"}, 100, 100, ""},
                      RequestCase{"LockedOtherTaken", 0, {}, {"2", "3"}, {"2"}, 100, 100, "3"},
                      RequestCase{"NoSuchButton", 0, {"7", ""}, {"7"}, {}, 100, 100, ""},
                      RequestCase{"DeadByHealth", 0, {"2"}, {"3"}, {}, 0, 100, ""},
                      RequestCase{"DeadByBody", 0, {"2"}, {"3"}, {}, 100, 0, ""}),
    [](const ::testing::TestParamInfo<RequestCase>& info) { return info.param.name; });

TEST_F(SwitchTest, WithoutAHideStateASwitchNeverCompletesAndBlocksTheNext) {
  // The gun in hand gets no Hide state, so the point in Hide at which the objects are exchanged is
  // never reached.
  begin(0, false);
  switcher->ChangeGunManually("2");
  EXPECT_EQ(untilSwapped(), -1);
  EXPECT_TRUE(guns[0].object->activeSelf());
  EXPECT_FALSE(guns[1].object->activeSelf());
  // The unfinished request for "2" still holds changeAnimation, so "3" is turned away.
  switcher->ChangeGunManually("3");
  EXPECT_EQ(requested(), "2");
}

TEST_F(SwitchTest, APlayerWhoDiesDuringASwitchKeepsTheOldGun) {
  begin();
  switcher->ChangeGunManually("2");
  frames(4);
  // Makes sure that death falls after Hide has begun and before the exchange, or the checks below
  // would prove nothing.
  ASSERT_EQ(playing(guns[0]), "Hide");
  healthManager->health = 0;
  // Far more frames than a switch needs for a living player, so the old gun stays because of the
  // death and not for lack of time.
  frames(40);
  EXPECT_TRUE(switcher->changeAnimation);
  EXPECT_TRUE(guns[0].object->activeSelf());
  EXPECT_FALSE(guns[1].object->activeSelf());
  EXPECT_TRUE(told->empty());
}

TEST_F(SwitchTest, EntriesCopyAndResetEveryField) {
  begin();
  ChangingGun::BlockAnimation copy;
  copy.CopyValues(switcher->EntAnimList[1]);
  EXPECT_EQ(copy.animationName, "AKM");
  EXPECT_EQ(copy.buttonName, "2");
  EXPECT_EQ(copy.animatorObject.get(), guns[1].animator);
  EXPECT_EQ(copy.gameObjForAnimator.get(), guns[1].object);
  EXPECT_EQ(copy.scriptAnimators.get(), guns[1].control);
  // Entry 1 was not the weapon in hand, so the copied flag is false. It is set here so that the
  // reset has something to clear.
  copy.currentAnimator = true;
  copy.ResetAllValues();
  EXPECT_TRUE(copy.animationName.empty() && copy.buttonName.empty());
  EXPECT_FALSE(copy.currentAnimator || copy.animatorObject || copy.gameObjForAnimator ||
               copy.scriptAnimators);
}

}  // namespace
}  // namespace gf::game
