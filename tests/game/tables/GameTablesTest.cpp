/*
 * Checks the game's tables in two ways: the shipped files must load and hold the expected prices,
 * rewards and tuning, and small edits of their text must be read or refused as intended. The
 * loading tests fill the tables that accessors such as economy() return. The edit tests leave
 * those alone: they take the shipped text, swap one passage and hand the result to a table's
 * reader. A refusal comes back as a problem with a place and a reason. The filling of numbers into
 * shop texts is checked alongside.
 */
#include "game/flow/LevelRules.h"
#include "game/tables/GameTables.h"
#include "platform/core/AssetRoot.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

using namespace gf::game;

TEST(ShippedTables, LoadAndHoldTheGamesPricesAndRewards) {
  // Must come before the accessors below, which return what this call loaded. An empty result
  // means success, and the message after the check is built only on failure.
  const auto problem = loadGameTables(gf::assetRoot());
  ASSERT_FALSE(problem) << problem->message();
  const Economy& e = economy();
  EXPECT_EQ(e.lives.max, 5);
  EXPECT_EQ(e.lives.price, 500);
  EXPECT_EQ(e.lives.giftPaidWhileAtMost, 14);
  EXPECT_EQ(e.video.coins, 100);
  EXPECT_EQ(e.video.lives, 1);
  EXPECT_EQ(e.watchCompleteCoins, 100);
  EXPECT_EQ(e.resultWin.coins, 100);
  EXPECT_EQ(e.resultWin.lives, 1);
  const struct {
    // A reference into the loaded table, so the rows compare the table's own offers.
    const Offer& offer;
    int price, units;
    const char* title;
    const char* description;
  } offers[] = {
      {e.mapGrenade, 500, 1, "Buy Grenade", "Use Grenade to kill zombie."},
      {e.mapFirstAid, 200, 1, "Buy First AID", "Use First AID to restore your health."},
      {e.mapBullets, 100, 50, "Buy Bullets", "Buy bullets for kill zombies BOSS!."},
      {e.playGrenade, 500, 1, "GRENADE - {price} COINS", ""},
      {e.playFirstAid, 200, 1, "FIRST-AID KIT - {price} COINS", ""},
      {e.hudGrenade, 100, 1, "GRENADE - {price} COINS", ""},
      {e.hudFirstAid, 100, 1, "FIRST-AID KIT - {price} COINS", ""},
  };
  for (const auto& o : offers) {
    EXPECT_EQ(o.offer.price, o.price) << o.title;
    EXPECT_EQ(o.offer.units, o.units) << o.title;
    // Titles are stored with their {price} mark still in place; the number goes in later through
    // fillIn.
    EXPECT_EQ(o.offer.title, o.title);
    EXPECT_EQ(o.offer.description, o.description) << o.title;
  }

  const SpawnerTuning& s = spawnerTuning();
  EXPECT_FLOAT_EQ(s.start.health, 100);
  EXPECT_FLOAT_EQ(s.start.moveSpeed, 1);
  EXPECT_FLOAT_EQ(s.start.damage, 15);
  EXPECT_EQ(s.start.exp, 3);
  EXPECT_EQ(s.start.fund, 5);
  EXPECT_FLOAT_EQ(s.upgradeSeconds, 60);
  EXPECT_FLOAT_EQ(s.rise.health, 5);
  EXPECT_FLOAT_EQ(s.rise.moveSpeed, 0.2f);
  EXPECT_FLOAT_EQ(s.rise.damage, 2);
  EXPECT_EQ(s.rise.exp, 1);
  EXPECT_EQ(s.rise.fund, 1);
  EXPECT_FLOAT_EQ(s.moveSpeedRisesBelow, 4);
  EXPECT_FLOAT_EQ(s.damageRisesBelow, 51);
}

// Each occurrence of the named mark is replaced, and a mark with another name is left as it
// stands.
TEST(ShopTexts, NumbersAreFilledInWhereTheTextAsksForThem) {
  EXPECT_EQ(fillIn("BUY  {price}", "price", 500), "BUY  500");
  EXPECT_EQ(fillIn("{lives} and {lives}", "lives", 12), "12 and 12");
  EXPECT_EQ(fillIn("no number", "price", 5), "no number");
  EXPECT_EQ(fillIn("{coins}", "price", 5), "{coins}") << "only the named number";
}

