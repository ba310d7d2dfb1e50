#pragma once

#include "game/common/BehaviorList.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <set>
#include <string>
#include <vector>

namespace gf {
class AudioSource;
struct AnimatorStateInfo;
}  // namespace gf

namespace gf::game {

class PlayerBehaviorControl;

// On a weapon beside its PlayerBehaviorControl: entering a listed animation
// (the reload) plays its sound and loads the weapon, once per loop of a
// looping reload; optionally shows the cartridge in the hand mid-loop.
class PlayerPlaySound : public gf::Component {
  GF_COMPONENT(PlayerPlaySound, gf::Component)
 public:
  // One listed animation and its sound.
  struct BehaviorSound {
    static inline const int NumbBehavior = 1;
    gf::Ref<gf::AudioSource> SoundFromBehavior;
    PlBehavior Behavior;
    static void reflect(gf::RecordBuilder<BehaviorSound>& b);
  };

  static inline const int NumbBehSound = 1;

  bool PartSysContr = true;
  bool soundPlaed = false;
  float percentAnimation = 0.9f;
  float timer = 0;
  float timeWait = 0.1f;
  gf::ObjRef PatronMesh;
  bool showMesh = false;
  std::vector<BehaviorSound> BhSound = std::vector<BehaviorSound>(NumbBehSound);

  void start() override;
  void fixedUpdate() override;

  static void reflect(gf::ClassBuilder<PlayerPlaySound>& c);

 private:
  void playOnEntry(const std::vector<BehaviorSound>& rows, const gf::AnimatorStateInfo& playing);
  void findRearmPoint(const std::vector<BehaviorSound>& rows, const gf::AnimatorStateInfo& playing, int loop);
  void rearm(float step);
  void showCartridge(const std::vector<BehaviorSound>& rows, const gf::AnimatorStateInfo& playing, int loop);

  gf::Ref<PlayerBehaviorControl> plBehaviorContr;
  bool timerStart = false;
  bool setVisual = false;
};

}  // namespace gf::game
