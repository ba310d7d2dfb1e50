#pragma once

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

#include <vector>

namespace gf::game {

// The settings popup's input and graphics controls: look sensitivity (a
// slider with a step down and up), invert look, and the graphics quality
// choices. Every change is stored and applied at once; the controls show
// the stored values every frame.
class Settings_Controller : public Component {
  GF_COMPONENT(Settings_Controller, Component)
 public:
  Ref<Slider> SensitivitySlider;
  Ref<Text> SensitivityText;  // the factor, "1.0x"
  ObjRef InvertOn;            // shown while invert look is on
  // One button per graphics choice, low to high; the chosen one is tinted.
  std::vector<Ref<Button>> QualityButtons;
  Color chosenColor{0.86f, 0.33f, 0.12f, 1};
  Color otherColor{0.2f, 0.2f, 0.24f, 1};

  void start() override;
  void update() override;

  // -1 or +1: one step of the settings table down or up.
  void Sensitivity_Step(int direction);
  void Toggle_Invert_Look();
  void Set_Graphics_Quality(int index);

  static void reflect(ClassBuilder<Settings_Controller>& c);

 private:
  void changed();
};

}  // namespace gf::game
