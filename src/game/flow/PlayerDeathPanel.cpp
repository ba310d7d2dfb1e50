/*
 * Watches the player's health each frame and, after a delay, scales up the failure panel it sits
 * on. update reports the death to Level_Controller at once, then leaves the rest to
 * showAfterDelay, which checks the outcome again before it labels and opens the panel.
 */
#include "game/flow/PlayerDeathPanel.h"

#include "game/enemies/HealthManager.h"
#include "game/flow/EnemySpawner.h"
#include "game/flow/Level_Controller.h"
#include "game/flow/Level_Failed.h"
#include "game/flow/PanelAnimation.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace gf::game {

void PlayerDeathPanel::reflect(gf::ClassBuilder<PlayerDeathPanel>& c) {
  c.field("delay", &PlayerDeathPanel::delay);
  c.field("isShown", &PlayerDeathPanel::isShown);
}

HealthManager* PlayerDeathPanel::playerHealth() {
  // The spawner's target may be set later than the first update, so the lookup repeats until it
  // succeeds and is then kept.
  if (!player_)
    if (EnemySpawner* spawner = EnemySpawner::instance.get())
      if (gf::GameObject* target = spawner->target.get()) player_ = target->getComponent<HealthManager>();
  return player_.get();
}

void PlayerDeathPanel::update() {
  if (isShown || pending_) return;
  HealthManager* health = playerHealth();
  if (!health || !health->IsDead()) return;
  if (Level_Controller* controller = Level_Controller::instace.get()) controller->notePlayerDeath();
  // Set before the routine starts and never cleared, so later frames cannot start a second one,
  // even when a won level keeps the panel closed.
  pending_ = true;
  startRoutine(showAfterDelay());
}

gf::Routine PlayerDeathPanel::showAfterDelay() {
  co_await gf::WaitSeconds{delay};
  // A death after the last kill fails nothing: the level is won.
  if (Level_Controller* controller = Level_Controller::instace.get();
      controller && (controller->isLevelCompleted || controller->outcome == LevelOutcome::Won))
    co_return;
  isShown = true;
  if (Level_Failed* label = Level_Failed::instance.get())
    label->Change_Text_LEvel();
  else
    gf::Log::error("PlayerDeathPanel: no Level_Failed.instance to label");
  animatePanel(&gameObject(), 1, 1);
}

}  // namespace gf::game
