#pragma once

#include "platform/core/Asset.h"

#include <functional>

namespace gf {

class FirstPersonController;

// What the owner of a character decides about it, shared by a template and
// all its clones. `bind` runs once when a controller starts and sets the
// controller's hooks (canAct, canJump) from what it finds on the character's
// object; a controller without rules, or whose rules leave a hook unset, is
// not held back by it.
class CharacterRules : public Asset {
 public:
  using Asset::Asset;
  std::function<void(FirstPersonController&)> bind;
};

}  // namespace gf
