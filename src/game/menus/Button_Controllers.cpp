#include "game/menus/Button_Controllers.h"

#include "game/audio/Sound_Manager.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace gf::game {
namespace {

// The music player lives across scenes; it is found, not remembered.
Sound_Manager* musicPlayer() {
  return World::hasCurrent() ? World::current().findObjectOfType<Sound_Manager>() : nullptr;
}

void playEffect(int index) {
  if (auto* music = musicPlayer()) music->PlaySFX(index);
}

}  // namespace

void Button_Controllers::awake() {
  instance = this;
}

void Button_Controllers::start() {
  if (auto* music = musicPlayer())
    music->PlayBG(0);
  else
    Log::error("Button_Controllers: no Sound_Manager in the scene; menu music not started");
}

void Button_Controllers::Button_Click_Sound() {
  playEffect(0);
}

void Button_Controllers::Popup_Open_Close_Sound() {
  playEffect(1);
}

void Button_Controllers::reflect(ClassBuilder<Button_Controllers>& c) {
  c.staticRef("instance", &instance)
      .op("Button_Click_Sound", &Button_Controllers::clickSound)
      .op("Popup_Open_Close_Sound", &Button_Controllers::popupSound);
}

}  // namespace gf::game
