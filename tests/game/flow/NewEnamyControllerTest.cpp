/*
 * Drives the spawner through simulated time in a small built scene and watches what it releases.
 * The fixture stores level 2, fills in the enemy templates, points and counts table, and only then
 * switches the spawner on; a test then runs the world and compares the popup's enemy total and its
 * releasing flag with the clones present. Several tests change the table, the stored level or the
 * spawner itself partway, to pin down when each of these is read.
 */
#include "game/flow/NewEnamyController.h"

#include "FlowWorld.h"
#include "game/flow/WinLostPopup.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using gf::game::NewEnamyController;
using gf::game::WinLostPopup;

struct SecondSpawner : ::testing::Test {
  FlowWorld fw;
  gf::World& w = fw.world();
  WinLostPopup* popup = nullptr;
  gf::GameObject* player = nullptr;

  // Four kinds of enemy, three spawn points, two start points; the counts
  // table has rows for levels 0 to 2.
  NewEnamyController& build(std::vector<int> countsAtLevel2) {
    gf::Random::seed(3);
    gf::prefs().setInt("Level", 2);
    popup = w.createObject("Popup").addComponent<WinLostPopup>();
    player = &w.createObject("Player");
    player->setActive(false);
    auto& host = w.createObject("Spawner");
    // Off while its lists are filled, so the component does not start with empty ones; the switch
    // at the end of this method sets it going.
    host.setActive(false);
    auto* c = host.addComponent<NewEnamyController>();
    for (int k = 0; k < 4; ++k) c->Enamys.push_back(&w.createTemplate("Kind" + std::to_string(k)));
    for (int p = 0; p < 3; ++p) {
      auto& point = w.createObject("EnemyPoint" + std::to_string(p));
      point.transform().setPosition({10.f * p, 0, 5});
      c->EnamysPosition.push_back(&point);
    }
    for (int p = 0; p < 2; ++p) {
      auto& point = w.createObject("PlayerPoint" + std::to_string(p));
      point.transform().setPosition({-3, 0, 7.f * (p + 1)});
      c->PlayerPosition.push_back(&point);
    }
    c->player = player;
    // Rows 0 and 1 hold 9 of each kind, so a release from the wrong row shows up as a total far
    // above the expected one.
    c->enamyCounter = {{{9, 9, 9, 9}}, {{9, 9, 9, 9}}, {std::move(countsAtLevel2)}};
    host.setActive(true);
    return *c;
  }

  // Counts clones by name; the templates share the "Kind" prefix and are left out.
  std::map<std::string, int> released() const {
    std::map<std::string, int> byKind;
    for (gf::GameObject* g : w.allObjects())
      if (g && !g->isTemplate() && g->name.rfind("Kind", 0) == 0) ++byKind[g->name];
    return byKind;
  }
};

TEST_F(SecondSpawner, ReleasesTheLevelsCountsThenHalfAsManyExtra) {
  build({3, 0, 2, 0});
  EXPECT_TRUE(player->activeSelf()) << "the player is placed and shown when the spawner is created";
  const float z = player->transform().position().z;
  EXPECT_TRUE(z == 7.f || z == 14.f);

  fw.run(1.f);
  EXPECT_EQ(popup->TotalEnamyInLevel, 1) << "one at a time";
  EXPECT_TRUE(popup->releasing()) << "no win while counted enemies are still to come";
  fw.run(30.f);
  EXPECT_EQ(popup->TotalEnamyInLevel, 5);
  EXPECT_FALSE(popup->releasing());
  int total = 0;
  for (const auto& [name, n] : released()) total += n;
  EXPECT_EQ(total, 5 + 2) << "five counted, then two extra at once that are not counted";
  // At least, not exactly: the two extras may be of these kinds as well.
  EXPECT_GE(released()["Kind0(Clone)"], 3);
  EXPECT_GE(released()["Kind2(Clone)"], 2);
}

TEST_F(SecondSpawner, AMissingLevelRowReleasesNothingAndSaysSo) {
  auto& c = build({1, 1, 1, 1});
  c.enamyCounter.resize(2);  // the stored level 2 has no row now
  fw.run(10.f);
  EXPECT_EQ(popup->TotalEnamyInLevel, 0);
  EXPECT_TRUE(released().empty());
  EXPECT_GE(gf::Log::count("enamyCounter has no entry for level 2"), 1);
}

TEST_F(SecondSpawner, TheRowIsLookedUpAfterEachWaitSoAShrunkTableStopsTheRelease) {
  auto& c = build({2, 2, 2, 2});
  fw.run(1.f);
  ASSERT_EQ(popup->TotalEnamyInLevel, 1);
  // The first kind has one enemy out and one to come. That second one still arrives, then the next
  // kind finds no row 2, so the total stops at 2 instead of 8.
  c.enamyCounter.resize(1);  // the stored level 2 loses its row mid-release
  fw.run(30.f);
  EXPECT_EQ(popup->TotalEnamyInLevel, 2) << "the kind under way finishes from its own copy of the counts";
  EXPECT_GE(gf::Log::count("enamyCounter has no entry for level 2"), 1);
}

TEST_F(SecondSpawner, ASpawnerSwitchedOffMidReleaseNoLongerHoldsTheWin) {
  auto& c = build({3, 3, 3, 3});
  fw.run(1.f);
  ASSERT_TRUE(popup->releasing());
  c.gameObject().setActive(false);
  EXPECT_FALSE(popup->releasing());
}

TEST_F(SecondSpawner, EachKindReadsTheStoredLevelWhenItsTurnComes) {
  build({1, 0, 0, 0});
  fw.run(0.01f);
  gf::prefs().setInt("Level", 1);  // before the first kind's wait ends: row 1 counts 9 of each
  // 4 kinds times 9 make 36, where row 2 would have given 1.
  fw.run(200.f);
  EXPECT_EQ(popup->TotalEnamyInLevel, 36);
}

}  // namespace
