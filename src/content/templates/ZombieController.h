#pragma once

#include <memory>

namespace gf {
class AnimatorController;
}

namespace gf::content {

// The zombie's state machine: idle, walk and run by "SpeedMultiplier" (the
// agent's speed setting, so run cycles quicken with the upgrades), a strike
// on "Attack", a flinch on "Hit" and a death on "Dead" that nothing leaves.
// Built once and shared by the template and all its clones.
std::shared_ptr<gf::AnimatorController> zombieController();

}  // namespace gf::content
