/*
 * Keeps the play position of one clip at a time. Both play overloads end in start, which resets
 * the clock, and advance then moves it until a non-looping clip reaches its end. playing_ says
 * whether time still runs, while last_ keeps the clip for time queries after it has finished; stop
 * clears both.
 */
#include "platform/anim/Animation.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

#include <algorithm>
#include <cmath>

namespace gf {

Animation::Animation() {
  // Time comes from advance, which AnimationService calls, not from a per-frame update.
  receivesUpdates_ = false;
}

void Animation::reflect(ClassBuilder<Animation>& c) {
  c.field("clip", &Animation::clip)
      .field("clips", &Animation::clips)
      .field("playAutomatically", &Animation::playAutomatically)
      .field("speed", &Animation::speed)
      .property("isPlaying", [](Animation& a) { return Value{a.isPlaying()}; })
      .property("playingName", [](Animation& a) { return Value{a.playingName()}; })
      .property("time", [](Animation& a) { return Value{a.time()}; })
      .property("normalizedTime", [](Animation& a) { return Value{a.normalizedTime()}; })
      .op("Play", &Animation::opPlay)
      .op("PlayClip", &Animation::opPlayClip)
      .op("Stop", &Animation::stop);
}

void Animation::addClip(std::shared_ptr<AnimationClip> c, const std::string& name) {
  if (!c) {
    Log::error("Animation on '" + gameObject().path() + "': no clip given for '" + name + "'");
    return;
  }
  for (auto& e : clips)
    if (e.name == name) {
      e.clip = std::move(c);
      return;
    }
  clips.push_back({name, std::move(c)});
}

std::shared_ptr<AnimationClip> Animation::addClip(const std::string& name, float length, bool loop) {
  auto c = std::make_shared<AnimationClip>(name, length, loop);
  addClip(c, name);
  return c;
}

std::shared_ptr<AnimationClip> Animation::getClip(const std::string& name) const {
  for (const auto& e : clips)
    if (e.name == name) return e.clip;
  return nullptr;
}

bool Animation::play() {
  if (!clip) {
    Log::error("Animation on '" + gameObject().path() + "' has no clip to play");
    return false;
  }
  start(clip, clip->name);
  return isPlaying();
}

bool Animation::play(const std::string& name) {
  auto c = getClip(name);
  if (!c) {
    Log::error("Animation on '" + gameObject().path() + "' has no clip named '" + name + "'");
    return false;
  }
  start(std::move(c), name);
  return isPlaying();
}

void Animation::start(std::shared_ptr<AnimationClip> c, const std::string& name) {
  // Written as a negation so that NaN is refused along with zero and negative lengths;
  // normalizedTime and fmod divide by the length. A refused clip leaves the present playback
  // untouched.
  if (!(c->length > 0)) {
    Log::error("Animation on '" + gameObject().path() + "': clip '" + name + "' has no length");
    return;
  }
  playing_ = c;
  last_ = std::move(c);
  playingName_ = name;
  elapsed_ = 0;
}

void Animation::stop() {
  playing_.reset();
  last_.reset();
  playingName_.clear();
  elapsed_ = 0;
}

float Animation::time() const {
  if (!last_) return 0;
  // A looping clip of 2 s at 5 s elapsed gives a time of 1, while normalizedTime gives 2.5.
  if (last_->loop) return static_cast<float>(std::fmod(elapsed_, double(last_->length)));
  return static_cast<float>(std::min(elapsed_, double(last_->length)));
}

float Animation::normalizedTime() const {
  return last_ ? static_cast<float>(elapsed_ / last_->length) : 0.f;
}

void Animation::advance(float dt) {
  if (!playing_) return;
  // A negative dt or speed counts as zero, so the clip pauses instead of running backwards.
  elapsed_ += double(std::max(0.f, dt)) * std::max(0.f, speed);
  if (!playing_->loop && elapsed_ >= playing_->length) {
    // Clamped so a finished clip reports a normalizedTime of exactly 1; last_ stays set to answer
    // it.
    elapsed_ = playing_->length;
    playing_.reset();
  }
}

void Animation::onEnable() {
  if (playAutomatically && clip) play();
}

}  // namespace gf
