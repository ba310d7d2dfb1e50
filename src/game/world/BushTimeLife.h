#pragma once

#include "platform/core/Component.h"

namespace gf::game {

// A bush that removes itself after `timeLife` seconds of game time.
class BushTimeLife : public gf::Component {
  GF_COMPONENT(BushTimeLife, gf::Component)
 public:
  float timer = 0;
  float timeLife = 10;

  void start() override;
  void fixedUpdate() override;

  static void reflect(gf::ClassBuilder<BushTimeLife>& c);
};

}  // namespace gf::game
