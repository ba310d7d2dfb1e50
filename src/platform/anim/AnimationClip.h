#pragma once

#include "platform/core/Asset.h"

#include <string>

namespace gf {

// A named stretch of animation for the simple clip player. Headless it only
// keeps time; the renderer reads the name and the play position.
class AnimationClip : public Asset {
 public:
  AnimationClip(std::string name, float length, bool loop = false)
      : Asset(std::move(name)), length(length), loop(loop) {}
  float length;  // seconds
  bool loop;
};

}  // namespace gf
