#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace gf::game {

// A creature hidden under the ground: once a trap sets `show`, it rises at
// `stepY` units per second until it reaches the height of `EndPosition`.
class ShowParazite : public gf::Component {
  GF_COMPONENT(ShowParazite, gf::Component)
 public:
  gf::ObjRef objParazite;
  gf::ObjRef EndPosition;
  float stepY = 3;
  bool show = false;

  void fixedUpdate() override;

  static void reflect(gf::ClassBuilder<ShowParazite>& c);
};

}  // namespace gf::game
