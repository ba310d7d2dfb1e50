/*
 * Gives home scene tests a running world: a fresh preference store, the services, the loaded scene
 * and one frame already stepped. The store becomes the current one before anything else is built,
 * and the services are added before the scene that uses them. A derived SetUp has to call this one
 * first and check for a fatal failure before it goes on.
 */
#pragma once

#include "content/Scenes.h"
#include "platform/app/AppServices.h"
#include "platform/app/LocalAdProvider.h"
#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioService.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/input/InputService.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/ui/UiService.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

// The home scene as the game builds it, on a fresh in-memory profile, with
// the services its menus use; taps go through the UI service as a player's
// would.
class HomeWorld : public ::testing::Test {
 protected:
  void SetUp() override {
    store_ = gf::PreferenceStore::openInMemory();
    gf::setCurrentPrefs(store_.get());
    gf::Log::clear();
    world.addService<gf::InputService>();
    world.addService<gf::AppServices>();
    world.addService<gf::LocalAdProvider>();
    ui = &world.addService<gf::UiService>();
    world.addService<gf::AudioService>(gf::openAudioBackend(false));
    gf::content::registerGameScenes(world);
    ASSERT_TRUE(world.loadSceneNow("Home"));
    frame();
  }
  // The current store is a plain pointer to an object this fixture owns, so it is cleared before
  // the fixture destroys that object.
  void TearDown() override { gf::setCurrentPrefs(nullptr); }

  void frame() { world.step(1.f / 60.f); }
  // Fails with the UI service's own reason when the tap is refused. The assertions leave only this
  // helper, so the calling test continues; the frame lets the menus react before it looks.
  void click(const std::string& path) {
    gf::GameObject* g = world.findAny(path);
    ASSERT_NE(g, nullptr) << path;
    std::string why;
    ASSERT_TRUE(ui->click(*g, why)) << path << ": " << why;
    frame();
  }
  gf::PreferenceStore& store() { return *store_; }

  gf::World world;
  gf::UiService* ui = nullptr;

 private:
  std::unique_ptr<gf::PreferenceStore> store_;
};
