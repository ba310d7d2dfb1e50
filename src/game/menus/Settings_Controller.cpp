/*
 * Keeps the stored settings as the single source of truth for the controls. Input from the slider
 * listener or the button operations goes to a setter first and then through changed(), which
 * applies the settings to the world. Each update() reads the stored values back into the controls,
 * so a change made elsewhere shows up too.
 */
#include "game/menus/Settings_Controller.h"

#include "game/menus/Button_Controllers.h"
#include "game/profile/PlayerSettings.h"
#include "game/tables/GameTables.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"

#include <cmath>

#include <fmt/format.h>

namespace gf::game {

void Settings_Controller::start() {
  if (Slider* s = SensitivitySlider.get()) {
    const SettingsTable::Range& range = settingsTable().lookSensitivity;
    // The range is set before the value, and the listener is added last, so this first fill does
    // not reach it.
    s->minValue = range.min;
    s->maxValue = range.max;
    s->setValue(settings::lookSensitivity());
    // The listener captures a Ref instead of this, so a call that comes after the controller is
    // gone finds null and returns.
    Ref<Settings_Controller> self(this);
    s->addListener([self](float value) {
      Settings_Controller* me = self.get();
      // A value within 0.0001 of the stored one counts as no change, so update() writing the
      // stored factor to the slider does not store and apply it again.
      if (!me || std::abs(value - settings::lookSensitivity()) < 1e-4f) return;
      settings::setLookSensitivity(value);
      me->changed();
    });
  }
  settings::applyToWorld(world());
}

void Settings_Controller::update() {
  const float factor = settings::lookSensitivity();
  if (Slider* s = SensitivitySlider.get()) s->setValue(factor);
  if (Text* t = SensitivityText.get()) t->text = fmt::format("{:.1f}x", factor);
  if (GameObject* mark = InvertOn.get()) mark->setActive(settings::invertLook());
  // A stored quality that matches no index leaves all the buttons in otherColor.
  const int chosen = settings::graphicsQuality();
  for (size_t i = 0; i < QualityButtons.size(); ++i)
    if (Button* b = QualityButtons[i].get())
      if (Image* img = b->gameObject().getComponent<Image>())
        img->color = static_cast<int>(i) == chosen ? chosenColor : otherColor;
}

void Settings_Controller::Sensitivity_Step(int direction) {
  Button_Controllers::Button_Click_Sound();
  const float step = settingsTable().lookSensitivity.step;
  // Only the sign of direction counts: -3 still moves one step down, and 0 moves one step up.
  settings::setLookSensitivity(settings::lookSensitivity() + (direction < 0 ? -step : step));
  changed();
}

void Settings_Controller::Toggle_Invert_Look() {
  Button_Controllers::Button_Click_Sound();
  settings::setInvertLook(!settings::invertLook());
  changed();
}

void Settings_Controller::Set_Graphics_Quality(int index) {
  Button_Controllers::Button_Click_Sound();
  settings::setGraphicsQuality(index);
  changed();
}

// Call this after the setter, since applyToWorld is given only the world and not the new value.
void Settings_Controller::changed() {
  settings::applyToWorld(world());
}

void Settings_Controller::reflect(ClassBuilder<Settings_Controller>& c) {
  c.field("SensitivitySlider", &Settings_Controller::SensitivitySlider)
      .field("SensitivityText", &Settings_Controller::SensitivityText)
      .field("InvertOn", &Settings_Controller::InvertOn)
      .field("QualityButtons", &Settings_Controller::QualityButtons)
      .field("chosenColor", &Settings_Controller::chosenColor)
      .field("otherColor", &Settings_Controller::otherColor)
      .op("Sensitivity_Step", &Settings_Controller::Sensitivity_Step)
      .op("Toggle_Invert_Look", &Settings_Controller::Toggle_Invert_Look)
      .op("Set_Graphics_Quality", &Settings_Controller::Set_Graphics_Quality);
}

}  // namespace gf::game
