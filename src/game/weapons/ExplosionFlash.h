#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace gf {
class Light;
}

namespace gf::game {

// The flash of an explosion effect: its light goes out after `timeLife`.
class ExplosionFlash : public gf::Component {
  GF_COMPONENT(ExplosionFlash, gf::Component)
 public:
  float timer = 0;
  float timeLife = 1;  // seconds

  void start() override;
  void fixedUpdate() override;

  static void reflect(gf::ClassBuilder<ExplosionFlash>& c);

 private:
  gf::Ref<gf::Light> light_;
};

}  // namespace gf::game
