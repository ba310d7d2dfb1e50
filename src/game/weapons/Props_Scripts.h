#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <vector>

namespace gf {
class Collider;
}

namespace gf::game {

// An explosive prop: blown up by a scene event, it pushes and hurts the
// spawned zombies around it and removes itself.
class Props_Scripts : public gf::Component {
  GF_COMPONENT(Props_Scripts, gf::Component)
 public:
  Props_Scripts() { receivesUpdates_ = false; }

  float force = 700;
  gf::ObjRef ExpolosionEffect;
  std::vector<gf::Ref<gf::Collider>> colliders;  // found by the blast

  void Explode();

  static void reflect(gf::ClassBuilder<Props_Scripts>& c);

 private:
  float redius = 10;  // blast radius, metres
};

}  // namespace gf::game
