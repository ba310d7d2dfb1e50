/*
 * Plays a recording back in a world and reports the first difference it finds. prepare() sets
 * input, screen size, random generator and clock to their recorded start; play() does not call it,
 * so the caller has to do so first. play() then feeds each frame's events, steps the world and
 * compares digests, and after the last frame compares frame count, store and component fields. It
 * returns 0 for a match, 1 for a difference and 2 for a recording that is broken part way.
 */
#include "platform/replay/ReplayPlayer.h"

#include "platform/app/AppServices.h"
#include "platform/core/AssetRoot.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Value.h"
#include "platform/core/World.h"
#include "platform/input/InputService.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/replay/RunIdentity.h"
#include "platform/replay/WorldDigest.h"
#include "platform/script/ScriptRunner.h"
#include "platform/ui/UiService.h"

#include <fmt/format.h>

#include <ostream>
#include <sstream>

namespace gf::replay {
namespace {

void setClock(World& world, const std::optional<double>& clock) {
  // No recorded clock means no change: an override set for an earlier frame stays in force.
  if (!clock) return;
  if (auto* app = world.service<AppServices>()) app->setClockOverride(*clock);
}

// Runs a recorded scenario line the way the runner ran it, minus the frames
// a "load" waited: those are frames of the recording.
void runScriptLine(World& world, const std::string& line) {
  const std::vector<std::string> words = splitWords(line);
  if (words.empty()) return;
  if (words[0] == "load") {
    if (words.size() != 2) return;
    // A bare number is a scene index and a quoted one a name: load 2 picks index 2, load "2" the
    // scene called 2.
    if (auto i = asInt(parseLiteral(words[1])); i && !isQuoted(words[1]))
      world.loadScene(*i);
    else
      world.loadScene(unquote(words[1]));
    return;
  }
  ScriptHooks hooks;
  hooks.click = [&world](GameObject& g, std::string& why) {
    auto* ui = world.service<UiService>();
    // The comma expression stores the reason and returns false.
    if (!ui) return why = "the UI is not available", false;
    return ui->click(g, why);
  };
  // Collects the runner's output and drops it, which keeps it out of the report play() writes.
  std::ostringstream quiet;
  ScriptRunner(world, std::move(hooks), quiet).runText(line);
}

}  // namespace

ReplayPlayer::ReplayPlayer(Recording recording) : recording_(std::move(recording)) {}

// The header's scene and store are not applied here, only input, screen size, random state and
// clock.
void ReplayPlayer::prepare(World& world) {
  const Header& h = recording_.header;
  if (auto* input = world.service<InputService>()) {
    input->setSealed(true);
    InputCall bindings;
    bindings.kind = InputCall::Kind::Bindings;
    bindings.name = h.bindings;
    if (!input->apply(bindings))
      Log::error("replay: the recorded input bindings do not parse; the defaults stand");
    InputCall size;
    size.kind = InputCall::Kind::ScreenSize;
    size.value = h.inputSize;
    input->apply(size);
  }
  if (auto* ui = world.service<UiService>()) ui->setScreenSize(h.uiSize);
  Random::seed(h.seed);
  std::istringstream state(h.random);
  // Read after seeding, so the engine ends up in the recorded state, which may be many draws past
  // the seed.
  state >> Random::engine();
  if (state.fail()) Log::error("replay: the recorded random state does not parse");
  setClock(world, h.clock);
}

void ReplayPlayer::feed(World& world, const RecordedFrame::Event& event) {
  if (const auto* call = std::get_if<InputCall>(&event)) {
    auto* input = world.service<InputService>();
    // A refused call is logged and playback goes on; if it mattered, a later comparison can show
    // it.
    if (input && !input->apply(*call))
      Log::error("replay: recorded input bindings that do not parse were skipped");
    return;
  }
  if (std::holds_alternative<PhysicsCatchUp>(event)) {
    // Repeats the update at the same point between frames as in the recorded run.
    if (auto* physics = world.service<PhysicsWorld>()) physics->syncTransforms();
    return;
  }
  runScriptLine(world, std::get<std::string>(event));
}

int ReplayPlayer::play(World& world, std::ostream& out) {
  const Header& h = recording_.header;
  // Another build or other data earns a note, not a refusal, since the run may still match.
  if (const std::string build = buildIdentity(); h.build != build)
    out << fmt::format("note: recorded by another build of the game (build {}; this one is {})\n", h.build,
                       build);
  if (const std::string assets = assetsIdentity(assetRoot()); h.assets != assets)
    out << fmt::format("note: recorded on other game data (data {}; this data is {})\n", h.assets, assets);

  auto* ui = world.service<UiService>();
  int64_t played = 0;
  for (const RecordedFrame& f : recording_.frames) {
    // Events, clock and screen size all have to be in place before step(), which is where the
    // frame uses them.
    for (const auto& event : f.events) feed(world, event);
    setClock(world, f.frame.clock);
    if (f.frame.uiSize && ui) ui->setScreenSize(*f.frame.uiSize);
    world.step(f.frame.dt);
    ++played;
    // A frame without a check still counts as played but is not compared.
    if (!f.check) continue;
    const FrameCheck now = digestFrame(world, prefs());
    if (now != *f.check) {
      out << fmt::format("replay differs from frame {}: {} (scene \"{}\", {:.2f} s of game time)\n",
                         f.check->frame, describeDifference(now, *f.check), world.activeSceneName(),
                         world.time().time);
      // Stops at the first difference, because later frames build on this state and would tell
      // nothing new.
      return 1;
    }
  }
  // Asked before the missing end, so that a damaged file is reported with its fault and not as a
  // run that merely stopped.
  if (!recording_.fault.empty()) {
    out << fmt::format("replay matches the first {} frames, then stops: {}\n", played, recording_.fault);
    return 2;
  }
  if (!recording_.end) {
    out << fmt::format(
        "replay matches all {} recorded frames; the recording has no end (the run stopped before it could "
        "finish it), so the final store was not compared\n",
        played);
    return 0;
  }
  // These have no frame after them, yet they can change the store and fields compared below.
  for (const auto& event : recording_.trailing) feed(world, event);
  const End& end = *recording_.end;
  // The world's own count, not played, is held against the recorded number.
  const int64_t frame = world.time().frameCount;
  if (frame != end.frames) {
    out << fmt::format("replay differs at the end: {} frames, recorded {}\n", frame, end.frames);
    return 1;
  }
  // An empty description means the stores agree.
  if (const std::string store = describeStoreDifference(prefs().entries(), end.store); !store.empty()) {
    out << fmt::format("replay differs from frame {}: {}\n", frame, store);
    return 1;
  }
  if (digestFields(world) != end.fields) {
    out << fmt::format(
        "replay differs from frame {}: the components' fields (counters, health, ammunition)\n", frame);
    return 1;
  }
  out << fmt::format(
      "replay matches: {} frames with the same positions, store and random state, and the same store and "
      "component fields at the end\n",
      played);
  return 0;
}

}  // namespace gf::replay
