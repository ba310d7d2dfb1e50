#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <vector>

namespace gf {
class Collider;
}

namespace gf::game {

// An explosive prop: blown up by a scene event, or by shots once they have
// dealt `durability` damage, it pushes and hurts the spawned zombies around
// it and removes itself. It goes off once.
class Props_Scripts : public gf::Component {
  GF_COMPONENT(Props_Scripts, gf::Component)
 public:
  Props_Scripts() { receivesUpdates_ = false; }

  float force = 700;
  gf::ObjRef ExpolosionEffect;
  std::vector<gf::Ref<gf::Collider>> colliders;  // found by the blast
  int durability = 1;

  void Explode();
  // A shot or another blast that reached the prop.
  void TakeHit(int damage);
  // Another explosion nearby sets this one off a moment later, so a row of
  // barrels goes up one after another.
  void DetonateSoon();
  bool hasExploded() const { return exploded_; }

  static void reflect(gf::ClassBuilder<Props_Scripts>& c);

 private:
  float redius = 10;  // blast radius, metres
  bool exploded_ = false;
  bool fuseLit_ = false;
};

}  // namespace gf::game
