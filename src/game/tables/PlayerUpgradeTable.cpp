/*
 * Turns the parsed player upgrade JSON into a PlayerUpgradeTable and fills in the effect texts
 * that go with it. readPlayerUpgradeTable checks the format number first, then hands each upgrade
 * and consumable to a small reader that takes its fields within fixed bounds. The bullet rows are
 * read in place, because each must be compared with those before it. Later, valueAt and forGun
 * look up single entries, and fillInEffect puts two values into a text.
 */
#include "game/tables/PlayerUpgradeTable.h"

#include "platform/core/Tables.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>

namespace gf::game {
namespace {

constexpr int kMostCoins = 1'000'000'000;
constexpr float kLargestEffect = 1'000'000;
// The stored bullet keys exist for gun numbers 1 to 4 only.
constexpr int kLastGunWithBullets = 4;

PlayerUpgradeTable::Upgrade readUpgrade(const TableObject& row) {
  PlayerUpgradeTable::Upgrade u;
  u.price = row.integer("price", 0, kMostCoins);
  u.name = row.text("name");
  u.title = row.text("title");
  u.description = row.text("description");
  u.effectText = row.text("effectText");
  u.maxText = row.text("maxText");
  // Read as whole numbers, stored as floats. The target array has room for exactly kLevels values,
  // so the count is checked before the copy.
  const std::vector<int> values = row.integers("values", 0, static_cast<int>(kLargestEffect));
  if (values.size() != PlayerUpgradeTable::kLevels)
    row.refuse("values", "expected one value for each of the " + std::to_string(PlayerUpgradeTable::kLevels) +
                             " levels");
  std::copy(values.begin(), values.end(), u.values.begin());
  return u;
}

PlayerUpgradeTable::Consumable readConsumable(const TableObject& row) {
  PlayerUpgradeTable::Consumable c;
  c.price = row.integer("price", 0, kMostCoins);
  c.units = row.integer("units", 1, kMostCoins);
  c.name = row.text("name");
  c.title = row.text("title");
  c.description = row.text("description");
  return c;
}

std::string number(float v) {
  // Within 0.0001 of a whole number counts as whole, which hides float rounding: 20.00001 gives
  // "20", while 12.5 gives "12.5".
  if (std::abs(v - std::round(v)) < 1e-4f) return std::to_string(static_cast<long long>(std::lround(v)));
  return fmt::format("{:.1f}", v);
}

void replaceAll(std::string& text, const std::string& mark, const std::string& value) {
  // The search resumes behind the inserted value, so a value containing the mark is not expanded
  // again. The mark must not be empty, since an empty one is found everywhere.
  for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + value.size()))
    text.replace(at, mark.size(), value);
}

}  // namespace

float PlayerUpgradeTable::Upgrade::valueAt(int level) const {
  // Level 0 reads index 0 just as level 1 does, and level 5 reads index 2 just as level 3 does.
  return values[static_cast<size_t>(std::clamp(level, 1, kLevels) - 1)];
}

const PlayerUpgradeTable::GunBullets* PlayerUpgradeTable::Bullets::forGun(int gun) const {
  const auto it = std::find_if(guns.begin(), guns.end(), [gun](const GunBullets& g) { return g.gun == gun; });
  // The pointer leads into guns, so adding rows may invalidate it.
  return it == guns.end() ? nullptr : &*it;
}

PlayerUpgradeTable readPlayerUpgradeTable(const TableObject& root) {
  root.expectFormat(1);
  PlayerUpgradeTable t;
  const TableObject upgrades = root.object("upgrades");
  t.health = readUpgrade(upgrades.object("health"));
  t.exp = readUpgrade(upgrades.object("exp"));
  t.coin = readUpgrade(upgrades.object("coin"));
  const TableObject consumables = root.object("consumables");
  t.grenade = readConsumable(consumables.object("grenade"));
  t.firstAid = readConsumable(consumables.object("firstAid"));
  const TableObject bullets = consumables.object("bullets");
  t.bullets.name = bullets.text("name");
  t.bullets.title = bullets.text("title");
  t.bullets.description = bullets.text("description");
  t.bullets.unlimitedPrice = bullets.text("unlimitedPrice");
  t.bullets.unlimitedTitle = bullets.text("unlimitedTitle");
  t.bullets.unlimitedDescription = bullets.text("unlimitedDescription");
  for (const TableObject& row : bullets.rows("guns")) {
    PlayerUpgradeTable::GunBullets g;
    // Gun 1, the pistol, has endless bullets and is never sold any.
    g.gun = row.integer("gun", 2, kLastGunWithBullets);
    g.price = row.integer("price", 0, kMostCoins);
    g.units = row.integer("units", 1, kMostCoins);
    // Checked before the push, as forGun would otherwise find the new row itself.
    if (t.bullets.forGun(g.gun)) row.refuse("gun", "gun " + std::to_string(g.gun) + " has two rows");
    t.bullets.guns.push_back(g);
  }
  return t;
}

// The text is taken by value, so the caller's template stays reusable: "{from} to {to}" with 100
// and 125 gives "100 to 125".
std::string fillInEffect(std::string text, float from, float to) {
  replaceAll(text, "{from}", number(from));
  replaceAll(text, "{to}", number(to));
  return text;
}

}  // namespace gf::game
