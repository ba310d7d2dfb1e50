// input.json from any bytes: a player edits it by hand. It is refused with a
// reason, or read into bindings that write back to a file that reads the
// same again.
#include "FuzzTarget.h"

#include "platform/core/DataFile.h"
#include "platform/input/InputBindings.h"

#include <nlohmann/json.hpp>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  gf::fuzz::quietStart();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  nlohmann::json doc;
  gf::DataFileProblem problem;
  if (!gf::parseJsonText(gf::fuzz::text(data, size), doc, problem)) return 0;
  std::string error;
  const auto bindings = gf::InputBindings::fromJson(doc, error);
  if (!bindings) {
    if (error.empty()) gf::fuzz::broken("refused without a reason");
    return 0;
  }
  (void)bindings->unknownNames();
  for (const auto& [action, inputs] : bindings->buttons)
    for (const std::string& input : inputs) (void)bindings->buttonsFor(input);
  for (const std::string& input : bindings->back)
    if (!bindings->isBack(input)) gf::fuzz::broken("a back input that is not the back key");

  // What the game writes is what it reads next time.
  const nlohmann::json written = bindings->toJson();
  std::string text;
  try {
    text = written.dump();
  } catch (const nlohmann::json::exception& e) {
    gf::fuzz::broken(std::string("the bindings cannot be written: ") + e.what());
  }
  nlohmann::json reread;
  if (!gf::parseJsonText(text, reread, problem)) gf::fuzz::broken("the written bindings are not JSON");
  const auto again = gf::InputBindings::fromJson(reread, error);
  if (!again) gf::fuzz::broken("the written bindings are refused: " + error);
  if (!(*again == *bindings)) gf::fuzz::broken("the written bindings read back different");
  gf::fuzz::forgetLog();
  return 0;
}
