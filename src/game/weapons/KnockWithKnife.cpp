/*
 * Switches the knife's trigger volume on and off from the player's current animation and passes
 * damage to the tagged zones that enter it. Each physics step first settles `Activate` from the
 * animator's state, then sets the collider to match. The trigger handler reads the same flag, so
 * the animation decides when a touch counts.
 */
#include "game/weapons/KnockWithKnife.h"

#include "game/enemies/EnemyDamage.h"
#include "game/player/PlayerBehaviorControl.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider.h"

namespace gf::game {

void KnockWithKnife::reflect(gf::ClassBuilder<KnockWithKnife>& c) {
  c.field("knifeCollider", &KnockWithKnife::knifeCollider)
      .field("Damage", &KnockWithKnife::Damage)
      .field("Activate", &KnockWithKnife::Activate)
      .field("percent", &KnockWithKnife::percent)
      .field("plBehavior", &KnockWithKnife::plBehavior)
      .field("Behavior", &KnockWithKnife::Behavior);
}

bool KnockWithKnife::striking() const {
  const PlayerBehaviorControl* control = plBehavior.get();
  const gf::Animator* animator = control ? control->CurAnimator.get() : nullptr;
  if (!animator) return false;
  const gf::AnimatorStateInfo s = animator->currentState(0);
  const float t = s.normalizedTime;
  const float n = static_cast<float>(static_cast<int>(t));
  for (const PlBehavior& row : Behavior)
    if (s.isName(row.AnimationName) && t < percent + n) return true;
  return false;
}

// The missing references are only reported here; striking() returns false for both, so the volume
// is still put away.
void KnockWithKnife::fixedUpdate() {
  if (!plBehavior)
    reportOnce("no plBehavior; the knife never hurts");
  else if (!plBehavior->CurAnimator)
    reportOnce("plBehavior has no CurAnimator yet; the knife does not hurt");
  Activate = striking();
  // The blade does not swing through space: its volume is there only while
  // it hurts, so a zombie already within reach is entered, and hit, once at
  // every strike rather than once when it walked up.
  if (gf::Collider* volume = knifeCollider.get())
    volume->setEnabled(Activate);
  else
    reportOnce("no knifeCollider; the blade's volume is never put away between strikes");
}

// The flag matters even though the volume is switched with it: without a `knifeCollider` nothing
// disables the volume, and this test alone stops harm between strikes.
void KnockWithKnife::onTriggerEnter(gf::Collider& other) {
  gf::GameObject& zone = other.gameObject();
  if (!zone.compareTag("HitedEnemy") || !Activate) return;
  if (auto* damage = zone.getComponent<EnemyDamage>())
    damage->SetDamage(Damage);
  else
    reportOnce("the \"HitedEnemy\" collider '" + zone.path() + "' has no EnemyDamage; it takes no damage");
}

}  // namespace gf::game
