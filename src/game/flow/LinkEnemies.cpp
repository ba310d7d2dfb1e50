/*
 * Supplies the functions that the enemies' code calls through LevelLink when something dies or the
 * player's health changes. linkEnemiesToLevel stores them in the shared link. For zombie levels,
 * countKill raises the spawner's counter, pays the reward and may settle the outcome, and
 * checkCompletion starts the controller's delayed check. For levels with a WinLostPopup, the last
 * three functions find the popup, feed its totals and report a win or loss to it.
 */
#include "game/flow/LinkEnemies.h"

#include "game/enemies/HealthManager.h"
#include "game/enemies/LevelLink.h"
#include "game/flow/EnemySpawner.h"
#include "game/flow/FundSystem.h"
#include "game/flow/KillReward.h"
#include "game/flow/LevelSystem.h"
#include "game/flow/Level_Controller.h"
#include "game/flow/RewardText.h"
#include "game/flow/WinLostPopup.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace gf::game {
namespace {

// A counted kill pays what the zombie is worth into the status area: the
// level's coins (and the stored balance), its experience, and the message.
void payKillReward(HealthManager& zombie) {
  // The reward is looked for up the hierarchy as well, so the health component may sit on a child
  // of the object that carries the KillReward.
  const KillReward* reward = zombie.getComponentInParent<KillReward>();
  if (!reward) {
    gf::Log::errorf("'{}' was killed but carries no KillReward; the kill pays nothing",
                    zombie.gameObject().path());
    return;
  }
  const gf::World& world = zombie.world();
  // The three payments are independent: if the scene lacks one receiver, that part is logged and
  // the others still go through.
  if (FundSystem* coins = world.findObjectOfType<FundSystem>(true))
    coins->AddFund(reward->fund);
  else
    gf::Log::error("a kill pays coins but the scene has no FundSystem; the coins are not paid");
  if (LevelSystem* experience = world.findObjectOfType<LevelSystem>(true))
    experience->GiveExp(reward->exp);
  else
    gf::Log::error("a kill pays experience but the scene has no LevelSystem; the experience is not given");
  if (RewardText* message = world.findObjectOfType<RewardText>(true))
    message->Show(reward->exp, reward->fund);
  else
    gf::Log::error("a kill pays a reward but the scene has no RewardText to show it");
}

void countKill(HealthManager& zombie) {
  EnemySpawner* spawner = EnemySpawner::instance.get();
  if (!spawner) {
    gf::Log::errorf("HealthManager on '{}' died but there is no EnemySpawner.instance to count the kill",
                    zombie.gameObject().path());
    return;
  }
  // The counter is raised before the comparison, so the kill that reaches the target is the one
  // that reports the win: with a target of 5 and 4 counted, this death makes it 5. A sixth kill no
  // longer matches and reports nothing.
  ++spawner->Enemy_Kill_Counter;
  payKillReward(zombie);
  if (spawner->Enemy_Kill_Counter != spawner->EnemyCounter) return;
  if (Level_Controller* controller = Level_Controller::instace.get()) controller->noteLastKill();
}

void checkCompletion(HealthManager& body) {
  // The player's death is noted before the check starts, so the check finds the level lost after
  // its wait, unless the last kill had already won it.
  if (body.isPlayer)
    if (Level_Controller* controller = Level_Controller::instace.get()) controller->notePlayerDeath();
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
  // The link hands over a plain Component, which keeps the popup's type out of that interface; a
  // component of another type is ignored.
  auto* popup = dynamic_cast<WinLostPopup*>(&component);
  if (!popup) return;
  if (health <= 0) popup->OnLost();
  // Also while nothing has been released yet and both totals are 0; the
  // popup decides whether that is a win.
  if (popup->TotalEnamyInLevel == popup->TotalKilledEnamy) popup->WinCall();
}

void countEnemyDeath(gf::Component& component) {
  if (auto* popup = dynamic_cast<WinLostPopup*>(&component)) ++popup->TotalKilledEnamy;
}

}  // namespace

// The hooks are plain functions that look up the spawner, controller and popup when called, so
// linking needs no scene to be loaded.
void linkEnemiesToLevel() {
  LevelLink& link = levelLink();
  link.countKill = countKill;
  link.checkCompletion = checkCompletion;
  link.findResultPopup = findResultPopup;
  link.reportHealth = reportHealth;
  link.countEnemyDeath = countEnemyDeath;
}

}  // namespace gf::game
