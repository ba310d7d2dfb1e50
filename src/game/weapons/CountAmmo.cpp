/*
 * Rewrites the HUD ammunition text on every fixed step from whatever Ammo points at. Weapon
 * switching only changes that reference; no event is needed when bullets are spent.
 */
#include "game/weapons/CountAmmo.h"

#include "game/common/WeaponAmmo.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Text.h"

#include <fmt/format.h>

namespace gf::game {

void CountAmmo::reflect(gf::ClassBuilder<CountAmmo>& c) {
  c.field("Ammo", &CountAmmo::Ammo).field("gunObjectForInfinity", &CountAmmo::gunObjectForInfinity);
}

void CountAmmo::awake() {
  label_ = getComponent<gf::Text>();
}

void CountAmmo::fixedUpdate() {
  WeaponAmmo* ammo = Ammo.get();
  // With no weapon assigned, the last text stays.
  if (!ammo) return;
  gf::Text* label = label_.get();
  if (!label) {
    if (!reportedNoLabel_)
      gf::Log::errorf("CountAmmo on '{}' has no Text label; the ammunition is not shown",
                      gameObject().path());
    reportedNoLabel_ = true;
    return;
  }
  gf::GameObject* infinity = gunObjectForInfinity.get();
  // Tested first, so the endless mark wins over any count. Otherwise 7 loaded and 90 spare bullets
  // read "Ammo: 7 / 90".
  if (infinity && infinity->activeInHierarchy())
    label->text = "Ammo: \u221e";
  else if (ammo->stocked())
    // Bought bullets are counted one by one.
    label->text = fmt::format("Ammo: {} / {}", ammo->bulletCount, ammo->spareBullets());
  else
    label->text = fmt::format("Ammo: {} / {}", ammo->bulletCount, ammo->Magazine);
}

}  // namespace gf::game
