#include "game/flow/LinkEnemies.h"

#include "game/enemies/HealthManager.h"
#include "game/enemies/LevelLink.h"
#include "game/flow/EnemySpawner.h"
#include "game/flow/Level_Controller.h"
#include "game/flow/WinLostPopup.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace gf::game {
namespace {

void countKill(HealthManager& zombie) {
  if (EnemySpawner* spawner = EnemySpawner::instance.get())
    ++spawner->Enemy_Kill_Counter;
  else
    gf::Log::errorf("HealthManager on '{}' died but there is no EnemySpawner.instance to count the kill",
                    zombie.gameObject().path());
}

void checkCompletion(HealthManager& body) {
  // The check runs on the body, so it ends when the body is removed.
  if (Level_Controller* controller = Level_Controller::instace.get())
    body.startRoutine(controller->Check_Level_Complete());
  else
    gf::Log::errorf("HealthManager on '{}' died but there is no Level_Controller.instace to check completion",
                    body.gameObject().path());
}

gf::Component* findResultPopup(const gf::World& world) {
  return world.findObjectOfType<WinLostPopup>();
}

void reportHealth(gf::Component& component, std::int32_t health) {
  auto* popup = dynamic_cast<WinLostPopup*>(&component);
  if (!popup) return;
  if (health <= 0) popup->OnLost();
  // Also while nothing has been released yet and both totals are 0; the
  // popup decides whether that is a win.
  if (popup->TotalEnamyInLevel == popup->TotalKilledEnamy) popup->WinCall();
}

}  // namespace

void linkEnemiesToLevel() {
  LevelLink& link = levelLink();
  link.countKill = countKill;
  link.checkCompletion = checkCompletion;
  link.findResultPopup = findResultPopup;
  link.reportHealth = reportHealth;
}

}  // namespace gf::game