// Returns a table's text exactly as shipped. A file that cannot be opened gives an empty text,
// which the callers notice because the passage they want to replace is not found.
std::string shipped(const char* table) {
  std::ifstream in(gf::assetRoot() / table);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The shipped rule table with one edit, read as the game reads it.
LevelRuleTable editedRules(const std::string& from, const std::string& to) {
  std::string text = shipped(kLevelRulesTable);
  const auto at = text.find(from);
  // An ASSERT cannot be used in a function that returns a value, so the replacement is guarded by
  // its own condition and the shipped rules are read unchanged after a failure.
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  LevelRuleTable rules;
  const auto problem = gf::readTableText(
      text, "level_rules.json", [&](const gf::TableObject& root) { rules = readLevelRuleTable(root); });
  EXPECT_FALSE(problem) << problem->message();
  return rules;
}

TEST(LevelRuleRows, ARowRunsUntilTheNextOneStarts) {
  // Puts two rows where the shipped table has one. The row from 11 now covers 11 and 12, and the
  // new row from 13 covers 13 and 14, until the shipped row from 15 takes over. Level 500 shows
  // that the last row has no end.
  const LevelRuleTable rules = editedRules(
      R"({"from": 11, "terrain": "Tarrain_obj1", "startPoints": [2]})",
      R"({"from": 11, "terrain": "Tarrain_obj2", "startPoints": [3]}, {"from": 13, "terrain": "keep"})");
  const struct {
    int level;
    TerrainChoice terrain;
    std::optional<int> start;
  } cases[] = {
      {0, TerrainChoice::First, std::nullopt},  // no level chosen plays by the first row (drawn start)
      {10, TerrainChoice::Keep, std::nullopt},
      {11, TerrainChoice::Second, 3},
      {12, TerrainChoice::Second, 3},
      {13, TerrainChoice::Keep, std::nullopt},
      {14, TerrainChoice::Keep, std::nullopt},
      {15, TerrainChoice::Keep, std::nullopt},
      {500, TerrainChoice::Second, std::nullopt},
  };
  for (const auto& c : cases) {
    const LevelStartChoice choice = chooseLevelStart(rules, c.level);
    EXPECT_EQ(choice.terrain, c.terrain) << "level " << c.level;
    // Where the row fixes no start point the number is drawn, so there is nothing definite to
    // compare.
    if (c.start) {
      EXPECT_EQ(choice.startNumber, c.start) << "level " << c.level;
    }
  }
  EXPECT_EQ(respawnDurationFor(rules, 0), 3.f);
  // An empty optional says that the table sets no duration, which is different from zero seconds.
  EXPECT_EQ(respawnDurationFor(rules, 5), std::nullopt);
  EXPECT_EQ(respawnDurationFor(LevelRuleTable{}, 5), std::nullopt) << "an empty table sets nothing";
}

TEST(LevelRuleRows, RowsOutOfOrderOrWithAnUnknownTerrainAreRefused) {
  // The last case moves the shipped rows under a key "old" and leaves "respawn" empty; the empty
  // list is what must be reported, not the extra key.
  const struct {
    const char* from;
    const char* to;
    const char* where;
    const char* why;
  } cases[] = {
      {R"({"from": 1, "seconds": 3})", R"({"from": 2, "seconds": 3})", "/respawn/0/from",
       "must start at level 1"},
      {R"({"from": 15, "terrain": "keep"})", R"({"from": 11, "terrain": "keep"})", "/start/3/from",
       "not after the row before it"},
      {R"("terrain": "keep"})", R"("terrain": "farm"})", "/start/1/terrain", "\"farm\" is not"},
      {R"("startPoints": [2])", R"("startPoints": [])", "/start/2/startPoints", "is empty"},
      {R"("respawn": [)", R"("respawn": [], "old": [)", "/respawn", "has no rows"},
  };
  for (const auto& c : cases) {
    std::string text = shipped(kLevelRulesTable);
    // Takes the first match. The "keep" terrain stands in several rows, and the first of them is
    // row 1, hence the place /start/1/terrain.
    const auto at = text.find(c.from);
    ASSERT_NE(at, std::string::npos) << c.from;
    text.replace(at, std::string(c.from).size(), c.to);
    const auto problem = gf::readTableText(text, "level_rules.json",
                                           [](const gf::TableObject& root) { readLevelRuleTable(root); });
    ASSERT_TRUE(problem) << c.to;
    // The place must match exactly, while for the reason a fragment is enough.
    EXPECT_EQ(problem->where, c.where) << problem->message();
    EXPECT_NE(problem->why.find(c.why), std::string::npos) << problem->message();
  }
}

}  // namespace

