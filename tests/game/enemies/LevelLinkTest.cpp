/*
 * Checks what dying enemies and the player's health report through levelLink(), the replaceable
 * set of functions between enemies and level. The fixture saves the current link, a test swaps in
 * recording functions or an empty link, and the destructor restores the saved one. Deaths and
 * health changes then show up as strings in told, in the order they were reported.
 */
#include "game/enemies/LevelLink.h"

#include "EnemyWorld.h"
#include "game/enemies/Health.h"
#include "game/enemies/HealthManager.h"
#include "platform/core/GameObject.h"

#include <string>
#include <vector>

namespace gf::game {
namespace {

// What the enemies told the level, through a link of stand-ins; the game's
// own link is put back afterwards.
std::vector<std::string> told;
int popupSearches = 0;

class LevelLinkTest : public testing::EnemyWorld {
 protected:
  // The copy is taken before a test can overwrite the link, since levelLink() hands out a
  // reference to the one in use.
  LevelLinkTest() : saved_(levelLink()) {
    told.clear();
    popupSearches = 0;
  }
  ~LevelLinkTest() override { levelLink() = saved_; }

  void linkStandIns() {
    levelLink() = {
        .countKill = [](HealthManager& z) { told.push_back("kill " + z.gameObject().name); },
        .checkCompletion = [](HealthManager& b) { told.push_back("check " + b.gameObject().name); },
        .findResultPopup =
            [](const gf::World& w) {
              ++popupSearches;
              gf::GameObject* g = w.find("Popup");
              // The cast makes the lambda return a gf::Component pointer, so a HealthManager can
              // pose as the popup.
              return g ? static_cast<gf::Component*>(g->getComponent<HealthManager>()) : nullptr;
            },
        .reportHealth = [](gf::Component&, std::int32_t h) { told.push_back("health " + std::to_string(h)); },
    };
  }

 private:
  LevelLink saved_;
};

// The order in told matters: a zombie's kill is counted before completion is checked, so the check
// sees the new count. The player's death asks for the check alone.
TEST_F(LevelLinkTest, DeathsAreToldToTheLevelThePlayersAsNoKill) {
  linkStandIns();
  auto* zombie = world.createObject("Zombie(Clone)").addComponent<HealthManager>();
  auto* player = world.createObject("Player(Clone)").addComponent<HealthManager>();
  player->isPlayer = true;
  zombie->ApplyDamage(150);
  zombie->ApplyDamage(10);  // dead already: nothing more to tell
  player->ApplyDamage(100);
  EXPECT_EQ(told,
            (std::vector<std::string>{"kill Zombie(Clone)", "check Zombie(Clone)", "check Player(Clone)"}));
}

TEST_F(LevelLinkTest, ThePlayersHealthGoesToThePopupFoundOnce) {
  linkStandIns();
  auto* health = world.createObject("Player(Clone)").addComponent<Health>();
  frames(2);
  EXPECT_TRUE(told.empty()) << "no popup yet";
  EXPECT_GT(popupSearches, 0);
  world.createObject("Popup").addComponent<HealthManager>();  // any component stands in
  frames(3);  // a physics step or two: Health reports on those
  // Taken after the popup was found; an equal count after the blow proves that no further search
  // ran.
  const int searches = popupSearches;
  health->SetDamage(30);
  frames(3);
  EXPECT_EQ(popupSearches, searches) << "the popup, once found, is kept";
  // Reports come from the steps before and after the blow, so only the last one is sure to hold
  // 100 - 30 = 70.
  ASSERT_GE(told.size(), 2u);
  EXPECT_EQ(told.back(), "health 70");
}

TEST_F(LevelLinkTest, WithoutALinkDeathsAndHealthAreReportedNotFatal) {
  // An empty link leaves each function unset. The zombie must still die, and each missing function
  // costs one log line, the popup search included, even though three frames pass.
  levelLink() = {};
  auto* zombie = world.createObject("Zombie(Clone)").addComponent<HealthManager>();
  world.createObject("Player(Clone)").addComponent<Health>();
  zombie->ApplyDamage(100);
  frames(3);
  EXPECT_TRUE(zombie->IsDead());
  EXPECT_EQ(gf::Log::count("no level is linked to count the kill"), 1);
  EXPECT_EQ(gf::Log::count("no level is linked to check completion"), 1);
  EXPECT_EQ(gf::Log::count("no WinLostPopup"), 1);
}

}  // namespace
}  // namespace gf::game
