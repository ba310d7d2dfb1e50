// An animator controller (assets/animators) from any bytes: refused with a
// reason, or a state machine that passes its own check and writes back to a
// file that reads the same again.
#include "FuzzTarget.h"

#include "platform/anim/AnimatorController.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  gf::fuzz::quietStart();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string error;
  const auto controller = gf::AnimatorController::fromJson(gf::fuzz::text(data, size), error);
  if (!controller) {
    if (error.empty()) gf::fuzz::broken("refused without a reason");
    return 0;
  }
  if (!controller->validate(error)) gf::fuzz::broken("accepted, yet its own check fails: " + error);
  const int first = controller->defaultStateIndex();
  if (first < 0 || first >= static_cast<int>(controller->states.size()))
    gf::fuzz::broken("the default state is not one of the states");
  for (const auto& state : controller->states)
    if (controller->stateIndex(controller->fullName(state)) < 0)
      gf::fuzz::broken("a state cannot be found by its full name");

  const std::string written = controller->toJson();
  const auto again = gf::AnimatorController::fromJson(written, error);
  if (!again) gf::fuzz::broken("the written controller is refused: " + error);
  if (again->toJson() != written) gf::fuzz::broken("the written controller reads back different");
  gf::fuzz::forgetLog();
  return 0;
}
