/*
 * Makes the box float and, when the player touches it, adds ammunition and destroys the box. A
 * touch goes from onTriggerEnter to refillWeaponsOf, which looks up each entry of the player's
 * ChangingGun list in refills by animation name. start has to record the resting height before
 * fixedUpdate runs, because the floating is measured from it.
 */
#include "game/world/ArmoredBox.h"

#include "game/common/WeaponAmmo.h"
#include "game/enemies/SaturatedInt.h"
#include "game/weapons/ChangingGun.h"
#include "game/world/Bobbing.h"
#include "game/world/PlayerTouch.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"

namespace gf::game {

void ArmoredBox::Refill::reflect(gf::RecordBuilder<Refill>& b) {
  b.field("animationName", &Refill::animationName)
      .field("count", &Refill::count)
      .field("added", &Refill::added);
}

void ArmoredBox::reflect(gf::ClassBuilder<ArmoredBox>& c) {
  c.field("posY", &ArmoredBox::posY)
      .field("startY", &ArmoredBox::startY)
      .field("Up", &ArmoredBox::Up)
      .field("Down", &ArmoredBox::Down)
      .field("refills", &ArmoredBox::refills);
}

void ArmoredBox::start() {
  startY = transform().position().y;
}

void ArmoredBox::fixedUpdate() {
  // Bobbing is rebuilt from the fields on each step, so its direction flags must be copied back;
  // otherwise the box would hover at its top.
  Bobbing bob{posY, startY, Up, Down};
  bob.step(transform(), world().time().fixedDeltaTime);
  Up = bob.Up;
  Down = bob.Down;
}

const ArmoredBox::Refill* ArmoredBox::refillFor(const std::string& animationName) const {
  for (const Refill& r : refills)
    if (r.animationName == animationName) return &r;
  return nullptr;
}

void ArmoredBox::refillWeaponsOf(gf::GameObject& player) {
  auto* weapons = player.getComponentInParent<ChangingGun>();
  if (!weapons) {
    reportOnce("the player has no ChangingGun; the box refills nothing");
    return;
  }
  for (const ChangingGun::BlockAnimation& block : weapons->EntAnimList) {
    const Refill* refill = refillFor(block.animationName);
    if (!refill) continue;
    gf::GameObject* weapon = block.gameObjForAnimator.get();
    WeaponAmmo* ammo = weapon ? weapon->getComponent<WeaponAmmo>() : nullptr;
    if (!ammo) {
      reportOnce("the weapon of \"" + block.animationName + "\" has no WeaponAmmo; it gets nothing");
      continue;
    }
    int& count = refill->count == AmmoCount::Magazine ? ammo->Magazine : ammo->bulletCount;
    // Summed in 64 bits, so a count near the int maximum cannot overflow before it is narrowed.
    count = saturatedInt(std::int64_t{count} + refill->added);
  }
}

void ArmoredBox::onTriggerEnter(gf::Collider& other) {
  gf::GameObject* player = playerEntering(other);
  // The isDestroying test keeps a second contact from refilling again.
  if (!player || gameObject().isDestroying()) return;
  refillWeaponsOf(*player);
  world().destroy(&gameObject());
}

}  // namespace gf::game
