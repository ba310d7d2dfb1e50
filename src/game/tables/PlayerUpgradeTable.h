#pragma once

#include <array>
#include <string>
#include <vector>

namespace gf {
class TableObject;
}

namespace gf::game {

// assets/tables/player_upgrade.json: what the player upgrade popup sells.
struct PlayerUpgradeTable {
  static constexpr int kLevels = 3;

  // An ability bought step by step up to kLevels.
  struct Upgrade {
    int price = 0;                        // coins for each step
    std::array<float, kLevels> values{};  // the effect key's value at levels 1..kLevels
    std::string name, title, description;
    std::string effectText;  // "{from}" and "{to}": the values before and after the next step
    std::string maxText;     // "{to}": the value at the top level
    // The value at `level` (1-based, clamped to the table).
    float valueAt(int level) const;
  };
  // One thing whose purchase adds to a stock.
  struct Consumable {
    int price = 0;
    int units = 0;
    std::string name, title, description;
  };
  struct GunBullets {
    int gun = 0;  // gun number
    int price = 0;
    int units = 0;
  };
  struct Bullets {
    std::string name, title, description;
    std::string unlimitedPrice, unlimitedTitle, unlimitedDescription;
    std::vector<GunBullets> guns;
    // The row of gun number `gun`; null when its bullets are not sold.
    const GunBullets* forGun(int gun) const;
  };

  Upgrade health, exp, coin;
  Consumable grenade, firstAid;
  Bullets bullets;
};

PlayerUpgradeTable readPlayerUpgradeTable(const TableObject& root);

// `text` with "{from}" and "{to}" replaced by the two values, written
// without a fraction when they are whole.
std::string fillInEffect(std::string text, float from, float to);

}  // namespace gf::game
