/*
 * Sorts the screen's aspect into one of three bands at start and writes that band's factor to the
 * CanvasScaler on the same object. If the scaler, the UI service or the screen height is missing,
 * it logs an error and leaves the factor alone.
 */
#include "game/menus/SetCanvasScaler.h"

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/UiService.h"

#include <sstream>

namespace gf::game {

// The first band includes 0.5 and the second stops short of 1.5. A 1080 by 1920 screen has aspect
// 0.5625, so it gets 0.5 in gameplay and 0.7 otherwise.
float SetCanvasScaler::matchFactorFor(float aspect, bool gameplay) {
  if (aspect <= 0.5f) return 0.22f;
  if (aspect < 1.5f) return gameplay ? 0.5f : 0.7f;
  return gameplay ? 0.4f : 0.5f;
}

void SetCanvasScaler::start() {
  auto* scaler = getComponent<CanvasScaler>();
  if (!scaler) {
    Log::error("SetCanvasScaler: no CanvasScaler on " + gameObject().name);
    return;
  }
  auto* ui = world().service<UiService>();
  if (!ui) {
    Log::error("SetCanvasScaler: no UI service tells the screen size; the canvas keeps its scaling");
    return;
  }
  const glm::vec2 screen = ui->screenSize();
  if (screen.y <= 0) {
    Log::error("SetCanvasScaler: the screen has no height; the canvas keeps its scaling");
    return;
  }
  const float aspect = screen.x / screen.y;
  std::ostringstream line;
  line << "aspect ::: " << aspect;
  Log::info(line.str());
  Log::info(aspect <= 0.5f ? "1" : aspect < 1.5f ? "2" : "3");
  scaler->matchWidthOrHeight = matchFactorFor(aspect, world().activeSceneName() == "Play");
}

void SetCanvasScaler::reflect(ClassBuilder<SetCanvasScaler>&) {}

}  // namespace gf::game
