#pragma once

#include "platform/ui/Graphic.h"
#include "platform/ui/Sprite.h"

#include <memory>

namespace gf {

enum class ImageType { Simple, Filled };
GF_ENUM_NAMES(ImageType, {"Simple", 0}, {"Filled", 1})
enum class FillMethod { Horizontal, Vertical, Radial360 };
GF_ENUM_NAMES(FillMethod, {"Horizontal", 0}, {"Vertical", 1}, {"Radial360", 2})

// A sprite drawn in the element's rectangle, tinted by `color`. A Filled image
// shows only the `fillAmount` part of itself (health bars, reload rings).
class Image : public Graphic {
  GF_COMPONENT(Image, Graphic)
 public:
  std::shared_ptr<Sprite> sprite;
  ImageType imageType = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;

  float fillAmount() const { return fillAmount_; }
  // Kept within 0..1.
  void setFillAmount(float amount);

  static void reflect(ClassBuilder<Image>& c);

 private:
  float fillAmount_ = 1;
};

}  // namespace gf
