#include "game/weapons/ChangingGun.h"

#include "game/enemies/Health.h"
#include "game/player/PlayerBehaviorControl.h"
#include "game/weapons/CountAmmo.h"
#include "platform/anim/Animator.h"

namespace gf::game {

// Contract stub: the switching rules land with the weapon subsystem.
void ChangingGun::BlockAnimation::reflect(gf::RecordBuilder<BlockAnimation>& b) {
  b.field("animationName", &BlockAnimation::animationName)
      .field("currentAnimator", &BlockAnimation::currentAnimator)
      .field("animatorObject", &BlockAnimation::animatorObject)
      .field("buttonName", &BlockAnimation::buttonName)
      .field("gameObjForAnimator", &BlockAnimation::gameObjForAnimator)
      .field("scriptAnimators", &BlockAnimation::scriptAnimators);
}
void ChangingGun::BlockAnimation::ResetAllValues() {
  *this = BlockAnimation{};
}
void ChangingGun::BlockAnimation::CopyValues(const BlockAnimation& objValues) {
  *this = objValues;
}

void ChangingGun::reflect(gf::ClassBuilder<ChangingGun>& c) {
  c.field("EntAnimList", &ChangingGun::EntAnimList)
      .field("CurrentAnimator", &ChangingGun::CurrentAnimator)
      .field("NextAnimator", &ChangingGun::NextAnimator)
      .field("changeAnimation", &ChangingGun::changeAnimation)
      .field("counterAmmo", &ChangingGun::counterAmmo)
      .op("ChangeGunManually", &ChangingGun::ChangeGunManually);
}

void ChangingGun::ChangeGunManually(std::string GunIndex) {
  GetAnimatorByButtonName(GunIndex);
}
void ChangingGun::start() {}
void ChangingGun::update() {}
bool ChangingGun::GetAnimatorByButtonName(const std::string&) {
  return false;
}
void ChangingGun::ListenerAnimations() {}

}  // namespace gf::game
