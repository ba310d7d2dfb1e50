#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace gf::game {

// The home scene's menu controller. Its two sound operations use nothing of
// the controller itself, so the gameplay scene (which has no menu) calls them
// too.
class Button_Controllers : public Component {
  GF_COMPONENT(Button_Controllers, Component)
 public:
  static inline Ref<Button_Controllers> instance;

  void awake() override;
  // Starts the menu music (background clip 0).
  void start() override;

  // Sound effect 0 and 1 of the music player, wherever it is.
  static void Button_Click_Sound();
  static void Popup_Open_Close_Sound();

  static void reflect(ClassBuilder<Button_Controllers>& c);

 private:
  void clickSound() { Button_Click_Sound(); }
  void popupSound() { Popup_Open_Close_Sound(); }
};

}  // namespace gf::game
