#pragma once

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/prefs/PreferenceStore.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace gf::game::testing {

// A bare world (no engine services) with a throwaway profile, stepped at a
// fixed 60 frames a second.
class EnemyWorld : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  EnemyWorld() : store_(gf::PreferenceStore::openInMemory()) {
    gf::setCurrentPrefs(store_.get());
    gf::Log::setEcho(false);
    gf::Log::clear();
  }
  ~EnemyWorld() override {
    gf::setCurrentPrefs(nullptr);
    gf::Log::setEcho(true);
  }

  gf::PreferenceStore& prefs() { return *store_; }

  void frames(int n) {
    for (int i = 0; i < n; ++i) world.step(kFrame);
  }
  void seconds(float s) { frames(static_cast<int>(s * 60.0f + 0.5f)); }
  double now() const { return world.time().time; }

  gf::World world;

 private:
  std::unique_ptr<gf::PreferenceStore> store_;
};

}  // namespace gf::game::testing
