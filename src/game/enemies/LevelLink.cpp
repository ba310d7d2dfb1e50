/*
 * Holds the single table of level callbacks, created empty on first use.
 */
#include "game/enemies/LevelLink.h"

namespace gf::game {

LevelLink& levelLink() {
  static LevelLink link;
  return link;
}

}  // namespace gf::game
