#include "GameApp.h"

#include "platform/anim/AnimationService.h"
#include "platform/app/AppServices.h"
#include "platform/app/LocalAdProvider.h"
#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioService.h"
#include "platform/core/AssetRoot.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Reflect.h"
#include "platform/core/World.h"
#include "platform/input/InputBindings.h"
#include "platform/input/InputService.h"
#include "platform/input/SdlInputDevice.h"
#include "platform/nav/NavMeshService.h"
#include "platform/particles/ParticleService.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Renderer.h"
#include "platform/replay/ReplayRecorder.h"
#include "platform/replay/ReplaySession.h"
#include "platform/script/ScriptRunner.h"
#include "platform/script/StopSignals.h"
#include "platform/ui/UiService.h"

#include "app/AutoplayFlags.h"
#include "app/FrameBench.h"
#include "content/DesignerData.h"
#include "content/Scenes.h"

#include "AllComponentTypes.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <iostream>
#include <system_error>
#include <thread>

namespace gf {
namespace {

struct Options {
  bool headless = false;
  bool offscreen = false;
  bool listTypes = false;
  std::string assets;
  std::string script;
  std::string scene = "Home";
  std::string profileDir;
  std::string screenshot;
  std::string record, replay;
  bool noRecord = false;
  double screenshotAt = -1;
  long long seed = -1;
  long frames = -1;
  long benchFrames = -1;
  bool markFirstFrame = false;
  float frameTime = 1.f / 60.f;
  glm::ivec2 size{1280, 720};  // the window, the offscreen surface, the headless layout
};

// Sizes beyond this are a typing slip rather than a screen.
constexpr int kLargestSide = 16384;

// "WxH" with both sides from 1 to kLargestSide; false for anything else.
bool parseSize(const std::string& text, glm::ivec2& size) {
  const char* const end = text.data() + text.size();
  auto side = [end](const char*& at, int& value) {
    if (at == end || *at < '0' || *at > '9') return false;  // no sign, no space
    const auto [next, error] = std::from_chars(at, end, value);
    at = next;
    return error == std::errc{} && value >= 1 && value <= kLargestSide;
  };
  const char* at = text.data();
  int w = 0, h = 0;
  if (!side(at, w) || at == end || *at++ != 'x' || !side(at, h) || at != end) return false;
  size = {w, h};
  return true;
}

std::filesystem::path defaultProfileDir() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
    return std::filesystem::path(xdg) / "gravefire";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::filesystem::path(home) / ".local" / "share" / "gravefire";
  return std::filesystem::current_path() / "gravefire-profile";
}

struct Services {
  InputService* input = nullptr;
  UiService* ui = nullptr;
  AudioService* audio = nullptr;
  Renderer* renderer = nullptr;  // null headless
};

// Services run their frame hooks in the order they are added: input first
// (the UI reads it), simulation next, sound and drawing last.
RendererOptions rendererOptions(const Options& opt) {
  RendererOptions ro;
  ro.offscreen = opt.offscreen;
  ro.width = opt.size.x;
  ro.height = opt.size.y;
  return ro;
}

// A run that will draw makes its window and GL context here, on the thread
// that draws, while a worker checks the designer's data. The worker fills
// only the data's own tables and libraries (and logs, which is locked);
// nothing reads those before the join, and the verdict is known before the
// profile is opened.
bool loadDesignerDataWhileMakingSurface(const Options& opt, std::unique_ptr<RenderSurface>& surface,
                                        std::string& fault) {
  const bool draws = !opt.headless && opt.replay.empty();
  if (!draws) return content::loadDesignerData(fault);
  std::future<bool> data;
  try {
    data = std::async(std::launch::async, [&fault] { return content::loadDesignerData(fault); });
  } catch (const std::system_error&) {
    // No thread to spare: the same work, one after the other.
    surface = std::make_unique<RenderSurface>(rendererOptions(opt));
    return content::loadDesignerData(fault);
  }
  surface = std::make_unique<RenderSurface>(rendererOptions(opt));
  return data.get();
}

Services addServices(World& world, const Options& opt, const std::filesystem::path& profileDir,
                     std::unique_ptr<RenderSurface> surface) {
  Services s;
  // The window pumps its events before input latches them for the frame.
  if (!opt.headless)
    s.renderer = surface ? &world.addService<Renderer>(std::move(surface))
                         : &world.addService<Renderer>(rendererOptions(opt));
  s.input =
      &world.addService<InputService>(InputBindings::loadOrDefaults(profileDir / InputBindings::kFileName));
  AppSettings app;
  app.headless = opt.headless || opt.offscreen;
  world.addService<AppServices>(app);
  world.addService<LocalAdProvider>();
  world.addService<PhysicsWorld>();
  world.addService<NavMeshService>();
  world.addService<AnimationService>();
  world.addService<ParticleService>();
  s.ui = &world.addService<UiService>();
  s.audio = &world.addService<AudioService>(openAudioBackend(!opt.headless && !opt.offscreen));
  world.addService<RenderSettings>();
  // Drawn, the renderer reports its surface every frame; headless, the
  // layout and the touch areas take the size asked for.
  if (!s.renderer) {
    s.ui->setScreenSize(glm::vec2(opt.size));
    s.input->setScreenSize(glm::vec2(opt.size));
  }
  return s;
}

ScriptHooks scriptHooks(World& world, const Services& s) {
  ScriptHooks hooks;
  hooks.freshProfile = [] { prefs().deleteAll(); };
  hooks.press = [in = s.input](const std::string& n) { in->press(n); };
  hooks.hold = [in = s.input](const std::string& n) { in->hold(n); };
  hooks.release = [in = s.input](const std::string& n) { in->release(n); };
  hooks.axis = [in = s.input](const std::string& n, float x, float y) { in->setAxis(n, x, y); };
  hooks.click = [ui = s.ui](GameObject& g, std::string& why) { return ui->click(g, why); };
  if (auto* r = world.service<replay::ReplayRecorder>())
    hooks.outsideInput = [r](const std::string& line) { r->scriptLine(line); };
  if (s.renderer)
    hooks.screenshot = [r = s.renderer](const std::string& file, std::string& why) {
      return r->screenshot(file, why);
    };
  return hooks;
}

int runScript(World& world, const Options& opt, const Services& services) {
  // A stopped run ends after the line in progress, reports, and still saves.
  StopSignals stop;
  ScriptHooks hooks = scriptHooks(world, services);
  hooks.stopSignal = [] { return StopSignals::caught(); };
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
  if (runner.stoppedBy() != 0) return 128 + runner.stoppedBy();
  return failures == 0 ? 0 : 1;
}

// A script that cannot be read is refused before the profile is opened. Pipes
// and devices are allowed (a shell's process substitution is one).
bool checkScriptPath(const std::string& script) {
  if (script.empty() || script == "-") return true;
  std::error_code ec;
  const auto status = std::filesystem::status(script, ec);
  const char* why = nullptr;
  if (ec || !std::filesystem::exists(status))
    why = "no such file";
  else if (std::filesystem::is_directory(status))
    why = "it is a directory";
  else if (std::filesystem::is_regular_file(status) && !std::ifstream(script))
    why = "it cannot be opened";
  if (!why) return true;
  std::fprintf(stderr, "gravefire: cannot read script '%s': %s\n", script.c_str(), why);
  return false;
}

// Windowed, frames take the time they really took (a stalled frame simulates
// at most the world's maximum step); headless and offscreen runs use the
// fixed frame time so that they replay exactly.
// Mouse look captures the pointer during play; the back key frees it again
// (for the window's other uses), and a click in the game view takes it back.
void updatePointerCapture(World& world, const Services& s, SdlInputDevice& device, bool focused) {
  const std::string& scene = world.activeSceneName();
  const bool playing = (scene == "Play" || scene == "Sandbox") && world.time().timeScale > 0 && focused;
  if (!playing) {
    if (device.pointerCaptured()) device.setPointerCaptured(false);
    return;
  }
  if (device.pointerCaptured() && s.input->backPressed())
    device.setPointerCaptured(false);
  else if (!device.pointerCaptured() && s.input->getButtonDown("Fire"))
    device.setPointerCaptured(true);
}

// The start-up benchmark times launch to this line, so that the exit (the
// system taking back the process's memory) is not counted as start-up. The
// frame is waited for until drawn, as the raw start reads its frame back.
void markFirstFrame(Renderer* renderer) {
  if (renderer) renderer->finish();
  const auto since = std::chrono::steady_clock::now().time_since_epoch();
  std::printf("first-frame-ns=%lld\n",
              static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(since).count()));
  std::fflush(stdout);
}

