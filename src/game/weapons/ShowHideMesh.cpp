/*
 * Hides and shows the listed objects by the progress of a throw animation and by the ammunition
 * left. Each run of the rule first fills in references still missing from the player control, then
 * looks for the animator's current state among the listed animations. When one matches, its
 * progress decides; when none does, the bullet count decides. `Hide` keeps the last outcome and
 * selects which threshold is tested next.
 */
#include "game/weapons/ShowHideMesh.h"

#include "game/common/WeaponAmmo.h"
#include "game/player/PlayerBehaviorControl.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace gf::game {

void ShowHideMesh::AnimationRow::reflect(gf::RecordBuilder<AnimationRow>& b) {
  b.field("AnimationName", &AnimationRow::AnimationName);
}

void ShowHideMesh::reflect(gf::ClassBuilder<ShowHideMesh>& c) {
  c.field("plBehaviorContr", &ShowHideMesh::plBehaviorContr)
      .field("objectForHide", &ShowHideMesh::objectForHide)
      .field("percentHide", &ShowHideMesh::percentHide)
      .field("percentShow", &ShowHideMesh::percentShow)
      .field("BhAnimator", &ShowHideMesh::BhAnimator)
      .property("Hide", [](ShowHideMesh& s) { return gf::Value{s.Hide}; })
      .op("ShowHideObject", &ShowHideMesh::ShowHideObject);
}

void ShowHideMesh::awake() {
  copyFromControl();
}

void ShowHideMesh::copyFromControl() {
  // The control finds its animator and ammunition when it starts, which may
  // come after this component wakes: what is still missing is taken again.
  PlayerBehaviorControl* control = plBehaviorContr.get();
  // Leaves quietly, since ShowHideObject tries again on its next run.
  if (!control) return;
  if (!animator) animator = control->CurAnimator;
  if (!Ammo) Ammo = control->Ammo;
}

void ShowHideMesh::setShown(bool shown) {
  for (const gf::ObjRef& mesh : objectForHide)
    if (gf::GameObject* g = mesh.get()) g->setActive(shown);
  Hide = !shown;
}

void ShowHideMesh::ShowHideObject() {
  copyFromControl();
  gf::Animator* anim = animator.get();
  if (!anim) reportOnce("no animator from plBehaviorContr; the grenade in the hand is never hidden");
  const gf::AnimatorStateInfo s = anim ? anim->currentState(0) : gf::AnimatorStateInfo{};
  const float t = s.normalizedTime;
  // Adding the finished loops to a threshold makes it apply to the current loop rather than to the
  // first one only.
  const float n = static_cast<float>(static_cast<int>(t));
  bool matched = false;
  for (const AnimationRow& row : BhAnimator) {
    if (!s.isName(row.AnimationName)) continue;
    matched = true;
    // With `percentShow` 0.2 and `percentHide` 0.6, a shown object is hidden at time 0.7, stays
    // hidden at 1.1 and comes back at 1.3, inside the window of the second loop. `percentShow`
    // must stay below `percentHide`, or the window is empty.
    if (!Hide) {
      if (t > percentHide + n) setShown(false);
    } else if (percentShow + n < t && t < percentHide + n) {
      setShown(true);
    }
  }
  // A listed animation has the last word, so ammunition cannot bring the object back in the middle
  // of a throw.
  if (matched) return;
  if (WeaponAmmo* ammo = Ammo.get()) {
    // At zero nothing is changed, so an object hidden by the last throw stays hidden until the
    // count rises.
    if (ammo->bulletCount > 0) setShown(true);
  } else {
    reportOnce("no Ammo from plBehaviorContr; the grenade in the hand is not shown again");
  }
}

}  // namespace gf::game
