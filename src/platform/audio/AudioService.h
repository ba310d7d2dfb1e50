#pragma once

#include "platform/audio/AudioBackend.h"
#include "platform/audio/SampleWorker.h"
#include "platform/core/Ref.h"
#include "platform/core/Service.h"

#include <memory>
#include <vector>

namespace gf {

class AudioListener;
class AudioSource;

// Plays the scene's audio sources. After the late updates of each frame it
// advances every playing clip by the frame's unscaled time, ends clips that
// have run out (so isPlaying turns false exactly when a clip's length has
// passed), wraps looping ones, and hands the mix (volume, mute, distance
// fall-off and pan from the listener) to its backend.
//
// A backend that plays samples gets each clip once its samples are made:
// they are made on a worker thread, the clips being played first and, from
// the first frame on, every sound of the sound library ahead of its first
// use. A voice whose clip is still being made keeps its time and is heard
// from where it has got to.
class AudioService : public Service {
 public:
  // Without a backend the service plays silently.
  explicit AudioService(World& world, std::unique_ptr<AudioBackend> backend = nullptr);
  ~AudioService() override;

  // Holds all sound and its timing (the window lost focus), or resumes it.
  void setPaused(bool paused);
  bool paused() const { return paused_; }
  // Scales every source; clamped to [0, 1].
  void setMasterVolume(float volume);
  float masterVolume() const { return master_; }

  AudioBackend& backend() { return *backend_; }
  // Null when the backend needs no samples.
  SampleWorker* sampleWorker() { return worker_.get(); }
  // The listener 3D sources are heard from, or null.
  AudioListener* listener() const;

  // Gain (0..1) and pan (-1..1) a source would get now, before the master
  // volume. Exposed for tests and the inspector.
  struct Mix {
    float gain = 0, pan = 0;
  };
  Mix mixFor(const AudioSource& source) const;

  // Advances playback by `dt` seconds; called by the frame, and by tests.
  void advance(float dt);

  void afterLateUpdate() override;
  void onComponentAdded(Component& c) override;
  void onComponentRemoved(Component& c) override;

 private:
  void updateSource(AudioSource& s, float dt);
  void stopVoices(AudioSource& s);
  void makeLibraryAhead();

  std::unique_ptr<AudioBackend> backend_;
  std::unique_ptr<SampleWorker> worker_;
  bool libraryQueued_ = false;
  std::vector<Ref<AudioSource>> sources_;
  std::vector<Ref<AudioListener>> listeners_;
  bool paused_ = false;
  float master_ = 1;
};

}  // namespace gf
