/*
 * Holds the function that supplies the gift tables and calls it on each read, falling back to
 * empty tables.
 */
#include "game/flow/GiftTables.h"

namespace gf::game {
namespace {

GiftTableSource& source() {
  static GiftTableSource current = nullptr;
  return current;
}

}  // namespace

void setGiftTableSource(GiftTableSource s) {
  source() = s;
}

const GiftTables& levelGiftTables() {
  static const GiftTables none;
  return source() ? source()() : none;
}

}  // namespace gf::game
