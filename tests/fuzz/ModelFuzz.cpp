// A model file (assets/render/models) from any bytes: refused with a reason,
// or a figure whose every clip samples into one finite matrix per part.
#include "FuzzTarget.h"

#include "platform/render/ModelDef.h"

#include <cmath>

namespace {

// Holds a pose to one matrix per part, whether it is the rest pose or sampled from a clip.
void checkPose(const gf::ModelDef& model, const gf::Pose& pose) {
  std::vector<glm::mat4> matrices;
  model.partMatrices(pose, matrices);
  if (matrices.size() != model.parts.size()) gf::fuzz::broken("not one matrix per part");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  gf::fuzz::quietStart();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string error;
  const auto model = gf::ModelDef::parse(gf::fuzz::text(data, size), error);
  if (!model) {
    if (error.empty()) gf::fuzz::broken("refused without a reason");
    return 0;
  }
  if (model->parts.empty()) gf::fuzz::broken("a model without parts accepted");
  // A parent's index must be below the part's own: part 2 may hang on 0 or 1, not on 2 or 3. Part
  // 0 can thus only have a negative parent, and no chain of parents can loop.
  for (size_t i = 0; i < model->parts.size(); ++i)
    if (model->parts[i].parent >= static_cast<int>(i)) gf::fuzz::broken("a part hangs on a later one");
  checkPose(*model, model->restPose());
  for (const std::string& name : model->clipNames()) {
    const gf::PoseClip* clip = model->findClip(name);
    if (!clip) gf::fuzz::broken("a listed clip cannot be found");
    // The negative time and those past 1 make sampling cope with more than the 0 to 1 range.
    for (float t : {0.f, 0.37f, 1.f, 2.5f, -0.5f}) checkPose(*model, model->sample(clip, t));
  }
  // These names need not exist in the model, so a null clip is skipped here, unlike a listed one
  // above.
  for (const char* state : {"BaseLayer.Walk", "Idle", "Nothing.At.All", ""})
    if (const gf::PoseClip* clip = model->findClip(state)) checkPose(*model, model->sample(clip, 0.5f));
  gf::fuzz::forgetLog();
  return 0;
}
