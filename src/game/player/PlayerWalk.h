#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <string>
#include <vector>

namespace gf {
class AudioSource;
class FirstPersonController;
}  // namespace gf

namespace gf::game {

class Health;
class HealthManager;
class PlayerBehaviorListener;

// On the player: footsteps at the walking or running pace, the jump sound
// when a jump starts and the landing sound when the body is back on the
// ground after it.
class PlayerWalk : public gf::Component {
  GF_COMPONENT(PlayerWalk, gf::Component)
 public:
  float timer = 0;
  float timerJump = 0;
  // The walking pace now: walkStepSeconds, or aimingWalkStepSeconds while
  // "Aiming" is held (careful steps).
  float waitTimeWalk = 0.5f;
  float walkStepSeconds = 0.5f;
  float aimingWalkStepSeconds = 0.8f;
  float waitTimeRun = 0.28f;
  float waitJump = 0.2f;  // earliest landing sound after the jump sound
  gf::Ref<gf::AudioSource> audioWalk;
  gf::Ref<gf::AudioSource> audioRun;
  gf::Ref<gf::AudioSource> audioJump;
  gf::Ref<gf::AudioSource> audioLanding;
  // Sounds of the sound library a step picks from instead of its source's
  // own clip, never the same one twice running (empty: the source's clip).
  std::vector<std::string> walkVariants;
  std::vector<std::string> runVariants;

  // The jump sound has played and the landing has not yet.
  bool jumpSounded() const { return jumpPlay; }

  void start() override;
  void fixedUpdate() override;

  static void reflect(gf::ClassBuilder<PlayerWalk>& c);

 private:
  void play(gf::Ref<gf::AudioSource>& sound, const char* field);
  void playStep(gf::Ref<gf::AudioSource>& sound, const char* field, const std::vector<std::string>& variants);
  void checkVariants(const std::vector<std::string>& variants, const char* field);

  bool run = false;
  bool jump = false;
  bool jumpPlay = false;
  int lastVariant_ = -1;
  gf::Ref<gf::FirstPersonController> controller_;
  gf::Ref<PlayerBehaviorListener> PlBehaviorListr;
  gf::Ref<Health> playerHealth;
  gf::Ref<HealthManager> playerBody_;
};

}  // namespace gf::game
