#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <cstdint>

namespace gf {
class Image;
class RawImage;
class Text;
}  // namespace gf

namespace gf::game {

// The player's integer health facing the behaviour-driven enemies. Besides
// its readouts it watches the scene's result popup: at zero health it opens
// the loss panel, and whenever the popup's totals agree it asks for the win.
class Health : public gf::Component {
  GF_COMPONENT(Health, gf::Component)
 public:
  std::int32_t health = 100;
  gf::Ref<gf::Text> textHealth;
  gf::Ref<gf::Image> filler;
  gf::Ref<gf::RawImage> Blood;

  void SetDamage(std::int32_t damage);
  void SetHealthToFull();

  void start() override;
  void fixedUpdate() override;

  static void reflect(gf::ClassBuilder<Health>& c);

 private:
  void showHealth();
  void setBloodOpacity(float alpha);
  void watchPopup();

  gf::Ref<gf::Component> popup_;
  bool reportedMissingPopup_ = false;
};

}  // namespace gf::game
