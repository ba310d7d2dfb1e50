#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace gf::game {

class ShowParazite;

// A spear trap. The player stepping into it sets it off for good: the spears
// rise at `step` units per second until their height (in the trap's own
// space) reaches `positionY`, and the hidden parazite comes out.
class RaiseSpears : public gf::Component {
  GF_COMPONENT(RaiseSpears, gf::Component)
 public:
  bool raiseSpears = false;
  float positionY = 0;
  float step = 0.1f;
  gf::Ref<ShowParazite> parazite;
  gf::Ref<gf::Transform> objSpears;

  void fixedUpdate() override;
  void onTriggerEnter(gf::Collider& other) override;

  static void reflect(gf::ClassBuilder<RaiseSpears>& c);
};

}  // namespace gf::game
