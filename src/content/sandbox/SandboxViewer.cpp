/*
 * Each update reads the joysticks and buttons, turns and moves the viewer over the sandbox ground,
 * then works out the shot timer, the muzzle light and the arms' pose from the same input. The
 * timer shotLeft_ drives both the flash and the recoil pose, so it is set and counted down before
 * either reads it. Arms, light and sparks may each be unset and are checked at every use.
 */
#include "content/sandbox/SandboxViewer.h"

#include "content/sandbox/SandboxScene.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/input/InputService.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/Light.h"
#include "platform/render/ModelDef.h"
#include "platform/render/ModelRenderer.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <array>
#include <cmath>

namespace gf::content {
namespace {

const std::array<std::string, 4> kGuns = {"fp_glock", "fp_mp5k", "fp_akm", "fp_m870"};

}  // namespace

void SandboxViewer::update() {
  const float dt = world().time().deltaTime;
  glm::vec2 move(0), look(0);
  bool run = false, fire = false, aim = false;
  if (const auto* input = world().service<InputService>()) {
    move = input->joystick("Movement");
    look = input->joystick("Camera");
    run = input->getButton("Run");
    fire = input->getButtonDown("Fire");
    aim = input->getButton("Aiming");
    if (input->getButtonDown("SwitchWeapon")) nextGun();
  }
  // Only vectors longer than 1 are shortened: a diagonal (1, 1) becomes about (0.71, 0.71), while
  // a half-pushed stick keeps its slower pace.
  if (glm::length(move) > 1) move = glm::normalize(move);
  yaw = std::fmod(yaw + look.x * lookDegrees, 360.f);
  pitch = std::clamp(pitch - look.y * lookDegrees, -80.f, 80.f);
  transform().setEulerAngles({pitch, yaw, 0});

  const float y = glm::radians(yaw);
  // Built from yaw alone, so looking up or down does not change the walking speed. Yaw 0 faces +Z
  // with +X on the right; yaw 90 faces +X.
  const glm::vec3 forward(std::sin(y), 0, std::cos(y)), right(std::cos(y), 0, -std::sin(y));
  const bool moving = glm::length(move) > 0.1f;
  const float speed = run && !aim ? runSpeed : walkSpeed;
  glm::vec3 p = transform().position() + (forward * move.y + right * move.x) * speed * dt;
  p.y = sandboxGroundHeight(p.x, p.z) + eyeHeight;
  transform().setPosition(p);

  if (fire) {
    shotLeft_ = 0.3f;
    if (auto* s = sparks.get()) s->play();
  }
  shotLeft_ = std::max(shotLeft_ - dt, 0.f);
  // The timer starts at 0.3, so the light can be on only within the first 0.06 s of a shot.
  if (auto* flash = muzzleLight.get()) flash->setEnabled(shotLeft_ > 0.24f);

  if (auto* a = arms.get()) {
    std::string state = "Idle";
    // A running shot outranks aiming, and aiming outranks running, as it does for the speed above.
    if (shotLeft_ > 0)
      state = aim ? "AimingShot" : "Shot";
    else if (aim)
      state = moving ? "AimingWalk" : "Aiming";
    else if (moving)
      state = run ? "Run" : "Walk";
    a->state = state;
    // The search for "Shot" matches "AimingShot" too; its 0.3 s cycle equals the shot timer.
    a->cycleSeconds = state == "Run"                            ? 0.6f
                      : state == "Walk"                         ? 0.9f
                      : state.find("Shot") != std::string::npos ? 0.3f
                                                                : 2.5f;
  }
}

void SandboxViewer::nextGun() {
  // Wraps from the last gun, index 3, back to 0.
  gun_ = (gun_ + 1) % static_cast<int>(kGuns.size());
  if (auto* a = arms.get()) {
    if (auto model = ModelLibrary::get(kGuns[static_cast<size_t>(gun_)])) a->model = model;
  }
}

const std::string& SandboxViewer::gunName() const {
  return kGuns[static_cast<size_t>(gun_)];
}

void SandboxViewer::reflect(ClassBuilder<SandboxViewer>& c) {
  c.field("walkSpeed", &SandboxViewer::walkSpeed)
      .field("runSpeed", &SandboxViewer::runSpeed)
      .field("lookDegrees", &SandboxViewer::lookDegrees)
      .field("yaw", &SandboxViewer::yaw)
      .field("pitch", &SandboxViewer::pitch)
      .field("arms", &SandboxViewer::arms)
      .field("muzzleLight", &SandboxViewer::muzzleLight)
      .field("sparks", &SandboxViewer::sparks)
      .op("NextGun", &SandboxViewer::nextGun);
}

}  // namespace gf::content
