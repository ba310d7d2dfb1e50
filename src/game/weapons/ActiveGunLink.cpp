/*
 * Keeps one process-wide callback through which weapon code announces the gun now in hand.
 */
#include "game/weapons/ActiveGunLink.h"

#include "platform/core/Log.h"

#include <utility>

namespace gf::game {
namespace {

ActiveGunChanged& link() {
  // Built on first use, so the link can be set even during static initialisation.
  static ActiveGunChanged l;
  return l;
}

}  // namespace

ActiveGunChanged setActiveGunLink(ActiveGunChanged l) {
  return std::exchange(link(), std::move(l));
}

void tellActiveGun(gf::World& world, GunControlBehavior* gun) {
  if (link()) {
    link()(world, gun);
    return;
  }
  // Shared by all worlds, so the error appears once per process.
  static bool reported = false;
  if (!reported)
    gf::Log::error("no HUD gun panel link was filled in; the gun buttons keep acting on the old gun");
  reported = true;
}

}  // namespace gf::game
