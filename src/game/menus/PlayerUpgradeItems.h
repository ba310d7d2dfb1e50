#pragma once

#include "game/tables/PlayerUpgradeTable.h"

#include <optional>

namespace gf::game {

// What each item of the player upgrade popup stands for in the profile.

// An ability: its stored level (1 to PlayerUpgradeTable::kLevels), the key
// its effect is stored under and the table row of its prices and values.
struct AbilityItem {
  const char* levelKey;
  const char* effectKey;
  bool effectIsFloat;  // the damage per hit is stored as a float, the rewards as integers
  const PlayerUpgradeTable::Upgrade& row;
};
// Items 1 (Health), 2 (EXP) and 3 (Coin); nothing for any other.
std::optional<AbilityItem> abilityItem(int id);

// A consumable for sale: the stock it adds to, how much and for how much.
struct ConsumableItem {
  const char* stockKey;
  int price;
  int units;
};
// Items 4 (grenades) and 5 (first aid), and 6 (bullets) for gun number
// `selectedGun` when its bullets are sold; nothing otherwise.
std::optional<ConsumableItem> consumableItem(int id, int selectedGun);

// The stored bullet stock of gun number `gun` (1 to 4); null for others.
const char* bulletStockKey(int gun);

}  // namespace gf::game
