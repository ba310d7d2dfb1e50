/*
 * Watches each frame whether the shop's panel is open and acts on the change: it switches the
 * stage object and puts the menu away or back. While the shop is open it also turns the turntable
 * and fits the stage behind the window again, from the camera and the window's current screen
 * rectangle. What was open and what was shown is remembered from one frame to the next.
 */
#include "content/home/GunShopStage.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/ui/UiService.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace gf::content::home {

void GunShopStage::reflect(gf::ClassBuilder<GunShopStage>& c) {
  c.field("panel", &GunShopStage::panel)
      .field("window", &GunShopStage::window)
      .field("hiddenWhileOpen", &GunShopStage::hiddenWhileOpen)
      .field("stage", &GunShopStage::stage)
      .field("turntable", &GunShopStage::turntable)
      .field("distance", &GunShopStage::distance)
      .field("fill", &GunShopStage::fill)
      .field("turnDegreesPerSecond", &GunShopStage::turnDegreesPerSecond);
}

void GunShopStage::lateUpdate() {
  gf::GameObject* p = panel.get();
  gf::GameObject* s = stage.get();
  if (!p || !s) {
    reportOnce("no panel or stage; the gun shop shows no preview");
    return;
  }
  // Half open is open enough: the window has its place by then.
  const bool open = p->activeInHierarchy() && p->transform().localScale.x > 0.5f;
  // Only a change may reach hideMenu: a second hide would record the already hidden objects as
  // inactive, and closing would then leave them hidden.
  if (open != wasOpen_) {
    s->setActive(open);
    hideMenu(open);
    wasOpen_ = open;
  }
  if (!open) return;
  // Unscaled time keeps the gun turning while game time is slowed or stopped. The remainder keeps
  // the angle small: 359 + 2 becomes 1.
  turned_ = std::fmod(turned_ + turnDegreesPerSecond * world().time().unscaledDeltaTime, 360.f);
  if (gf::GameObject* t = turntable.get())
    t->transform().localRotation = glm::angleAxis(glm::radians(turned_), glm::vec3(0, 1, 0));
  place(*s);
}

void GunShopStage::hideMenu(bool hide) {
  // Put back exactly what was shown before.
  if (hide) wasActive_.assign(hiddenWhileOpen.size(), false);
  for (size_t i = 0; i < hiddenWhileOpen.size(); ++i) {
    gf::GameObject* g = hiddenWhileOpen[i].get();
    if (!g) continue;
    if (hide) {
      wasActive_[i] = g->activeSelf();
      g->setActive(false);
    } else if (i < wasActive_.size()) {
      g->setActive(wasActive_[i]);
    }
  }
}

void GunShopStage::place(gf::GameObject& stageObject) {
  const gf::Camera* camera = gf::Camera::findMain(world());
  const gf::UiService* ui = world().service<gf::UiService>();
  const gf::GameObject* frame = window.get();
  if (!camera || !ui || !frame) return;
  const glm::vec2 screen = ui->screenSize();
  if (screen.x <= 0 || screen.y <= 0) return;
  const gf::UiRect rect = ui->screenRect(*frame);
  const glm::vec2 centre = (rect.min + rect.max) * 0.5f;
  const glm::vec2 ndc = centre / screen * 2.f - 1.f;
  const float halfHeight = std::tan(glm::radians(camera->fieldOfView) * 0.5f);
  const float aspect = screen.x / screen.y;

  const gf::Transform& view = camera->transform();
  // The ray is left unnormalised, with exactly 1 along the forward axis, so `distance` is a depth
  // even off centre and the size worked out below holds.
  const glm::vec3 ray =
      view.forward() + view.right() * (ndc.x * halfHeight * aspect) + view.up() * (ndc.y * halfHeight);
  gf::Transform& t = stageObject.transform();
  t.setPosition(view.position() + ray * distance);
  // Tipped a little away at the top, so the turn shows the gun's upper side.
  t.setRotation(view.rotation() * glm::angleAxis(glm::radians(12.f), glm::vec3(1, 0, 0)));
  // The gun spans `fill` of the window's narrower side, at the stage's depth.
  const glm::vec2 size = rect.max - rect.min;
  const float visibleHeight = 2 * distance * halfHeight;
  // With a 60 degree view at distance 1.2, about 1.39 units are visible in height; a window 360 of
  // 720 pixels high and wider than that gives 1.39 * 0.5 * 0.8, about 0.55.
  const float span = std::min(size.x, size.y) / screen.y * visibleHeight * fill;
  t.localScale = glm::vec3(std::max(span, 0.01f));
}

}  // namespace gf::content::home
