/*
 * Switches the player's camera between its own view and the scope's. Each frame update compares
 * what wantsScope asks for with scoped_ and enters or leaves the scope on a change; fixedUpdate
 * steps the zoom and refreshes the label. The camera's fieldOfView itself holds the current zoom
 * step, while unscopedFov_ and scopeFov_ keep whichever view is not in use.
 */
#include "game/player/SniperZoom.h"

#include "game/player/PlayerBehaviorListener.h"
#include "game/player/ScopeLens.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/input/InputService.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ModelRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <glm/trigonometric.hpp>

#include <cmath>

namespace gf::game {
namespace {

bool isAiming(PlayerBehavior b) {
  return b == PlayerBehavior::Aiming || b == PlayerBehavior::AimingShot || b == PlayerBehavior::AimingWalk;
}

// Half the width of the view at distance 1, so ratios of it compare picture sizes exactly, which
// ratios of angles would not.
float halfTan(float fovDegrees) {
  return std::tan(glm::radians(fovDegrees) * 0.5f);
}

}  // namespace

void SniperZoom::reflect(gf::ClassBuilder<SniperZoom>& c) {
  c.field("zoom1", &SniperZoom::zoom1)
      .field("zoom2", &SniperZoom::zoom2)
      .field("zoom3", &SniperZoom::zoom3)
      .field("camSniper", &SniperZoom::camSniper)
      .field("scopedGun", &SniperZoom::scopedGun)
      .field("scopeOverlay", &SniperZoom::scopeOverlay)
      .field("scopeOverlayPath", &SniperZoom::scopeOverlayPath)
      .property("scoped", [](SniperZoom& z) { return gf::Value{z.scoped_}; })
      .property("lookScale", [](SniperZoom& z) { return gf::Value{z.lookScale()}; })
      .property("magnification", [](SniperZoom& z) { return gf::Value{z.magnification()}; });
}

void SniperZoom::start() {
  if (!camSniper) camSniper = getComponent<gf::Camera>();
  if (!camSniper) reportOnce("no camSniper (the scope's camera); there is no scope view");
  listener_ = getComponentInParent<PlayerBehaviorListener>();
  if (!listener_) reportOnce("no PlayerBehaviorListener above the camera; the scope never comes up");
  if (!scopedGun) reportOnce("scopedGun is not set; the scope never comes up");
  // The picture waits hidden until the first look through the scope.
  if (!scopeOverlay && !scopeOverlayPath.empty()) scopeOverlay = world().findAny(scopeOverlayPath);
  if (gf::GameObject* overlay = scopeOverlay.get()) {
    if (gf::GameObject* lens = overlay->find("Lens"))
      if (auto* image = lens->getComponent<gf::Image>()) image->sprite = scopeLensSprite();
    if (gf::GameObject* label = overlay->find("Zoom")) zoomLabel_ = label->getComponent<gf::Text>();
    overlay->setActive(false);
  } else {
    reportOnce("no scope picture at '" + scopeOverlayPath + "'; the scope shows the bare view");
  }
  // The first look through the scope starts at zoom1, whose value may have been set through
  // reflection.
  scopeFov_ = zoom1;
}

float SniperZoom::lookScale() const {
  const gf::Camera* cam = camSniper.get();
  if (!scoped_ || !cam) return 1;
  // From 60 to 8 degrees this is tan 4 / tan 30, about 0.12, which magnification() turns round
  // into about 8.3.
  return halfTan(cam->fieldOfView) / halfTan(unscopedFov_);
}

float SniperZoom::magnification() const {
  const float scale = lookScale();
  return scale > 0 ? 1.f / scale : 1.f;
}

// The gun must stay active while its scope is in use, which is why showGun switches renderers and
// not the object: an inactive gun would end the scope view on the next update.
bool SniperZoom::wantsScope() const {
  const PlayerBehaviorListener* listener = listener_.get();
  const gf::GameObject* gun = scopedGun.get();
  return listener && gun && gun->activeInHierarchy() && listener->alive() &&
         isAiming(listener->CurrentBehavior);
}

void SniperZoom::update() {
  if (!camSniper) return;
  const bool want = wantsScope();
  // Acts on changes alone. Entering twice would store the scope's narrow view as unscopedFov_ and
  // lose the camera's own.
  if (want && !scoped_)
    enterScope();
  else if (!want && scoped_)
    leaveScope();
}

void SniperZoom::fixedUpdate() {
  gf::Camera* cam = camSniper.get();
  const auto* input = world().service<gf::InputService>();
  if (!cam || !input) return;
  // Exact comparisons: a view that is on no step (out of the scope) stays.
  float& fov = cam->fieldOfView;
  // One press moves one step, and the ends do not wrap round. The comparisons work because the
  // view is copied unchanged from the zoom fields and back through scopeFov_.
  if (input->getButtonDown("ZoomUp")) {
    if (fov == zoom1)
      fov = zoom2;
    else if (fov == zoom2)
      fov = zoom3;
  }
  if (input->getButtonDown("ZoomDown")) {
    if (fov == zoom3)
      fov = zoom2;
    else if (fov == zoom2)
      fov = zoom1;
  }
  if (scoped_) refreshLabel();
}

// No update follows to leave the scope, so without this the view would stay narrow and the gun
// hidden.
void SniperZoom::onDisable() {
  if (scoped_) leaveScope();
}

// Needs a live camera, which update has checked. The old view is saved before it is overwritten,
// and the label comes last because it is worked out from both views and scoped_.
void SniperZoom::enterScope() {
  gf::Camera* cam = camSniper.get();
  scoped_ = true;
  unscopedFov_ = cam->fieldOfView;
  cam->fieldOfView = scopeFov_;
  showGun(false);
  showOverlay(true);
  refreshLabel();
}

void SniperZoom::leaveScope() {
  scoped_ = false;
  // Saves the zoom step before restoring the view; the gun and overlay are put back even when the
  // camera is gone.
  if (gf::Camera* cam = camSniper.get()) {
    scopeFov_ = cam->fieldOfView;
    cam->fieldOfView = unscopedFov_;
  }
  showGun(true);
  showOverlay(false);
}

void SniperZoom::showGun(bool visible) {
  gf::GameObject* gun = scopedGun.get();
  if (!gun) return;
  for (auto* r : gun->getComponentsInChildren<gf::ModelRenderer>(true)) r->setEnabled(visible);
  for (auto* r : gun->getComponentsInChildren<gf::MeshRenderer>(true)) r->setEnabled(visible);
}

void SniperZoom::showOverlay(bool visible) {
  if (gf::GameObject* overlay = scopeOverlay.get()) overlay->setActive(visible);
}

void SniperZoom::refreshLabel() {
  // Rounded to a whole number: 8.3 shows as "8x".
  if (gf::Text* label = zoomLabel_.get())
    label->text = std::to_string(static_cast<int>(std::lround(magnification()))) + "x";
}

}  // namespace gf::game
