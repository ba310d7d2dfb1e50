#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <vector>

namespace gf {
class Collider;
}

namespace gf::game {

// A timed explosive (the thrown bomb): after its fuse it blows up, pushing
// and hurting the spawned zombies in range, and removes itself.
class Grenade_Script : public gf::Component {
  GF_COMPONENT(Grenade_Script, gf::Component)
 public:
  float redius = 50;  // blast radius, metres
  float force = 700;
  gf::ObjRef ExpolosionEffect;
  bool hasExploded = false;
  std::vector<gf::Ref<gf::Collider>> colliders;  // found by the last blast

  void start() override;
  void update() override;

  static void reflect(gf::ClassBuilder<Grenade_Script>& c);

 private:
  void Explode();

  float Delay = 1.0f;  // fuse, seconds
  float countdown = 0;
};

}  // namespace gf::game
