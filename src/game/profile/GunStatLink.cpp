/*
 * Holds the one shared writer pointer, null until a caller assigns it.
 */
#include "game/profile/GunStatLink.h"

namespace gf::game {

GunStatWriter& gunStatWriter() {
  static GunStatWriter writer = nullptr;
  return writer;
}

}  // namespace gf::game
