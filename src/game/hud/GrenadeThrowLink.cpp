/*
 * Holds the single function through which the HUD throws a grenade, and logs which of two causes
 * stopped a throw.
 */
#include "game/hud/GrenadeThrowLink.h"

#include "platform/core/Log.h"

#include <utility>

namespace gf::game {
namespace {

// Built on first use, so it exists whenever start-up code fills it.
GrenadeThrow& link() {
  static GrenadeThrow l;
  return l;
}

}  // namespace

void setGrenadeThrowLink(GrenadeThrow l) {
  link() = std::move(l);
}

bool throwGrenade(gf::World& world) {
  if (!link()) {
    gf::Log::error("no grenade thrower is linked to the HUD; no grenade thrown");
    return false;
  }
  if (link()(world)) return true;
  gf::Log::error("the scene has no grenade thrower (Grenade_Thrower.instance); no grenade thrown");
  return false;
}

}  // namespace gf::game
