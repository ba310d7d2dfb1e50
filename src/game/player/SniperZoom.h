#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <string>

namespace gf {
class Camera;
class Text;
}  // namespace gf

namespace gf::game {

class PlayerBehaviorListener;

// On the player's camera: aiming with the scoped gun looks through its
// scope. The camera narrows to the scope's field of view (one of zoom1,
// zoom2, zoom3 degrees), the scope picture covers the HUD and the gun's own
// model is put away; "ZoomUp" and "ZoomDown" step between the three. Out of
// the scope the camera has its own field of view, which matches no step, so
// the zoom buttons change nothing; the scope keeps its last step for the
// next look through it.
class SniperZoom : public gf::Component {
  GF_COMPONENT(SniperZoom, gf::Component)
 public:
  float zoom1 = 8.0f;
  float zoom2 = 5.0f;
  float zoom3 = 1.5f;
  gf::Ref<gf::Camera> camSniper;
  gf::ObjRef scopedGun;  // the gun with the scope
  // The scope picture; found by scopeOverlayPath when unset. Its child
  // "Lens" gets the lens picture, "Zoom" (a text) the magnification.
  gf::ObjRef scopeOverlay;
  std::string scopeOverlayPath = "UI/CombatHud/Scope";

  bool scoped() const { return scoped_; }
  // How much slower the look should turn: the narrower the view, the more a
  // degree of turn moves the picture (1 out of the scope).
  float lookScale() const;
  float magnification() const;

  void start() override;
  void update() override;
  void fixedUpdate() override;
  void onDisable() override;

  static void reflect(gf::ClassBuilder<SniperZoom>& c);

 private:
  bool wantsScope() const;
  void enterScope();
  void leaveScope();
  void showGun(bool visible);
  void showOverlay(bool visible);
  void refreshLabel();

  gf::Ref<PlayerBehaviorListener> listener_;
  gf::Ref<gf::Text> zoomLabel_;
  bool scoped_ = false;
  float unscopedFov_ = 60;
  float scopeFov_ = 8;
};

}  // namespace gf::game
