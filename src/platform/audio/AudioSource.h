#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace gf {

class AudioService;

// How a 3D source fades with distance from the listener.
enum class AudioRolloff { Logarithmic, Linear };
GF_ENUM_NAMES(AudioRolloff, {"Logarithmic", 0}, {"Linear", 1})

// A point that plays clips. play() starts the main clip from its beginning
// (restarting it if it plays); playOneShot() lays a clip over whatever plays
// without interrupting it. Playback advances with the unscaled frame time
// (pausing the game does not stop sound), so headless runs keep the same
// timing as the window build.
//
// `volume` is clamped to [0, 1] where it is used; `mute` silences the source
// without stopping it (its clips keep their time). With `spatialBlend` 0 the
// source is heard flat (2D); at 1 it fades with its distance from the
// listener between `minDistance` and `maxDistance` and pans to its side.
class AudioSource : public Component {
  GF_COMPONENT(AudioSource, Component)
 public:
  AudioSource() { receivesUpdates_ = false; }

  std::shared_ptr<AudioClip> clip;
  bool mute = false;
  bool loop = false;  // acts on the clip already playing too
  float volume = 1;
  // Playback speed for timing; the SDL_mixer device plays at normal speed.
  float pitch = 1;
  bool playOnAwake = false;
  float spatialBlend = 0;
  float minDistance = 1;
  float maxDistance = 500;
  AudioRolloff rolloffMode = AudioRolloff::Logarithmic;

  // Starts `clip` from the beginning; without a clip it only stops. A
  // disabled or inactive source does not play (logged as a warning).
  void play();
  // Plays `oneShot` once over the main clip; volumeScale multiplies `volume`.
  void playOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale = 1);
  // The same with a sound of the sound library by name, so animation events
  // (one argument, a text) can lay a bolt's or a blade's sound over a state.
  void playClip(const std::string& soundName);
  // Ends the main clip and every one-shot.
  void stop();
  // Holds and resumes the main clip where it is.
  void pause();
  void unPause();

  // True while the main clip or any one-shot is sounding (muted or not).
  bool isPlaying() const;
  // Playback position of the main clip in seconds (0 when stopped).
  float time() const;
  void setTime(float seconds);
  void setVolume(float v);
  // The volume actually used: clamped, 0 when muted.
  float effectiveVolume() const;

  void onEnable() override;
  void onDisable() override;

  static void reflect(ClassBuilder<AudioSource>& c);

  // ---- playback state, advanced by the audio service
  struct Voice {
    std::shared_ptr<AudioClip> clip;
    double position = 0;  // seconds into the clip
    float volumeScale = 1;
    bool looping = false;
    bool main = false;  // the clip of play(), not a one-shot
    bool paused = false;
    bool finished = false;
    int64_t startedFrame = -1;  // not advanced in the frame it started in
    uint64_t id = 0;            // the backend's handle, 0 when none
    bool needsRestart = true;   // the backend has to (re)start it at `position`
  };
  const std::vector<Voice>& voices() const { return voices_; }

 private:
  friend class AudioService;
  Voice* mainVoice();
  const Voice* mainVoice() const;
  void addVoice(Voice v);
  // Ends the voices `which` selects, silencing them in the backend at once.
  template <class Pred>
  void endVoices(Pred which);
  void silence(Voice& v);

  std::vector<Voice> voices_;
};

}  // namespace gf
