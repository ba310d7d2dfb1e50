/*
 * Switches a set of colliders on for the length of a swing and off again. Two named operations
 * open and close the window, and a check on each physics step closes it early when the animator
 * has moved to a state other than the one that opened it.
 */
#include "game/enemies/EnemyStrikeWindow.h"

#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"

namespace gf::game {

void EnemyStrikeWindow::reflect(gf::ClassBuilder<EnemyStrikeWindow>& c) {
  c.field("volumes", &EnemyStrikeWindow::volumes)
      .property("open", [](EnemyStrikeWindow& w) { return gf::Value{w.isOpen()}; })
      .op("OpenStrike", &EnemyStrikeWindow::OpenStrike)
      .op("CloseStrike", &EnemyStrikeWindow::CloseStrike);
}

void EnemyStrikeWindow::start() {
  animator_ = getComponent<gf::Animator>();
  if (volumes.empty()) reportOnce("no striking volumes to arm; the enemy's blows land nowhere");
  // Closed until a swing opens them.
  setVolumes(false);
}

void EnemyStrikeWindow::OpenStrike() {
  const gf::Animator* anim = animator_.get();
  // Without an animator the name stays empty, and the next fixedUpdate() closes the window again.
  // Calling this while already open records the new state, so the window then follows that one.
  openedBy_ = anim ? anim->currentState().fullName : std::string();
  open_ = true;
  setVolumes(true);
}

void EnemyStrikeWindow::CloseStrike() {
  open_ = false;
  setVolumes(false);
}

void EnemyStrikeWindow::fixedUpdate() {
  if (!open_) return;
  const gf::Animator* anim = animator_.get();
  if (!anim || anim->currentState().fullName != openedBy_) CloseStrike();
}

void EnemyStrikeWindow::setVolumes(bool on) {
  for (const auto& ref : volumes) {
    if (gf::Collider* volume = ref.get())
      volume->setEnabled(on);
    else
      reportOnce("a striking volume is not set");
  }
}

}  // namespace gf::game
