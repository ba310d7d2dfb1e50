#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <memory>
#include <vector>

namespace gf::game {

// The music player: background music on one source, numbered effects on
// another (0 button click, 1 popup open or close, 2 explosion, 3 level
// complete), and the stored "Music" and "Sound" switches applied to them.
// The first one lives for the whole run; copies that later scenes bring
// remove themselves.
class Sound_Manager : public gf::Component {
  GF_COMPONENT(Sound_Manager, gf::Component)
 public:
  static inline gf::Ref<Sound_Manager> Inst;

  std::vector<std::shared_ptr<gf::AudioClip>> BG;
  std::vector<std::shared_ptr<gf::AudioClip>> SFX;
  gf::Ref<gf::AudioSource> BGAudio;
  gf::Ref<gf::AudioSource> SFXAudio;
  // Stop the music when the current clip ends.
  bool isStopBg = false;

  // Plays background clip `clipID`; clips 0 to 2 loop until stopped.
  void PlayBG(int clipID);
  void StartBG();
  void StopBG();
  // Plays effect `clipID`, cutting off the one still sounding.
  void PlaySFX(int clipID);
  void StopSFX();
  void MuteUnmuteAudio(bool tag);

  void awake() override;
  void start() override;

  static void reflect(gf::ClassBuilder<Sound_Manager>& c);

 private:
  static bool loops(int clipID) { return clipID >= 0 && clipID <= 2; }
  const std::shared_ptr<gf::AudioClip>* clipAt(const std::vector<std::shared_ptr<gf::AudioClip>>& list,
                                               const char* listName, int clipID) const;
  void startMusic(int clipID);
  gf::Routine LoopTimer(int clipID);

  gf::RoutineHandle loopTimer_;
  int playingBg_ = -1;
};

}  // namespace gf::game
