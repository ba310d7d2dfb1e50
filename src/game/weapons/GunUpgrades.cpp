/*
 * Applies stored upgrades to the listed guns: start scales each weapon's own figures from its
 * current and first records, and update keeps the faster reload speed on the Animator. The figures
 * are changed in place, so apply must run once per weapon; a second run would scale them again.
 */
#include "game/weapons/GunUpgrades.h"

#include "game/common/WeaponAmmo.h"
#include "game/player/PlayerBehaviorControl.h"
#include "game/profile/GunStatRecord.h"
#include "game/profile/ProfileKeys.h"
#include "game/tables/GameTables.h"
#include "game/weapons/GunControlSystem.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"

#include <algorithm>
#include <cmath>

namespace gf::game {
namespace {

// The stored figure over the first one; 1 when either is missing, so a
// profile without records changes nothing.
float ratio(int stored, int first) {
  return stored > 0 && first > 0 ? static_cast<float>(stored) / static_cast<float>(first) : 1.f;
}

int scaled(int value, float by) {
  // Rounds to the nearest whole number and never lets a scaled figure fall below 1: 5 by 1.5 is
  // 7.5 and gives 8. A ratio of exactly 1 returns the value untouched, even 0.
  return by == 1.f ? value : std::max(1, static_cast<int>(std::lround(static_cast<double>(value) * by)));
}

std::string reloadState(const gf::GameObject& weapon) {
  if (const auto* control = weapon.getComponent<PlayerBehaviorControl>())
    for (const auto& row : control->Triggers)
      if (row.Behavior == PlayerBehavior::Recharge && !row.AnimationName.empty()) return row.AnimationName;
  // An empty name makes update pass the weapon over.
  return {};
}

}  // namespace

void GunUpgrades::Gun::reflect(gf::RecordBuilder<Gun>& b) {
  b.field("weapon", &Gun::weapon).field("record", &Gun::record).field("bullets", &Gun::bullets);
}

void GunUpgrades::reflect(gf::ClassBuilder<GunUpgrades>& c) {
  // Before the weapons and the HUD read their figures.
  c.order(-50).field("guns", &GunUpgrades::guns);
}

void GunUpgrades::start() {
  for (const Gun& gun : guns) apply(gun);
}

void GunUpgrades::apply(const Gun& gun) {
  gf::GameObject* weapon = gun.weapon.get();
  if (!weapon) {
    reportOnce("a listed gun has no weapon; its upgrades do nothing");
    return;
  }
  auto* ammo = weapon->getComponent<WeaponAmmo>();
  // The pistol (gun 1) never draws on a stock: its ammunition is endless.
  const char* key = gun.bullets == 1 ? nullptr : keys::gunBulletsKey(gun.bullets);
  if (key && ammo) {
    ammo->useStock(key);
  } else if (gun.bullets != 0) {
    reportOnce("gun " + std::to_string(gun.bullets) + " has no bullet stock, or '" + weapon->name +
               "' no WeaponAmmo; it keeps its own spare magazines");
  }

  const std::optional<GunStatRecord> first = firstGunStatRecord(gun.record);
  if (!first) return;
  const GunStatRecord now = readGunStatRecord(gun.record);
  // The bullet stock is already attached above, so a gun at level 1 still draws on it.
  if (now.level <= 1) return;  // never upgraded, or no record at all
  const GunShopTable::InLevel& tuning = gunShopTable().inLevel;

  const float damage = ratio(now.damage, first->damage);
  const float range = ratio(now.range, first->range);
  // If each step took off 0.1 with a floor of 0.5, 3 steps would give 0.7 and 8 steps 0.5, not
  // 0.2.
  const float steadiness = std::max(
      tuning.minSpread, 1.f - tuning.spreadPerSteadyStep * static_cast<float>(std::max(0, now.steady)));
  for (GunControlSystem* hitTest : weapon->getComponentsInChildren<GunControlSystem>(true)) {
    hitTest->gunDamage = scaled(hitTest->gunDamage, damage);
    hitTest->rangeshot *= range;
    hitTest->radius *= steadiness;
    hitTest->minRadius *= steadiness;
  }

  if (ammo) {
    const float magazine = ratio(now.bulletPerMag, first->bulletPerMag);
    // Judged before the capacity grows: 8 of 8 at a ratio of 1.5 becomes 12 of 12, while 5 of 8
    // becomes 5 of 12.
    const bool full = ammo->bulletCount >= ammo->maximalBulletGun;
    ammo->maximalBulletGun = scaled(ammo->maximalBulletGun, magazine);
    if (!ammo->OneBullet) ammo->maximalBullet = scaled(ammo->maximalBullet, magazine);
    if (full) ammo->bulletCount = ammo->maximalBulletGun;
    if (ammo->stocked())
      ammo->useStock(ammo->stockKey);
    else if (!ammo->Unlimited)
      ammo->Magazine += std::max(0, now.maxAmmo) * tuning.spareLoadsPerMaxAmmoStep;
  }

  const float reload = 1.f + tuning.reloadSpeedPerStep * static_cast<float>(std::max(0, now.reload));
  if (reload != 1.f) reloads_.push_back({weapon, reloadState(*weapon), reload});
}

void GunUpgrades::update() {
  for (const Reload& r : reloads_) {
    gf::GameObject* weapon = r.weapon.get();
    if (!weapon || !weapon->activeInHierarchy() || r.state.empty()) continue;
    auto* animator = weapon->getComponent<gf::Animator>();
    if (!animator) continue;
    // Written every frame while the weapon is active, so this line decides its Animator's speed:
    // back to 1 as soon as the reload state ends. Weapons whose reload factor is 1 are not in the
    // list and keep their own speed.
    animator->speed = animator->currentState(0).isName(r.state) ? r.speed : 1.f;
  }
}

}  // namespace gf::game
