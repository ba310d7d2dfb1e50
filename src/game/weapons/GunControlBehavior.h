#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <set>
#include <string>
#include <vector>

namespace gf {
class Animator;
class AudioSource;
}  // namespace gf

namespace gf::game {

class GunControlSystem;
class ParticleSystemControlBase;
class WeaponAmmo;

// A weapon's action: muzzle effect, hit test request and one bullet off,
// plus a second action left to the effect component. Run by the fire button
// or timed on the weapon's animations.
class GunControlBehavior : public gf::Component {
  GF_COMPONENT(GunControlBehavior, gf::Component)
 public:
  // An animation that carries actions, and when in its playback they run.
  struct AnimationList {
    std::string animationName;
    float percentStart = 0;
    float percentStartSecond = 0;
    gf::Ref<gf::AudioSource> audioForAnimation;
    static void reflect(gf::RecordBuilder<AnimationList>& b);
  };

  static inline const int numAnimation = 1;

  gf::Ref<ParticleSystemControlBase> partSysContr;
  bool GunConrlSysEnable = true;
  gf::Ref<GunControlSystem> gunContrlSys;
  std::vector<AnimationList> animList = std::vector<AnimationList>(numAnimation);

  // Runs the action once; the caller has already decided a shot is allowed.
  void _Ch_FireClick();
  // Runs the second action once (a casing, the launcher's grenade). Weapons
  // fired from the HUD follow their shot with it, as the animations would.
  void _Ch_SecondAction();

  void start() override;
  void update() override;

  static void reflect(gf::ClassBuilder<GunControlBehavior>& c);

 private:
  void ExecuteAction();
  void ExecuteSecondAction();
  void PlaySound();
  void playRowSound(const AnimationList& row);

  gf::Ref<gf::Animator> animator;
  gf::Ref<WeaponAmmo> Ammo;
  int iteration = 0;
  bool action = false;
  bool secondAction = false;
  std::string currentAnimation;
  // A single-shot playback has had its action and passed 0.9: it acts again
  // only once a new playback starts.
  bool playbackSpent_ = false;
};

}  // namespace gf::game
