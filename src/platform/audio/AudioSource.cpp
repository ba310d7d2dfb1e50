/*
 * Keeps a source's voices, the main clip and its one-shots, in one list and edits that list on
 * play, stop, pause and seek. Starting is deferred: a voice is only marked needsRestart, and the
 * audio service starts it on the backend during its update. Silencing is immediate and goes
 * straight to the backend. A voice therefore can be in the list, with its position kept, while the
 * backend has nothing for it.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/AudioService.h"
#include "platform/audio/SoundLibrary.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"

#include <algorithm>
#include <cmath>

namespace gf {

void AudioSource::reflect(ClassBuilder<AudioSource>& c) {
  c.field("clip", &AudioSource::clip)
      .field("mute", &AudioSource::mute)
      .field("loop", &AudioSource::loop)
      .field("volume", &AudioSource::volume)
      .field("pitch", &AudioSource::pitch)
      .field("playOnAwake", &AudioSource::playOnAwake)
      .field("spatialBlend", &AudioSource::spatialBlend)
      .field("minDistance", &AudioSource::minDistance)
      .field("maxDistance", &AudioSource::maxDistance)
      .field("rolloffMode", &AudioSource::rolloffMode)
      .property("isPlaying", [](AudioSource& s) { return Value{s.isPlaying()}; })
      .property(
          "time", [](AudioSource& s) { return Value{s.time()}; },
          [](AudioSource& s, const Value& v) {
            // A value that is not a number leaves the position alone and reports failure.
            auto f = asFloat(v);
            if (f) s.setTime(*f);
            return f.has_value();
          })
      .op("play", &AudioSource::play)
      .op("playOneShot", &AudioSource::playOneShot)
      .op("playClip", &AudioSource::playClip)
      .op("stop", &AudioSource::stop)
      .op("pause", &AudioSource::pause)
      .op("unPause", &AudioSource::unPause);
}

AudioSource::Voice* AudioSource::mainVoice() {
  auto it = std::find_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.main; });
  return it == voices_.end() ? nullptr : &*it;
}

const AudioSource::Voice* AudioSource::mainVoice() const {
  return const_cast<AudioSource*>(this)->mainVoice();
}

void AudioSource::silence(Voice& v) {
  // Id 0 means the backend holds nothing for this voice. Clearing the id below makes a second call
  // do nothing; the voice itself stays in the list.
  if (v.id == 0) return;
  if (auto* service = world().service<AudioService>()) service->backend().stop(v.id);
  v.id = 0;
}

template <class Pred>
void AudioSource::endVoices(Pred which) {
  // Silencing comes before erasing, because the id is lost with the voice and the backend could
  // then no longer be told to stop it.
  for (Voice& v : voices_)
    if (which(v)) silence(v);
  std::erase_if(voices_, which);
}

void AudioSource::addVoice(Voice v) {
  v.startedFrame = world().time().frameCount;
  v.needsRestart = true;
  voices_.push_back(std::move(v));
}

void AudioSource::play() {
  // Runs before the checks, so a play() that is then refused has still ended the old main clip.
  // One-shots go on.
  endVoices([](const Voice& v) { return v.main; });
  if (!clip) return;
  if (!isActiveAndEnabled()) {
    Log::warningf("AudioSource on \"{}\": cannot play while disabled or inactive", gameObject().name);
    return;
  }
  addVoice({.clip = clip, .looping = loop, .main = true});
}

void AudioSource::playOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale) {
  if (!oneShot) {
    Log::warningf("AudioSource on \"{}\": playOneShot without a clip", gameObject().name);
    return;
  }
  if (!isActiveAndEnabled()) {
    Log::warningf("AudioSource on \"{}\": cannot play while disabled or inactive", gameObject().name);
    return;
  }
  // Negative scales become 0, and so does NaN, because max returns its first argument when the
  // comparison fails.
  addVoice({.clip = std::move(oneShot), .volumeScale = std::max(0.f, volumeScale)});
}

void AudioSource::playClip(const std::string& soundName) {
  if (auto named = SoundLibrary::get(soundName)) playOneShot(std::move(named));
}

void AudioSource::stop() {
  endVoices([](const Voice&) { return true; });
}

void AudioSource::pause() {
  if (Voice* v = mainVoice(); v && !v->paused) {
    // The backend voice is given up rather than held; position stays, and unPause() asks for a new
    // start from there.
    silence(*v);
    v->paused = true;
  }
}

void AudioSource::unPause() {
  if (Voice* v = mainVoice(); v && v->paused) {
    v->paused = false;
    v->needsRestart = true;
  }
}

bool AudioSource::isPlaying() const {
  return std::any_of(voices_.begin(), voices_.end(), [](const Voice& v) { return !v.paused; });
}

float AudioSource::time() const {
  const Voice* v = mainVoice();
  return v ? static_cast<float>(v->position) : 0.f;
}

void AudioSource::setTime(float seconds) {
  Voice* v = mainVoice();
  if (!v) return;
  double length = v->clip->lengthSeconds();
  // On a 2 s clip, 5 becomes 2 and -1 becomes 0; NaN and infinity also go to 0. The sounding voice
  // cannot be moved, so it is stopped and restarted at the new position.
  v->position = std::clamp(std::isfinite(seconds) ? double(seconds) : 0.0, 0.0, length);
  silence(*v);
  v->needsRestart = true;
}

void AudioSource::setVolume(float v) {
  volume = std::isfinite(v) ? std::clamp(v, 0.f, 1.f) : 0.f;
}

float AudioSource::effectiveVolume() const {
  if (mute || !std::isfinite(volume)) return 0.f;
  return std::clamp(volume, 0.f, 1.f);
}

void AudioSource::onEnable() {
  if (playOnAwake && clip) play();
}

void AudioSource::onDisable() {
  // The voices are erased, not paused, so enabling the source again does not resume them.
  stop();
}

}  // namespace gf
