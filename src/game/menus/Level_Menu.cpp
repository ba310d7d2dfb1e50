#include "game/menus/Level_Menu.h"

namespace gf::game {

Level_Menu::GiftTables& Level_Menu::lastTables() {
  static GiftTables tables;
  return tables;
}

const Level_Menu::GiftTables& Level_Menu::giftTables() {
  if (Level_Menu* live = instance.get()) live->keepTables();
  return lastTables();
}

void Level_Menu::keepTables() const {
  auto& t = lastTables();
  t.Coins_Gift = Coins_Gift;
  t.Lifes = Lifes;
}

void Level_Menu::awake() {
  instance = this;
  keepTables();
}

void Level_Menu::onDestroy() {
  // A newer map may already have registered itself; only the current one
  // leaves its tables behind.
  if (instance.get() == this) keepTables();
}

void Level_Menu::reflect(ClassBuilder<Level_Menu>& c) {
  c.staticRef("instance", &instance)
      .field("Coins_Gift", &Level_Menu::Coins_Gift)
      .field("Lifes", &Level_Menu::Lifes)
      .property(
          "isLoad", [](Level_Menu&) { return Value(isLoad); },
          [](Level_Menu&, const Value& v) {
            auto b = asBool(v);
            if (b) isLoad = *b;
            return b.has_value();
          });
}

}  // namespace gf::game
