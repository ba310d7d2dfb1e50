#include "platform/audio/AudioService.h"

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SoundLibrary.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace gf {

AudioService::AudioService(World& world, std::unique_ptr<AudioBackend> backend)
    : Service(world), backend_(backend ? std::move(backend) : std::make_unique<SilentAudioBackend>()) {
  if (backend_->needsSamples()) worker_ = std::make_unique<SampleWorker>();
}

AudioService::~AudioService() {
  for (auto& r : sources_)
    if (AudioSource* s = r.get()) stopVoices(*s);
  worker_.reset();  // before the backend, which may hold the clips' converted copies
}

void AudioService::setPaused(bool paused) {
  if (paused == paused_) return;
  paused_ = paused;
  backend_->setPaused(paused);
}

void AudioService::setMasterVolume(float volume) {
  master_ = std::isfinite(volume) ? std::clamp(volume, 0.f, 1.f) : 0.f;
}

AudioListener* AudioService::listener() const {
  for (auto& r : listeners_)
    if (AudioListener* l = r.get(); l && l->isActiveAndEnabled()) return l;
  return nullptr;
}

namespace {
constexpr double kEndAllowance = 1e-6;  // seconds; far below one sample

float rolloff(const AudioSource& s, float distance) {
  float lo = std::max(s.minDistance, 0.01f);
  float hi = std::max(s.maxDistance, lo);
  float d = std::clamp(distance, lo, hi);
  if (s.rolloffMode == AudioRolloff::Linear) return hi > lo ? 1.f - (d - lo) / (hi - lo) : 1.f;
  // The inverse law holds until the far distance, then the loudness stays put.
  return lo / d;
}
}  // namespace

AudioService::Mix AudioService::mixFor(const AudioSource& s) const {
  Mix m{s.effectiveVolume(), 0.f};
  float blend = std::isfinite(s.spatialBlend) ? std::clamp(s.spatialBlend, 0.f, 1.f) : 0.f;
  AudioListener* l = blend > 0 ? listener() : nullptr;
  if (!l) return m;
  glm::vec3 local =
      l->transform().inverseTransformDirection(s.transform().position() - l->transform().position());
  float distance = glm::length(local);
  m.gain *= 1.f + (rolloff(s, distance) - 1.f) * blend;
  if (distance > 1e-4f) m.pan = std::clamp(local.x / distance, -1.f, 1.f) * blend;
  return m;
}

void AudioService::afterLateUpdate() {
  advance(world().time().unscaledDeltaTime);
  makeLibraryAhead();
}

void AudioService::makeLibraryAhead() {
  if (!worker_ || libraryQueued_) return;
  libraryQueued_ = true;
  for (const std::string& name : SoundLibrary::names())
    worker_->request(SoundLibrary::get(name), SampleWorker::Urgency::Ahead);
}

void AudioService::advance(float dt) {
  if (paused_) return;  // time stands still for sound, as it does on the device
  dt = std::isfinite(dt) ? std::max(dt, 0.f) : 0.f;
  std::erase_if(sources_, [](const Ref<AudioSource>& r) { return !r; });
  // A source may start or stop others from nowhere here, but keep to a copy anyway.
  std::vector<Ref<AudioSource>> now = sources_;
  for (auto& r : now)
    if (AudioSource* s = r.get()) updateSource(*s, dt);
}

void AudioService::updateSource(AudioSource& s, float dt) {
  if (s.voices_.empty()) return;
  const int64_t frame = world().time().frameCount;
  const float speed = std::isfinite(s.pitch) ? std::max(s.pitch, 0.f) : 1.f;
  const Mix mix = mixFor(s);
  for (auto& v : s.voices_) {
    if (v.paused) continue;
    if (v.main && v.looping != s.loop) {
      // The loop flag is live, as the game expects when it lets music end;
      // the device voice takes the new mode from where the clip is.
      v.looping = s.loop;
      if (v.id) v.needsRestart = true;
    }
    const double length = v.clip->lengthSeconds();
    if (v.startedFrame != frame) {
      v.position += double(dt) * speed;
      // Frame times are floats; without the allowance a 2 s clip stepped at
      // 0.02 would end a frame late.
      if (v.position >= length - kEndAllowance) {
        if (v.looping && length > 0) {
          v.position = std::fmod(v.position, length);
          if (length - v.position <= kEndAllowance) v.position = 0;
        } else {
          v.finished = true;
          s.silence(v);
          continue;
        }
      }
    }
    const float gain = std::min(1.f, mix.gain * v.volumeScale * master_);
    if (v.needsRestart) {
      s.silence(v);
      if (worker_ && !v.clip->ready()) {
        worker_->request(v.clip, SampleWorker::Urgency::Now);
        continue;  // started at its position in a later frame
      }
      v.id = backend_->start(v.clip, v.position, v.looping, gain, mix.pan);
      v.needsRestart = false;
    } else if (v.id) {
      backend_->setMix(v.id, gain, mix.pan);
    }
  }
  std::erase_if(s.voices_, [](const AudioSource::Voice& v) { return v.finished; });
}

void AudioService::stopVoices(AudioSource& s) {
  for (auto& v : s.voices_)
    if (v.id) {
      backend_->stop(v.id);
      v.id = 0;
    }
}

void AudioService::onComponentAdded(Component& c) {
  if (c.type().isA(AudioSource::staticType()))
    sources_.emplace_back(static_cast<AudioSource*>(&c));
  else if (c.type().isA(AudioListener::staticType()))
    listeners_.emplace_back(static_cast<AudioListener*>(&c));
}

void AudioService::onComponentRemoved(Component& c) {
  if (c.type().isA(AudioSource::staticType())) {
    auto& s = static_cast<AudioSource&>(c);
    stopVoices(s);
    std::erase_if(sources_, [&](const Ref<AudioSource>& r) { return r.get() == &s || !r; });
  } else if (c.type().isA(AudioListener::staticType())) {
    std::erase_if(listeners_, [&](const Ref<AudioListener>& r) { return r.get() == &c || !r; });
  }
}

}  // namespace gf
