#pragma once

#include "platform/ui/Image.h"

namespace gf {

// An image drawn as it is (no slicing, no fill); used for pictures such as
// the map's background. `fillAmount` is kept for the same reflection as images.
class RawImage : public Image {
  GF_COMPONENT(RawImage, Image)
 public:
  static void reflect(ClassBuilder<RawImage>& c) {}
};

}  // namespace gf
