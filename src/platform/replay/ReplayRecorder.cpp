/*
 * Turns a running game into encoded records appended to a ReplaySink. start() writes the header
 * and hooks the input service and the physics world. From then on input calls become records as
 * they arrive, the latch adds the frame's record, and draw() ends the frame with its digests and a
 * flush. finish() writes the end record, takes both hooks off and closes the sink. The started and
 * finished flags keep the callbacks silent outside that span, and write() drops records once the
 * sink has a fault.
 */
#include "platform/replay/ReplayRecorder.h"

#include "platform/app/AppServices.h"
#include "platform/core/AssetRoot.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/input/InputService.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/replay/ReplayFile.h"
#include "platform/replay/RunIdentity.h"
#include "platform/replay/WorldDigest.h"
#include "platform/ui/UiService.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <sstream>

namespace gf::replay {

// Holds a plain reference to the recorder, so it must not be called after the recorder is gone;
// finish() takes it off the input service.
class ReplayRecorder::Listener : public InputObserver {
 public:
  explicit Listener(ReplayRecorder& r) : recorder_(r) {}
  void inputCalled(const InputCall& call) override { recorder_.called(call); }
  void inputLatching() override { recorder_.latching(); }

 private:
  ReplayRecorder& recorder_;
};

namespace {

// The clock pinned for the frame that begins: the wall clock windowed,
// nothing headless (where the clock follows the world's and replays itself).
std::optional<double> pinClock(World& world) {
  auto* app = world.service<AppServices>();
  if (!app || app->settings().headless) return std::nullopt;
  // The last frame's override is replaced by -1 before the clock is read, so the reading is not
  // that frame's pinned value again.
  app->setClockOverride(-1);
  const double now = app->clockSeconds();
  app->setClockOverride(now);
  return now;
}

}  // namespace

ReplayRecorder::ReplayRecorder(World& world, std::unique_ptr<ReplaySink> sink)
    : Service(world), sink_(std::move(sink)), listener_(std::make_shared<Listener>(*this)) {}

ReplayRecorder::~ReplayRecorder() {
  // A run that ends without finish() still leaves its frames in place.
  if (sink_ && !finished_) sink_->close();
}

void ReplayRecorder::start(const std::string& scene) {
  if (started_ || !recording()) return;
  started_ = true;
  Header h;
  h.build = buildIdentity();
  h.assets = assetsIdentity(assetRoot());
  auto* app = world().service<AppServices>();
  h.mode = world().service<UiService>() && app && !app->settings().headless ? "window" : "headless";
  h.seed = Random::seedValue();
  // The seed alone gives only where the generator began; the streamed engine state also holds how
  // far it has been drawn.
  std::ostringstream state;
  state << Random::engine();
  h.random = state.str();
  h.scene = scene;
  // The size is kept as well as written: latching() compares later sizes with it and records only
  // changes.
  if (auto* ui = world().service<UiService>()) h.uiSize = uiSize_ = ui->screenSize();
  if (auto* input = world().service<InputService>()) {
    h.inputSize = inputSize_ = input->screenSize();
    h.bindings = input->bindings().toJson().dump();
    input->setObserver(listener_);
  }
  if (auto* physics = world().service<PhysicsWorld>())
    physics->setCatchUpListener([this] {
      // Inside a frame the replay's own game does the same; between frames
      // only something outside the game (a bot looking around) does.
      if (!started_ || finished_ || world().inFrame()) return;
      write(encodeRecord(Tag::CatchUp, Encoder()));
    });
  // Pinned before the header is written, so the first scene is built under the clock value the
  // header holds.
  h.clock = pinClock(world());
  h.store = prefs().entries();
  // The file start must precede the first record. The flush puts the header on file at once,
  // before any frame has ended.
  sink_->append(encodeFileStart());
  write(encodeRecord(Tag::Header, encode(h)));
  sink_->flush();
}

void ReplayRecorder::write(const std::string& record) {
  if (!recording()) return;
  sink_->append(record);
}

void ReplayRecorder::called(const InputCall& call) {
  if (!started_ || finished_) return;
  // The window reports its size every frame; only a change is news.
  if (call.kind == InputCall::Kind::ScreenSize) {
    // With 1280x720 in the header, repeated reports of 1280x720 write nothing, and a later
    // 1920x1080 writes one record and becomes the new size to compare with.
    if (call.value == inputSize_) return;
    inputSize_ = call.value;
  }
  write(encodeRecord(Tag::Input, encode(call)));
}

void ReplayRecorder::scriptLine(const std::string& line) {
  if (!started_ || finished_) return;
  Encoder e;
  e.text(line);
  write(encodeRecord(Tag::Script, e));
}

void ReplayRecorder::latching() {
  if (!started_ || finished_) return;
  // Input records written before this one arrived ahead of the frame's latch, so their place in
  // the file tells which frame they belong to.
  Frame f;
  f.dt = world().time().unscaledDeltaTime;
  f.clock = pinClock(world());
  if (auto* ui = world().service<UiService>(); ui && ui->screenSize() != uiSize_)
    f.uiSize = uiSize_ = ui->screenSize();
  write(encodeRecord(Tag::Frame, encode(f)));
}

void ReplayRecorder::draw() {
  if (!started_ || finished_) return;
  write(encodeRecord(Tag::Check, encode(digestFrame(world(), prefs()))));
  // Flushing once per frame leaves at most the unfinished frame in memory.
  if (!sink_->flush()) reportFault();
}

// Reads the world and its services for the end record, so it has to run while they still exist.
void ReplayRecorder::finish() {
  if (!started_ || finished_) return;
  End e;
  e.frames = world().time().frameCount;
  e.fields = digestFields(world());
  e.store = prefs().entries();
  write(encodeRecord(Tag::End, encode(e)));
  finished_ = true;
  if (auto* input = world().service<InputService>()) input->setObserver({});
  if (auto* physics = world().service<PhysicsWorld>()) physics->setCatchUpListener({});
  if (!sink_->close()) reportFault();
}

void ReplayRecorder::reportFault() {
  // After a fault flush() fails every frame; the flag keeps the message to one line.
  if (faultReported_) return;
  faultReported_ = true;
  // The game goes on; only the recording stops.
  std::fprintf(stderr, "gravefire: the recording stopped: %s\n", sink_->fault().c_str());
}

}  // namespace gf::replay
