#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

#include <string>

namespace gf::game {

// The home scene's loading screen: hidden until a life is spent and the level
// map's load request is raised, then a full-screen panel with a progress bar
// and a percentage while the gameplay scene loads in the background.
class LoadingBarScript : public Component {
  GF_COMPONENT(LoadingBarScript, Component)
 public:
  bool loadScene = false;
  std::string LoadingSceneName = "Play";
  Ref<Text> loadingText;
  Ref<Slider> sliderBar;
  ObjRef LoadingScreen;

  // Drops a request left over from an earlier visit and hides the screen.
  void start() override;
  // Starts the load once per home scene, the frame the request is seen.
  void update() override;

  Routine LoadNewScene(std::string sceneName);

  // The bar's value for a load's raw progress (full at 0.9, where the switch
  // to the new scene waits) and the label showing it ("50%").
  static float barValue(float rawProgress);
  static std::string percentText(float barValue);

  static void reflect(ClassBuilder<LoadingBarScript>& c);
};

}  // namespace gf::game
