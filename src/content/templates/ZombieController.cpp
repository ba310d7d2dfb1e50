/*
 * Builds the zombie's animator controller on the first request and hands that same object to every
 * caller, so a change made through the pointer reaches all its users. Movement between standing,
 * walking and running compares a float parameter with two thresholds, while strikes, flinches and
 * death wait for triggers.
 */
#include "content/templates/ZombieController.h"

#include "platform/anim/AnimatorController.h"
#include "platform/core/Log.h"

namespace gf::content {
namespace {

using gf::AnimatorParameterType;
using gf::ConditionMode;

// Below this speed setting the zombie stands; above the run threshold it runs.
constexpr float kStandSpeed = 0.05f;
constexpr float kRunSpeed = 2.5f;

std::shared_ptr<gf::AnimatorController> build() {
  auto c = std::make_shared<gf::AnimatorController>("Zombie");
  c->defaultState = "Idle";
  c->addParameter("Attack", AnimatorParameterType::Trigger);
  c->addParameter("Dead", AnimatorParameterType::Trigger);
  c->addParameter("Hit", AnimatorParameterType::Trigger);
  c->addParameter("SpeedMultiplier", AnimatorParameterType::Float, 1);

  c->addState("Idle", 2.0f, true);
  c->addState("Walk", 1.2f, true).speedParameter = "SpeedMultiplier";
  auto& run = c->addState("Run", 0.7f, true);
  run.speedParameter = "SpeedMultiplier";
  run.speed = 0.4f;  // a speed setting of 2.5 plays one run cycle per 0.7 s
  c->addState("Attack", 1.2f, false);
  c->addState("Hit", 0.5f, false);
  c->addState("Death", 1.6f, false);

  auto byFloat = [&](const char* from, const char* to, ConditionMode mode, float threshold) {
    auto& t = c->addTransition(from, to);
    t.conditions.push_back({"SpeedMultiplier", mode, threshold});
    t.duration = 0.2f;
  };
  byFloat("Idle", "Walk", ConditionMode::Greater, kStandSpeed);
  byFloat("Walk", "Idle", ConditionMode::Less, kStandSpeed);
  byFloat("Walk", "Run", ConditionMode::Greater, kRunSpeed);
  byFloat("Run", "Walk", ConditionMode::Less, kRunSpeed);
  // Below 0.05 the exit to Walk holds as well; either way ends in Idle, since Walk leaves on the
  // same threshold.
  byFloat("Run", "Idle", ConditionMode::Less, kStandSpeed);

  // Strikes and flinches start from any living state; the dead stay down.
  for (const char* from : {"Idle", "Walk", "Run", "Hit"}) {
    // "Hit" is in the list, so a strike can break off a flinch; "Attack" is not, so a strike
    // cannot restart itself.
    auto& strike = c->addTransition(from, "Attack");
    strike.conditions.push_back({"Attack", ConditionMode::If, 0});
    strike.duration = 0.1f;
  }
  // The mirror case: a hit interrupts a strike but does not restart a flinch.
  for (const char* from : {"Idle", "Walk", "Run", "Attack"}) {
    auto& flinch = c->addTransition(from, "Hit");
    flinch.conditions.push_back({"Hit", ConditionMode::If, 0});
    flinch.duration = 0.05f;
  }
  // No condition is needed: the clip plays to its end and returns to Idle, from where the speed
  // setting leads on to Walk.
  for (const char* back : {"Attack", "Hit"}) {
    auto& t = c->addTransition(back, "Idle");
    t.hasExitTime = true;
    t.exitTime = 1;
    t.duration = 0.15f;
  }
  auto& death = c->addAnyStateTransition("Death");
  death.conditions.push_back({"Dead", ConditionMode::If, 0});
  death.duration = 0.1f;

  std::string error;
  // An inconsistent controller is logged but still returned, so callers get a non-null pointer.
  if (!c->validate(error)) gf::Log::errorf("Zombie animator controller is inconsistent: {}", error);
  return c;
}

}  // namespace

std::shared_ptr<gf::AnimatorController> zombieController() {
  static const std::shared_ptr<gf::AnimatorController> controller = build();
  return controller;
}

}  // namespace gf::content