namespace {

TEST(ShippedTables, HoldThePlayerUpgradesPricesAndValuesAndTheSettingsChoices) {
  // Loaded again here, so that this test does not depend on another one having run before it.
  ASSERT_FALSE(loadGameTables(gf::assetRoot()));
  const PlayerUpgradeTable& t = playerUpgradeTable();
  const struct {
    const PlayerUpgradeTable::Upgrade& row;
    float l1, l2, l3;
  } upgrades[] = {{t.health, 17, 13, 8}, {t.exp, 1, 3, 5}, {t.coin, 10, 20, 30}};
  for (const auto& u : upgrades) {
    EXPECT_EQ(u.row.price, 1000) << u.row.name;
    // Levels count from 1, so level 1 reads the first value of the row.
    EXPECT_FLOAT_EQ(u.row.valueAt(1), u.l1) << u.row.name;
    EXPECT_FLOAT_EQ(u.row.valueAt(2), u.l2) << u.row.name;
    EXPECT_FLOAT_EQ(u.row.valueAt(3), u.l3) << u.row.name;
    EXPECT_FLOAT_EQ(u.row.valueAt(7), u.l3) << "past the top reads the top";
  }
  EXPECT_EQ(t.grenade.price, 100);
  EXPECT_EQ(t.firstAid.units, 1);
  // A gun without a row gives null, here guns 1 and 5, so a caller has to check before reading a
  // price.
  EXPECT_EQ(t.bullets.forGun(1), nullptr);
  ASSERT_NE(t.bullets.forGun(3), nullptr);
  EXPECT_EQ(t.bullets.forGun(3)->price, 150);
  EXPECT_EQ(t.bullets.forGun(3)->units, 50);
  EXPECT_EQ(t.bullets.forGun(5), nullptr);
  EXPECT_EQ(t.bullets.unlimitedPrice, "∞");

  const SettingsTable& s = settingsTable();
  EXPECT_FLOAT_EQ(s.lookSensitivity.defaultValue, 1);
  // Stops the test before the rows are indexed if there are fewer than three.
  ASSERT_EQ(s.quality.size(), 3u);
  EXPECT_EQ(s.quality[0].shadowMapSize, 0);
  EXPECT_EQ(s.quality[2].name, "HIGH");
  // An index into the quality rows, so 2 is the one named HIGH.
  EXPECT_EQ(s.defaultQuality, 2);
}

TEST(ShopTexts, AnEffectTextShowsWholeValuesWithoutAFraction) {
  // The first number fills {from} and the second {to}; a value such as 2.5 keeps its fraction.
  EXPECT_EQ(fillInEffect("Damage: {from} → {to}", 17, 13), "Damage: 17 → 13");
  EXPECT_EQ(fillInEffect("{to}", 0, 2.5f), "2.5");
}

// Table appears in no parameter, so each call has to name it, while Reader is deduced from the
// function passed in. The passage to replace must match the shipped text to the letter, spaces
// included.
template <class Table, class Reader>
void expectRefused(const char* file, const char* from, const char* to, Reader reader, const char* where,
                   const char* why) {
  std::string text = shipped(file);
  const auto at = text.find(from);
  ASSERT_NE(at, std::string::npos) << from;
  text.replace(at, std::string(from).size(), to);
  Table out;
  const auto problem =
      gf::readTableText(text, file, [&](const gf::TableObject& root) { out = reader(root); });
  ASSERT_TRUE(problem) << to;
  EXPECT_EQ(problem->where, where) << problem->message();
  EXPECT_NE(problem->why.find(why), std::string::npos) << problem->message();
}

TEST(PlayerUpgradeRows, AnUpgradeNeedsAValueForEachLevelAndAGunOneRow) {
  const auto read = readPlayerUpgradeTable;
  expectRefused<PlayerUpgradeTable>(kPlayerUpgradeTable, R"("values": [17, 13, 8])", R"("values": [17, 13])",
                                    read, "/upgrades/health/values", "one value for each of the 3 levels");
  // Renaming gun 3 to 2 gives gun 2 two rows; the second one, at index 1, is the one reported.
  expectRefused<PlayerUpgradeTable>(kPlayerUpgradeTable, R"({"gun": 3, "price": 150)",
                                    R"({"gun": 2, "price": 150)", read, "/consumables/bullets/guns/1/gun",
                                    "gun 2 has two rows");
  // Gun 1 may not have a row at all, which agrees with forGun(1) being null for the shipped table.
  expectRefused<PlayerUpgradeTable>(kPlayerUpgradeTable, R"({"gun": 2, "price": 100)",
                                    R"({"gun": 1, "price": 100)", read, "/consumables/bullets/guns/0/gun",
                                    "out of range");
}

TEST(SettingsRows, AShadowMapIsOffOrAPowerOfTwo) {
  const auto read = readSettingsTable;
  // 512 is a power of two and 500 is not; 0, as in the lowest shipped quality, means no shadow
  // map.
  expectRefused<SettingsTable>(kSettingsTable, R"("shadowMapSize": 512)", R"("shadowMapSize": 500)", read,
                               "/quality/1/shadowMapSize", "power of two");
  // With three qualities the last index is 2, so 3 is one past the end.
  expectRefused<SettingsTable>(kSettingsTable, R"("defaultQuality": 2)", R"("defaultQuality": 3)", read,
                               "/defaultQuality", "out of range");
}

}  // namespace
