#pragma once

#include "platform/core/Service.h"
#include "platform/input/InputCall.h"
#include "platform/replay/ReplaySink.h"

#include <glm/vec2.hpp>

#include <memory>
#include <string>

namespace gf::replay {

// Records a run as it is played: the header at start(), then every call that
// reaches the input service (devices, scripts, on-screen controls, anything
// that injects), every scenario line that changes the game directly, each
// frame's length and the digests of the state it ended in; the whole store at
// finish(). Add it after every other service, so a frame's check is taken
// when all of the frame has run.
//
// Windowed, a frame sees the wall clock as it was when the frame began, so
// the clock a replay hands it is the one it saw.
class ReplayRecorder : public Service {
 public:
  ReplayRecorder(World& world, std::unique_ptr<ReplaySink> sink);
  ~ReplayRecorder() override;

  // Writes the header: the profile, the generator, the bindings and sizes as
  // they are now, before `scene` (the first one) is built.
  void start(const std::string& scene);
  void scriptLine(const std::string& line);
  // The end record, then the file goes into place. Once.
  void finish();

  bool recording() const { return sink_ && sink_->fault().empty(); }
  const std::filesystem::path& destination() const { return sink_->destination(); }

  void draw() override;

 private:
  class Listener;
  void write(const std::string& record);
  void called(const InputCall& call);
  void latching();
  void reportFault();

  std::unique_ptr<ReplaySink> sink_;
  std::shared_ptr<Listener> listener_;
  glm::vec2 inputSize_{0};
  glm::vec2 uiSize_{0};
  bool started_ = false;
  bool finished_ = false;
  bool faultReported_ = false;
};

}  // namespace gf::replay
