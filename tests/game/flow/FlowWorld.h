#pragma once

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/prefs/PreferenceStore.h"

#include <memory>

// A bare world with its own in-memory profile and a cleared debug log,
// stepped at 60 frames a second.
class FlowWorld {
 public:
  FlowWorld() : store_(gf::PreferenceStore::openInMemory()) {
    gf::setCurrentPrefs(store_.get());
    gf::Log::clear();
  }
  ~FlowWorld() { gf::setCurrentPrefs(nullptr); }

  gf::World& world() { return *world_; }
  void run(float seconds) {
    const int frames = static_cast<int>(seconds * 60 + 0.5f);
    for (int i = 0; i < frames; ++i) world_->step(1.f / 60.f);
  }

 private:
  std::unique_ptr<gf::PreferenceStore> store_;
  std::unique_ptr<gf::World> world_ = std::make_unique<gf::World>();
};
