#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <vector>

namespace gf::content::home {

// The lives popup's row of hearts: one lit per stored life, dim for the
// missing ones, and the count ("7/5" past the limit) beside them.
class LifeHearts : public gf::Component {
  GF_COMPONENT(LifeHearts, gf::Component)
 public:
  std::vector<gf::Ref<gf::Image>> hearts;
  gf::Ref<gf::Text> count;

  void update() override;

  static void reflect(gf::ClassBuilder<LifeHearts>& c);
};

}  // namespace gf::content::home
