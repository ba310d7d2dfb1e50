#include "game/flow/PanelAnimation.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/ui/UiService.h"

namespace gf::game {

void animatePanel(GameObject* panel, float x, float y) {
  if (!panel) {
    Log::error("panel animation: the panel is not set");
    return;
  }
  if (auto* ui = panel->world().service<UiService>()) {
    ui->tweenScale(*panel, {x, y}, kPanelAnimationSeconds, /*unscaledTime=*/true);
    return;
  }
  // Without a UI service (bare test worlds) the panel simply takes its end scale.
  auto& scale = panel->transform().localScale;
  scale = {x, y, scale.z};
}

}  // namespace gf::game
