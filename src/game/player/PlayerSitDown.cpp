#include "game/player/PlayerSitDown.h"

#include "game/enemies/Health.h"
#include "game/enemies/HealthManager.h"
#include "game/player/PlayerLife.h"
#include "platform/character/FirstPersonController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/input/InputService.h"
#include "platform/physics/CapsuleCollider.h"

#include <algorithm>
#include <string>

namespace gf::game {

void PlayerSitDown::reflect(gf::ClassBuilder<PlayerSitDown>& c) {
  c.field("cameraPlayer", &PlayerSitDown::cameraPlayer)
      .field("posSitDown", &PlayerSitDown::posSitDown)
      .field("posStandtUp", &PlayerSitDown::posStandtUp)
      .field("GunColUp", &PlayerSitDown::GunColUp)
      .field("GunColDown", &PlayerSitDown::GunColDown)
      .field("StandUp", &PlayerSitDown::StandUp)
      .field("SitDown", &PlayerSitDown::SitDown)
      .field("bodyDrop", &PlayerSitDown::bodyDrop)
      .field("cameraSpeed", &PlayerSitDown::cameraSpeed)
      .field("crouchSpeedScale", &PlayerSitDown::crouchSpeedScale)
      .property("inTunnel", [](PlayerSitDown& s) { return gf::Value{s.inTunnel}; })
      .property("stateSitDown", [](PlayerSitDown& s) { return gf::Value{s.stateSitDown}; })
      .property("SetPositionSit", [](PlayerSitDown& s) { return gf::Value{s.SetPositionSit}; })
      .property("crouching", [](PlayerSitDown& s) { return gf::Value{s.crouching()}; })
      .op("ChangingInTunnel", &PlayerSitDown::ChangingInTunnel);
}

void PlayerSitDown::ChangingInTunnel(bool tunnel) {
  inTunnel = tunnel;
}

void PlayerSitDown::start() {
  playerHealth = getComponent<Health>();
  playerBody_ = getComponent<HealthManager>();
  controller_ = getComponent<gf::FirstPersonController>();
  if (!controller_) reportOnce("no FirstPersonController on the player; crouching keeps its ground check");
  if (const gf::FirstPersonController* body = controller_.get()) {
    standingWalkSpeed_ = body->walkSpeed;
    standingRunSpeed_ = body->runSpeed;
  }
  checkParts();
}

bool PlayerSitDown::checkParts() {
  bool ok = true;
  auto need = [&](bool present, const char* field) {
    if (!present) {
      reportOnce(std::string(field) + " is not set; the player cannot crouch");
      ok = false;
    }
  };
  need(bool(cameraPlayer), "cameraPlayer");
  need(bool(posSitDown), "posSitDown");
  need(bool(posStandtUp), "posStandtUp");
  need(bool(StandUp), "StandUp");
  need(bool(SitDown), "SitDown");
  return ok;
}

void PlayerSitDown::update() {
  if (!playerAlive(playerHealth.get(), playerBody_.get())) return;
  if (!cameraPlayer || !posSitDown || !posStandtUp || !StandUp || !SitDown) {
    checkParts();
    return;
  }
  gf::Transform& camera = cameraPlayer->transform();
  playerVector = camera.position();
  const auto* input = world().service<gf::InputService>();
  const bool held = input && input->getButton("SitDown");
  const glm::vec3 down{0, -bodyDrop, 0};
  if (held && !stateSitDown && !SetPositionSit) {
    SetPositionSit = true;
    transform().translate(down);
  }
  if (!held && !inTunnel && stateSitDown && SetPositionSit) {
    SetPositionSit = false;
    transform().translate(-down);
  }
  const float frameTime = world().time().deltaTime;
  if (SetPositionSit)
    lower(frameTime);
  else if (stateSitDown)
    raise(frameTime);
}

// The camera is set where it was at the start of the frame (before the body
// moved) plus its sink or rise, so the view glides instead of jumping by the
// body's drop; it stops on the marker rather than passing it.
void PlayerSitDown::lower(float frameTime) {
  const float floor = posSitDown->transform().position().y;
  if (playerVector.y > floor) {
    playerVector.y = std::max(playerVector.y - cameraSpeed * frameTime, floor);
  } else {
    stateSitDown = true;
  }
  cameraPlayer->transform().setPosition(playerVector);
  setCrouchedParts(true);
}

void PlayerSitDown::raise(float frameTime) {
  const float top = posStandtUp->transform().position().y;
  if (playerVector.y < top) {
    playerVector.y = std::min(playerVector.y + cameraSpeed * frameTime, top);
  } else {
    stateSitDown = false;
  }
  cameraPlayer->transform().setPosition(playerVector);
  setCrouchedParts(false);
}

void PlayerSitDown::setCrouchedParts(bool crouched) {
  if (gf::GameObject* up = GunColUp.get()) up->setActive(!crouched);
  if (gf::GameObject* low = GunColDown.get()) low->setActive(crouched);
  SitDown->setEnabled(crouched);
  StandUp->setEnabled(!crouched);
  if (gf::FirstPersonController* body = controller_.get()) {
    // The ground is measured from the capsule that stands on it, from the
    // moment the body moves: measured from the other one, the body would
    // seem to hang 0.28 above the ground (and be pulled into it) or to be
    // sunk into it.
    body->m_Capsule = crouched ? SitDown.get() : StandUp.get();
    // A crouching player creeps.
    const float scale = crouched ? crouchSpeedScale : 1.f;
    body->walkSpeed = standingWalkSpeed_ * scale;
    body->runSpeed = standingRunSpeed_ * scale;
  }
}

}  // namespace gf::game
