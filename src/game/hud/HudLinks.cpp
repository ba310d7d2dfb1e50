#include "game/hud/HudLinks.h"

#include "game/hud/GetActiveGun.h"
#include "game/hud/GrenadeThrowLink.h"
#include "game/weapons/ActiveGunLink.h"
#include "game/weapons/Grenade_Thrower.h"
#include "game/weapons/GunControlBehavior.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace gf::game {

void linkWeaponsToHud() {
  setActiveGunLink([](gf::World& world, GunControlBehavior* gun) {
    auto* panel = world.findObjectOfType<GetActiveGun>(true);
    if (!panel) {
      gf::Log::error("the weapon switch finished but the scene has no GetActiveGun to act on the new gun");
      return;
    }
    panel->ActiveGun = gun;
  });
  // The bomb button throws with the scene's thrower; tests put their own
  // thrower in its place.
  setGrenadeThrowLink([](gf::World&) {
    Grenade_Thrower* thrower = Grenade_Thrower::instance.get();
    if (!thrower) return false;
    thrower->ThrowGrenade();
    return true;
  });
}

}  // namespace gf::game
