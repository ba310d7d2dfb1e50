#include "GameApp.h"

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/script/ScriptRunner.h"

#if __has_include("content/Scenes.h")
#include "content/Scenes.h"
#define GF_HAVE_CONTENT 1
#endif

#include <CLI/CLI.hpp>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>

namespace gf {
namespace {

struct Options {
  bool headless = false;
  bool offscreen = false;
  std::string script;
  std::string scene = "Home";
  std::string profileDir;
  std::string screenshot;
  double screenshotAt = -1;
  long long seed = -1;
  long frames = -1;
  float frameTime = 1.f / 60.f;
};

std::filesystem::path defaultProfileDir() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "gravefire";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::filesystem::path(home) / ".local" / "share" / "gravefire";
  return std::filesystem::current_path() / "gravefire-profile";
}

void addServices(World& world, const Options& opt) {
  (void)world;
  (void)opt;
}

int runScript(World& world, const Options& opt) {
  ScriptHooks hooks;
  hooks.freshProfile = [] { prefs().deleteAll(); };
  ScriptRunner runner(world, std::move(hooks), std::cout);
  int failures;
  if (opt.script == "-") {
    failures = runner.run(std::cin);
  } else {
    std::ifstream in(opt.script);
    if (!in) {
      std::fprintf(stderr, "gravefire: cannot read script '%s'\n", opt.script.c_str());
      return 2;
    }
    failures = runner.run(in);
  }
  return failures == 0 ? 0 : 1;
}

}  // namespace

int runGame(int argc, char** argv) {
  Options opt;
  CLI::App app{"Gravefire: a first-person zombie shooter"};
  app.add_flag("--headless", opt.headless, "No window and no audio device (tests, automation)");
  app.add_flag("--offscreen", opt.offscreen, "Render without a window");
  app.add_option("--script", opt.script, "Run a scenario script (- for standard input)");
  app.add_option("--seed", opt.seed, "Seed of the random generator")->check(CLI::NonNegativeNumber);
  app.add_option("--profile", opt.profileDir, "Directory of the preference store");
  app.add_option("--scene", opt.scene, "First scene to load");
  app.add_option("--screenshot", opt.screenshot, "Save a PNG of the frame at --at seconds");
  app.add_option("--at", opt.screenshotAt, "Seconds of game time for --screenshot")->check(CLI::NonNegativeNumber);
  app.add_option("--frames", opt.frames, "Headless: stop after this many frames")->check(CLI::NonNegativeNumber);
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    const int code = app.exit(e);
    return code == 0 ? 0 : 2;
  }

  const std::filesystem::path profile = opt.profileDir.empty() ? defaultProfileDir() : std::filesystem::path(opt.profileDir);
  std::string error;
  auto store = PreferenceStore::open(profile, error);
  if (!store) {
    std::fprintf(stderr, "gravefire: %s\n", error.c_str());
    return 1;
  }
  setCurrentPrefs(store.get());
  if (opt.seed >= 0) Random::seed(static_cast<uint64_t>(opt.seed));

  int code = 0;
  {
    World world;
    addServices(world, opt);
#ifdef GF_HAVE_CONTENT
    content::registerGameScenes(world);
#endif
    if (!world.hasScene(opt.scene)) {
      std::fprintf(stderr, "gravefire: unknown scene '%s'\n", opt.scene.c_str());
      setCurrentPrefs(nullptr);
      return 2;
    }
    world.loadSceneNow(opt.scene);
    if (!opt.script.empty()) {
      code = runScript(world, opt);
    } else {
      const long frames = opt.frames >= 0 ? opt.frames : (opt.headless ? 0 : -1);
      for (long i = 0; (frames < 0 || i < frames) && !world.quitRequested(); ++i) world.step(opt.frameTime);
    }
  }
  store->save();
  setCurrentPrefs(nullptr);
  return code;
}

}  // namespace gf