// `beforeFrame` (the bot player) runs before every frame; false ends the run.
int runLoop(World& world, const Options& opt, const Services& s,
            const std::function<bool()>& beforeFrame = {}) {
  const bool realTime = s.renderer && !opt.offscreen;
  std::unique_ptr<SdlInputDevice> device;
  bool focused = true;
  if (realTime) {
    device = std::make_unique<SdlInputDevice>(world);
    SdlInputDevice* dev = device.get();
    s.renderer->setEventHandler([dev](const void* e) { dev->handle(*static_cast<const SDL_Event*>(e)); });
    s.renderer->setFocusHandler([audio = s.audio, &focused](bool on) {
      focused = on;
      audio->setPaused(!on);
    });
  }
  const long frames =
      opt.frames >= 0 ? opt.frames : (realTime || beforeFrame ? -1 : (opt.screenshot.empty() ? 0 : -1));
  bool shotTaken = opt.screenshot.empty();
  auto last = std::chrono::steady_clock::now();
  int code = 0;
  for (long i = 0; (frames < 0 || i < frames) && !world.quitRequested(); ++i) {
    float dt = opt.frameTime;
    if (realTime) {
      const auto now = std::chrono::steady_clock::now();
      // A window in the background holds the game still; frames keep running
      // (with no time passing) so its events still arrive.
      dt = focused ? std::chrono::duration<float>(now - last).count() : 0.f;
      last = now;
      if (!focused) std::this_thread::sleep_for(std::chrono::milliseconds(30));
      const glm::ivec2 size = s.renderer->drawableSize();
      device->setWindowSize(glm::vec2(size));
      device->setPixelsPerPoint(s.renderer->pixelsPerPoint());
    }
    if (beforeFrame && !beforeFrame()) break;
    world.step(dt);
    if (i == 0 && opt.markFirstFrame) markFirstFrame(s.renderer);
    if (device) updatePointerCapture(world, s, *device, focused);
    if (!shotTaken && world.time().time >= std::max(0.0, opt.screenshotAt)) {
      shotTaken = true;
      std::string why;
      if (!s.renderer) {
        std::fprintf(stderr, "gravefire: --screenshot needs a window or --offscreen\n");
        code = 1;
      } else if (!s.renderer->screenshot(opt.screenshot, why)) {
        std::fprintf(stderr, "gravefire: screenshot failed: %s\n", why.c_str());
        code = 1;
      }
      if (!realTime) break;
    }
  }
  if (s.renderer) {
    s.renderer->setEventHandler({});
    s.renderer->setFocusHandler({});
  }
  return code;
}

}  // namespace

