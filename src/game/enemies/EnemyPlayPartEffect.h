#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <cstdint>
#include <string>
#include <vector>

namespace gf {
class Animator;
class ParticleSystem;
struct AnimatorStateInfo;
}  // namespace gf

namespace gf::game {

class EnemyHealth;

// A particle effect that belongs to a stretch of an animation: from
// `percentStart` to `percentStop` of its cycle.
struct EnemyEffectRow {
  std::string animationName;  // full state name
  float percentStart = 0;
  float percentStop = 1;
  gf::Ref<gf::ParticleSystem> partSys;

  static void reflect(gf::RecordBuilder<EnemyEffectRow>& b);
};

// Plays an enemy's particle effects in step with its animations: once per
// cycle of a looping state, over the first pass of a one-shot state. An
// effect also stops when the animation it belongs to gives way before its
// stop point (a breath cut short by a hit must not burn on while the enemy
// walks). The enemy's death stops them all for good.
class EnemyPlayPartEffect : public gf::Component {
  GF_COMPONENT(EnemyPlayPartEffect, gf::Component)
 public:
  static inline std::int32_t numAnimation = 1;

  std::vector<EnemyEffectRow> animList = std::vector<EnemyEffectRow>(static_cast<size_t>(numAnimation));
  gf::Ref<gf::Animator> animator;
  std::int32_t nI = 0;
  gf::Ref<EnemyHealth> EnmHealth;
  bool EnemyDeath = false;

  void start() override;
  void fixedUpdate() override;
  void PlayParticleEffect();
  void StopParticleEffect();

  static void reflect(gf::ClassBuilder<EnemyPlayPartEffect>& c);

 private:
  void playRow(EnemyEffectRow& row, const gf::AnimatorStateInfo& state, bool& started);

  std::vector<bool> started_;  // per row: its system plays because of it
};

}  // namespace gf::game
