#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <set>
#include <string>
#include <vector>

namespace gf {
class Animator;
}

namespace gf::game {

class PlayerBehaviorControl;
class WeaponAmmo;

// Hides the grenade in the hand once a throw animation has passed
// `percentHide` of its loop, and shows it again when the throw is over and
// the weapon still holds a grenade.
class ShowHideMesh : public gf::Component {
  GF_COMPONENT(ShowHideMesh, gf::Component)
 public:
  // One throw animation, by state name.
  struct AnimationRow {
    std::string AnimationName;
    static void reflect(gf::RecordBuilder<AnimationRow>& b);
  };

  static inline int NumbBehSound = 1;

  gf::Ref<PlayerBehaviorControl> plBehaviorContr;
  std::vector<gf::ObjRef> objectForHide = std::vector<gf::ObjRef>(1);
  float percentHide = 0;
  float percentShow = 0;  // below percentHide
  std::vector<AnimationRow> BhAnimator = std::vector<AnimationRow>(NumbBehSound);

  // The hide and show rule; PlayerHideGranade runs it every physics step.
  void ShowHideObject();

  void awake() override;

  static void reflect(gf::ClassBuilder<ShowHideMesh>& c);

 private:
  void copyFromControl();
  void setShown(bool shown);

  bool Hide = false;
  gf::Ref<gf::Animator> animator;
  gf::Ref<WeaponAmmo> Ammo;
};

}  // namespace gf::game
