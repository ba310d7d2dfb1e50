#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <vector>

namespace gf::content::home {

// The shop's 3D preview: while the shop's panel is open it stands in front of
// the main camera, behind the panel's window, and turns slowly under its own
// light; meanwhile what the window would otherwise show of the menu is put
// away. Which gun model is shown is the shop's business (its previews are
// children of `turntable`).
class GunShopStage : public gf::Component {
  GF_COMPONENT(GunShopStage, gf::Component)
 public:
  gf::ObjRef panel;                         // open while scaled up
  gf::ObjRef window;                        // the UI element the gun is framed by
  std::vector<gf::ObjRef> hiddenWhileOpen;  // what the window would show of the menu
  gf::ObjRef stage;                         // placed in front of the camera
  gf::ObjRef turntable;                     // turned about its up axis
  float distance = 1.2f;                    // metres in front of the camera
  float fill = 0.8f;                        // of the window the longest gun spans
  float turnDegreesPerSecond = 30;

  void lateUpdate() override;

  static void reflect(gf::ClassBuilder<GunShopStage>& c);

 private:
  void place(gf::GameObject& stageObject);
  void hideMenu(bool hide);
  float turned_ = 90;  // side on first
  std::vector<bool> wasActive_;
  bool wasOpen_ = false;
};

}  // namespace gf::content::home
