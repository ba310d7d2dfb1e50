#pragma once

#include "platform/anim/AnimationClip.h"
#include "platform/core/Component.h"

#include <memory>
#include <string>
#include <vector>

namespace gf {

struct AnimationClipEntry {
  std::string name;
  std::shared_ptr<AnimationClip> clip;
  static void reflect(RecordBuilder<AnimationClipEntry>& b) {
    b.field("name", &AnimationClipEntry::name).field("clip", &AnimationClipEntry::clip);
  }
};

// The simple clip player: clips registered under names, a default `clip`,
// one clip playing at a time. Advanced by the AnimationService on the scaled
// frame time. A non-looping clip stops at its end and holds its last frame.
class Animation : public Component {
  GF_COMPONENT(Animation, Component)
 public:
  Animation();

  std::shared_ptr<AnimationClip> clip;  // what play() plays
  std::vector<AnimationClipEntry> clips;
  bool playAutomatically = true;  // play `clip` when enabled, if there is one
  float speed = 1;

  static void reflect(ClassBuilder<Animation>& c);

  // Registers `c` under `name` (replacing a clip of that name).
  void addClip(std::shared_ptr<AnimationClip> c, const std::string& name);
  // Makes a clip and registers it under its own name.
  std::shared_ptr<AnimationClip> addClip(const std::string& name, float length, bool loop = false);
  std::shared_ptr<AnimationClip> getClip(const std::string& name) const;
  int clipCount() const { return static_cast<int>(clips.size()); }

  // Plays `clip` from its start; false (logged) without one.
  bool play();
  // Plays the clip registered under `name`; false (logged) if there is none.
  bool play(const std::string& name);
  void stop();

  bool isPlaying() const { return playing_ != nullptr; }
  bool isPlaying(const std::string& name) const { return playing_ && playingName_ == name; }
  // Name under which the playing clip, or the finished one holding its last
  // frame, was started; empty after stop().
  const std::string& playingName() const { return playingName_; }
  const AnimationClip* playingClip() const { return playing_.get(); }
  // Seconds into the current loop (held at the end once a clip has finished).
  float time() const;
  // Loops completed plus the fraction of the current one.
  float normalizedTime() const;

  void advance(float dt);
  void onEnable() override;

 private:
  void start(std::shared_ptr<AnimationClip> c, const std::string& name);

  std::shared_ptr<AnimationClip> playing_;
  std::shared_ptr<AnimationClip> last_;
  std::string playingName_;
  double elapsed_ = 0;  // seconds since the clip started

  bool opPlay() { return play(); }
  bool opPlayClip(const std::string& name) { return play(name); }
};

}  // namespace gf
