/*
 * Waits for the static load request of the level map, then shows the loading panel and drives its
 * bar from a coroutine until the new scene is ready. start() clears the request and hides the
 * panel, update() polls for the request, and LoadNewScene() refreshes bar and label once a frame.
 * The loadScene flag separates a request already taken from a new one.
 */
#include "game/menus/LoadingBarScript.h"

#include "game/menus/Level_Menu.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"

#include <algorithm>
#include <cmath>

namespace gf::game {
namespace {
// The raw progress of a load stops here while the new scene is switched in.
constexpr float kProgressBeforeSwitch = 0.9f;
}  // namespace

// Rescales the range 0 to 0.9 onto the whole bar: a raw 0.45 gives 0.5, shown as "50%", and
// anything from 0.9 up gives 1.
float LoadingBarScript::barValue(float rawProgress) {
  return std::clamp(rawProgress / kProgressBeforeSwitch, 0.f, 1.f);
}

std::string LoadingBarScript::percentText(float value) {
  return std::to_string(std::lround(value * 100)) + "%";
}

void LoadingBarScript::start() {
  Level_Menu::isLoad = false;
  if (Slider* bar = sliderBar.get()) bar->gameObject().setActive(false);
  if (GameObject* screen = LoadingScreen.get()) screen->setActive(false);
}

void LoadingBarScript::update() {
  if (!Level_Menu::isLoad || loadScene) return;
  // The request flag stays raised while the load runs, so this latch is what keeps the next frame
  // from starting a second one.
  loadScene = true;
  if (GameObject* screen = LoadingScreen.get())
    screen->setActive(true);
  else
    Log::error("LoadingBarScript: LoadingScreen is not set; loading without the panel");
  if (Slider* bar = sliderBar.get()) bar->gameObject().setActive(true);
  if (Text* label = loadingText.get()) label->text = "Loading...";
  startRoutine(LoadNewScene(LoadingSceneName));
}

Routine LoadingBarScript::LoadNewScene(std::string sceneName) {
  std::shared_ptr<AsyncLoad> load = world().loadSceneAsync(sceneName);
  if (!load) {
    // Nothing will replace this scene: give the menu back rather than hold
    // the player on a bar that never moves.
    Log::errorf("LoadingBarScript: scene \"{}\" cannot be loaded", sceneName);
    if (GameObject* screen = LoadingScreen.get()) screen->setActive(false);
    co_return;
  }
  while (!load->isDone) {
    const float p = barValue(load->progress);
    if (Slider* bar = sliderBar.get()) bar->setValue(p);
    if (Text* label = loadingText.get()) label->text = percentText(p);
    co_await NextFrame{};
  }
}

void LoadingBarScript::reflect(ClassBuilder<LoadingBarScript>& c) {
  using L = LoadingBarScript;
  c.field("loadScene", &L::loadScene)
      .field("LoadingSceneName", &L::LoadingSceneName)
      .field("loadingText", &L::loadingText)
      .field("sliderBar", &L::sliderBar)
      .field("LoadingScreen", &L::LoadingScreen);
}

}  // namespace gf::game
