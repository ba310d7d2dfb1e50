#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace gf {
class Image;
class Text;
}  // namespace gf

namespace gf::game {

// The HUD health bar that the player's HealthManager fills every frame.
class Helthbar : public gf::Component {
  GF_COMPONENT(Helthbar, gf::Component)
 public:
  static inline gf::Ref<Helthbar> instance;

  gf::Ref<gf::Image> HelthImg;
  gf::Ref<gf::Text> Helth_Per;

  void awake() override;

  static void reflect(gf::ClassBuilder<Helthbar>& c);
};

}  // namespace gf::game
