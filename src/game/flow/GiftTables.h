#pragma once

#include <cstdint>
#include <vector>

namespace gf::game {

// What a won level pays, by level (index = level − 1): coins and lives.
struct GiftTables {
  std::vector<int32_t> Coins_Gift;
  std::vector<int32_t> Lifes;
};

// The tables belong to the level map of the home scene and must still be
// readable in the gameplay scene once that map is gone; the menus provide
// them at start-up. Until then there are none (empty tables).
using GiftTableSource = const GiftTables& (*)();
void setGiftTableSource(GiftTableSource source);
const GiftTables& levelGiftTables();

}  // namespace gf::game
