// Prefab files (assets/prefabs) from any bytes, checked as the game checks
// them at start-up and every one that passes built into a template: a prefab
// is refused whole with a message, or builds without a fault.
//
// One input holds one or more files: a line "@file NAME" starts NAME.json,
// and text before the first such line is Fuzz.json. So variants ("extends")
// and placed prefabs meet their bases in one input.
#include "FuzzTarget.h"

#include "game/audio/GameSounds.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/PrefabLibrary.h"
#include "platform/core/World.h"

#include <cstdio>
#include <cstdlib>
#include <set>
#include <string_view>

namespace {

constexpr std::string_view kFileMark = "@file ";

std::vector<gf::PrefabLibrary::Source> splitFiles(const std::string& input) {
  std::vector<gf::PrefabLibrary::Source> files{{"Fuzz.json", {}}};
  size_t at = 0;
  while (at <= input.size()) {
    size_t end = input.find('\n', at);
    if (end == std::string::npos) end = input.size();
    const std::string_view line(input.data() + at, end - at);
    if (line.substr(0, kFileMark.size()) == kFileMark)
      files.push_back({std::string(line.substr(kFileMark.size())) + ".json", {}});
    else
      files.back().text.append(line).append("\n");
    at = end + 1;
  }
  if (files.front().text.find_first_not_of(" \t\r\n") == std::string::npos) files.erase(files.begin());
  return files;
}

int errorLines() {
  int n = 0;
  for (const gf::LogLine& line : gf::Log::lines()) n += line.level == gf::LogLevel::Error;
  return n;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  gf::fuzz::quietStart();
  gf::game::registerGameSounds();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto files = splitFiles(gf::fuzz::text(data, size));
  std::vector<std::string> errors;
  const bool allSound = gf::PrefabLibrary::loadSources(files, errors);
  if (allSound != errors.empty()) gf::fuzz::broken("the result disagrees with the faults listed");
  // GF_FUZZ_SHOW=1 prints the faults and what loaded (to see what a seed reaches).
  if (std::getenv("GF_FUZZ_SHOW")) {
    for (const std::string& e : errors) std::fprintf(stderr, "fault: %s\n", e.c_str());
    for (const std::string& name : gf::PrefabLibrary::names())
      std::fprintf(stderr, "loaded: %s\n", name.c_str());
  }
  std::set<std::string> given;
  for (const auto& f : files) given.insert(f.file.stem().string());
  {
    gf::World world;
    world.registerScene("Build", 0, [](gf::World&) {});
    world.loadSceneNow("Build");
    for (const std::string& name : gf::PrefabLibrary::names()) {
      if (!given.count(name)) gf::fuzz::broken("a prefab nobody gave was loaded");
      const int before = errorLines();
      if (!gf::PrefabLibrary::buildTemplate(world, name))
        gf::fuzz::broken("a prefab that passed does not build");
      if (errorLines() != before)
        gf::fuzz::broken("a prefab that passed its checks has a fault when built: " +
                         gf::Log::lines().back().text);
    }
  }
  gf::PrefabLibrary::clear();
  gf::fuzz::forgetLog();
  return 0;
}