int runGame(int argc, char** argv, bool exitFollows) {
  // Every component type is known by name before anything is built, whether
  // or not C++ code names it (scripts and data files may).
  registerAllComponentTypes();

  Options opt;
  CLI::App app{"Gravefire: a first-person zombie shooter"};
  app.add_flag("--headless", opt.headless, "No window and no audio device (tests, automation)");
  app.add_flag("--offscreen", opt.offscreen, "Render without a window");
  app.add_option("--script", opt.script, "Run a scenario script (- for standard input)");
  app.add_option("--seed", opt.seed, "Seed of the random generator")->check(CLI::NonNegativeNumber);
  app.add_option("--profile", opt.profileDir, "Directory of the preference store");
  app.add_option("--scene", opt.scene, "First scene to load");
  app.add_option("--screenshot", opt.screenshot, "Save a PNG of the frame at --at seconds");
  app.add_option("--at", opt.screenshotAt, "Seconds of game time for --screenshot")
      ->check(CLI::NonNegativeNumber);
  app.add_option("--frames", opt.frames, "Headless: stop after this many frames")
      ->check(CLI::NonNegativeNumber);
  app.add_option("--assets", opt.assets,
                 "Folder of the game's data (default: GRAVEFIRE_ASSETS, else the built-in one)");
  app.add_option_function<std::string>(
         "--size",
         [&opt](const std::string& text) {
           if (!parseSize(text, opt.size))
             throw CLI::ValidationError("--size", "'" + text + "' is not WIDTHxHEIGHT (e.g. 2340x1080)");
         },
         "Screen size WIDTHxHEIGHT in pixels (default 1280x720)")
      ->type_name("WxH");
  content::AutoplayOptions autoplay;
  addAutoplayFlags(app, autoplay);
  app.add_option("--record", opt.record, "Record the run into FILE, to play back with --replay");
  app.add_flag("--no-record", opt.noRecord, "Do not record a windowed run into the profile's replays folder");
  app.add_option("--replay", opt.replay, "Play a recorded run back headless; exit 0 when it ends the same")
      ->excludes("--script", "--record", "--profile", "--autoplay");
  app.add_option("--bench-frames", opt.benchFrames,
                 "Time this many frames of the scene (after any script) and print their median")
      ->check(CLI::NonNegativeNumber);
  app.add_flag("--mark-first-frame", opt.markFirstFrame,
               "Print the moment the first frame is drawn (the start-up benchmark's mark)");
  app.add_flag("--list-types", opt.listTypes, "Print the registered component types, one a line, and exit");
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    const int code = app.exit(e);
    return code == 0 ? 0 : 2;
  }
  if (opt.listTypes) {
    for (const TypeInfo* t : TypeRegistry::all()) std::cout << t->name << '\n';
    return std::cout.flush() ? 0 : 1;
  }

  if (!checkScriptPath(opt.script)) return 2;
  if (std::string why; !content::checkAutoplayOptions(autoplay, why)) {
    std::fprintf(stderr, "gravefire: %s\n", why.c_str());
    return 2;
  }
  if (!opt.assets.empty()) setAssetRoot(opt.assets);
  // A designer's faulty table stops the game before the profile is opened,
  // so nothing of the player's is touched.
  std::unique_ptr<RenderSurface> surface;
  if (std::string fault; !loadDesignerDataWhileMakingSurface(opt, surface, fault)) {
    std::fprintf(stderr, "gravefire: %s\n", fault.c_str());
    return 1;
  }
  std::string error;
  replay::ReplaySession replays;
  if (!opt.replay.empty()) {
    if (!replays.openPlayback(opt.replay, error))
      return std::fprintf(stderr, "gravefire: %s\n", error.c_str()), 2;
    opt.headless = true;
    opt.scene = replays.scene();
    opt.profileDir = replays.profileDir().string();
  }
  std::filesystem::path profile =
      opt.profileDir.empty() ? defaultProfileDir() : std::filesystem::path(opt.profileDir);
  // A range of levels plays on a fresh profile of its own, never the player's.
  if (content::playsLevelRange(autoplay)) {
    std::string why;
    if (!opt.profileDir.empty() ? !content::isFreshProfileDir(profile, why)
                                : (profile = content::freshReportProfile(why)).empty()) {
      std::fprintf(stderr, "gravefire: --levels: %s\n", why.c_str());
      return opt.profileDir.empty() ? 1 : 2;
    }
  }
  const bool windowed = !opt.headless && !opt.offscreen && !replays.playing();
  if (!replays.openRecording(opt.record, windowed && !opt.noRecord, profile, error))
    return std::fprintf(stderr, "gravefire: %s\n", error.c_str()), 2;
  auto store = PreferenceStore::open(profile, error);
  if (!store) {
    std::fprintf(stderr, "gravefire: %s\n", error.c_str());
    return 1;
  }
  // The player hears of a store that stopped keeping progress the moment it
  // happens, not at exit; the game shows it too and stops selling what it
  // could not keep.
  store->setWriteFailureHandler([](const std::string& cause) {
    std::fprintf(stderr, "gravefire: your progress can no longer be saved: %s\n", cause.c_str());
  });
  setCurrentPrefs(store.get());
  if (opt.seed >= 0) Random::seed(static_cast<uint64_t>(opt.seed));

  int code = 0;
  {
    World world;
    const Services services = addServices(world, opt, profile, std::move(surface));
    if (services.renderer && !services.renderer->ok()) {
      std::fprintf(stderr, "gravefire: cannot draw: %s (try --headless)\n",
                   services.renderer->error().c_str());
      setCurrentPrefs(nullptr);
      return 1;
    }
    content::registerGameScenes(world);
    if (!world.hasScene(opt.scene)) {
      std::fprintf(stderr, "gravefire: unknown scene '%s'\n", opt.scene.c_str());
      setCurrentPrefs(nullptr);
      return 2;
    }
    replays.attach(world, opt.scene);
    world.loadSceneNow(opt.scene);
    if (replays.playing()) {
      code = replays.play(world);
    } else if (!opt.script.empty()) {
      code = runScript(world, opt, services);
    } else if (autoplay.on) {
      content::Autoplay bot(world, autoplay);
      code = runLoop(world, opt, services, [&bot] { return bot.frame(); });
      code = std::max(code, bot.finish());
    } else if (opt.benchFrames < 0) {
      code = runLoop(world, opt, services);
    }
    if (code == 0 && opt.benchFrames >= 0)
      code = runFrameBench(world, services.renderer, opt.benchFrames, opt.frameTime, std::cout);
    replays.finish();
    if (services.renderer && exitFollows) services.renderer->leaveTeardownToExit();
  }
  const bool saved = store->save();
  setCurrentPrefs(nullptr);
  if (store->writesFailing()) {
    std::fprintf(stderr, "gravefire: %s\n",
                 saved ? "the progress that could not be saved earlier was saved at exit"
                       : "the changes made since then were not saved");
    return code == 0 ? 1 : code;
  }
  return code;
}

}  // namespace gf
