#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace gf::game {

class PlayerBehaviorListener;

// On the player: the crosshair (`Aiming`) goes while the arms aim down the
// sights and comes back when they stop.
class AimingShowHide : public gf::Component {
  GF_COMPONENT(AimingShowHide, gf::Component)
 public:
  gf::ObjRef Aiming;

  void start() override;
  void fixedUpdate() override;

  static void reflect(gf::ClassBuilder<AimingShowHide>& c);

 private:
  bool Actived = true;
  gf::Ref<PlayerBehaviorListener> listener_;
};

}  // namespace gf::game
