#pragma once

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace gf::game {

class ChangingGun;
class GunControlSystem;

// The centre of the screen: flashes the hit marker when a ray of the gun in
// hand reaches an enemy, in the kill colour when that ray killed it.
class Crosshair : public gf::Component {
  GF_COMPONENT(Crosshair, gf::Component)
 public:
  gf::ObjRef hitMarker;
  float markerSeconds = 0.15f;
  gf::Color hitColor{1, 1, 1, 1};
  gf::Color killColor{1, 0.2f, 0.15f, 1};

  void start() override;
  void update() override;

  static void reflect(gf::ClassBuilder<Crosshair>& c);

 private:
  GunControlSystem* gunInHand();
  void show(bool kill);

  gf::Ref<ChangingGun> switcher_;
  gf::Ref<GunControlSystem> watched_;
  int hits_ = 0;
  int kills_ = 0;
  float shownFor_ = 0;
};

}  // namespace gf::game
