/*
 * Translates the item numbers of the upgrade popup into the profile keys and table rows behind
 * them. Abilities and consumables have separate lookups, and an id belonging to the other group
 * yields nothing, so callers must test the optional before using it.
 */
#include "game/menus/PlayerUpgradeItems.h"

#include "game/menus/Item_Ability.h"
#include "game/profile/ProfileKeys.h"
#include "game/tables/GameTables.h"

namespace gf::game {

std::optional<AbilityItem> abilityItem(int id) {
  const PlayerUpgradeTable& t = playerUpgradeTable();
  switch (id) {
    case Item_Ability::kHealth:
      // The last member is a reference into the upgrade table, not a copy of the row.
      return AbilityItem{keys::kHealthLevel, keys::kDecreaseDamage, true, t.health};
    case Item_Ability::kExp:
      return AbilityItem{keys::kExpLevel, keys::kExpReward, false, t.exp};
    case Item_Ability::kCoin:
      return AbilityItem{keys::kCoinLevel, keys::kIncreaseCoinReward, false, t.coin};
    default:
      return std::nullopt;
  }
}

std::optional<ConsumableItem> consumableItem(int id, int selectedGun) {
  const PlayerUpgradeTable& t = playerUpgradeTable();
  switch (id) {
    case Item_Ability::kGrenade:
      return ConsumableItem{keys::kBombPower, t.grenade.price, t.grenade.units};
    case Item_Ability::kFirstAid:
      return ConsumableItem{keys::kFirstAidKit, t.firstAid.price, t.firstAid.units};
    case Item_Ability::kBullets:
      // Bullets need both a table row and a stock key for the gun; with either one absent nothing
      // is offered, so stockKey is not null here.
      if (const auto* row = t.bullets.forGun(selectedGun); row && bulletStockKey(selectedGun))
        return ConsumableItem{bulletStockKey(selectedGun), row->price, row->units};
      return std::nullopt;
    default:
      return std::nullopt;
  }
}

const char* bulletStockKey(int gun) {
  return keys::gunBulletsKey(gun);
}

}  // namespace gf::game
