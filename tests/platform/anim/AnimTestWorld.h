#pragma once

#include "platform/anim/AnimationService.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"

#include <gtest/gtest.h>

#include <memory>

namespace gf::test {

// A world with only the animation service, stepped in fixed frames.
class AnimWorld : public ::testing::Test {
 protected:
  static constexpr float kFrame = 0.05f;

  AnimWorld() {
    world.addService<AnimationService>();
    Log::setEcho(false);
    Log::clear();
  }
  ~AnimWorld() override { Log::setEcho(true); }

  Animator& animatorWith(std::shared_ptr<AnimatorController> c, const char* name = "Figure") {
    auto* a = world.createObject(name).addComponent<Animator>();
    a->controller = std::move(c);
    return *a;
  }
  // Whole frames covering `seconds` (rounded to the nearest frame).
  void run(float seconds) {
    const int frames = static_cast<int>(seconds / kFrame + 0.5f);
    for (int i = 0; i < frames; ++i) world.step(kFrame);
  }

  World world;
};

}  // namespace gf::test
