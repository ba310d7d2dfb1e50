/*
 * Fills the kill and time labels from the running spawner and level controller, showing zero for
 * whichever of the two is gone.
 */
#include "game/flow/LevelStats.h"

#include "game/flow/EnemySpawner.h"
#include "game/flow/FlowCalls.h"
#include "game/flow/Level_Controller.h"
#include "platform/ui/Text.h"

#include <string>

namespace gf::game {

void labelLevelStats(const gf::Ref<gf::Text>& kills, const gf::Ref<gf::Text>& time) {
  // A label that is not set is skipped before its text is built.
  if (kills.get()) {
    const EnemySpawner* spawner = EnemySpawner::instance.get();
    setLabel(kills, "Kills: " + std::to_string(spawner ? spawner->Enemy_Kill_Counter : 0));
  }
  if (time.get()) {
    const Level_Controller* controller = Level_Controller::instace.get();
    setLabel(time, "Time: " + Level_Controller::clockText(controller ? controller->playSeconds : 0));
  }
}

}  // namespace gf::game
