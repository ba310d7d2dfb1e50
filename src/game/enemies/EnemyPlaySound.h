#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <cstdint>
#include <string>
#include <vector>

namespace gf {
class Animator;
class AudioSource;
struct AnimatorStateInfo;
}  // namespace gf

namespace gf::game {

// A sound that belongs to a point of an animation: a foot landing at 0.5 of
// the walk, a blow at 0.3 of a strike.
struct EnemySoundRow {
  std::string animationName;  // full state name
  float percentStart = 0;     // point of the cycle, 0..1
  gf::Ref<gf::AudioSource> audioForAnimation;

  static void reflect(gf::RecordBuilder<EnemySoundRow>& b);
};

// Starts an enemy's sounds in step with its animations: each row's source
// starts in the tenth of a cycle after its point, in every cycle of a
// looping state and in the first pass of a one-shot state. It starts once
// in each such window: restarting the clip on every step of the window would
// stutter its first few milliseconds before the last start is heard.
class EnemyPlaySound : public gf::Component {
  GF_COMPONENT(EnemyPlaySound, gf::Component)
 public:
  static inline std::int32_t numAnimation = 1;

  std::vector<EnemySoundRow> animList = std::vector<EnemySoundRow>(static_cast<size_t>(numAnimation));

  void start() override;
  void fixedUpdate() override;
  void PlaySound();

  // The sound window of a row: t within [n + p, n + p + 0.1] of its cycle n.
  static bool inWindow(float normalizedTime, float percentStart);

  static void reflect(gf::ClassBuilder<EnemyPlaySound>& c);

 private:
  // The window a row is in this step: the state's name and cycle number.
  struct Window {
    std::string state;
    int cycle = -1;
    bool operator==(const Window&) const = default;
  };
  bool windowOf(const EnemySoundRow& row, const gf::AnimatorStateInfo& current,
                const gf::AnimatorStateInfo& next, Window& out) const;

  gf::Ref<gf::Animator> animator_;
  std::vector<Window> lastStart_;  // per row: the window it last started in
};

}  // namespace gf::game
