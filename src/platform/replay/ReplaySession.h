#pragma once

#include "platform/replay/ReplayPlayer.h"
#include "platform/replay/ReplaySink.h"

#include <filesystem>
#include <memory>
#include <string>

namespace gf {
class World;
}

namespace gf::replay {

class ReplayRecorder;

// What the application does about replays in one run: record it (into a
// named file, or by default into the profile's replays folder), or play a
// recording back from a temporary profile built from the one it recorded.
class ReplaySession {
 public:
  // Recordings kept in a profile's replays folder; older ones are removed.
  static constexpr int kKeptRuns = 10;
  static constexpr const char* kFolder = "replays";

  ReplaySession();
  ~ReplaySession();  // removes the temporary profile of a playback
  ReplaySession(const ReplaySession&) = delete;
  ReplaySession& operator=(const ReplaySession&) = delete;

  // --replay FILE: reads it and builds the temporary profile. False, with a
  // message naming the file and the byte, when it cannot be played.
  bool openPlayback(const std::filesystem::path& file, std::string& error);
  bool playing() const { return player_ != nullptr; }
  // The recorded run's first scene and the temporary profile it plays on.
  const std::string& scene() const;
  const std::filesystem::path& profileDir() const { return tempProfile_; }

  // --record FILE (an empty text for none), else, when `byDefault`, the next
  // run file of the profile's replays folder (made by attach(), once the
  // profile is open). A named file that cannot be recorded is an error; the
  // default one only warns, and the game plays on.
  bool openRecording(const std::string& file, bool byDefault, const std::filesystem::path& profileDir,
                     std::string& error);

  // With the services added, before the first scene is built: starts the
  // recorder (added as the last service) or readies the playback.
  void attach(World& world, const std::string& scene);
  // The playback's exit code (see ReplayPlayer::play).
  int play(World& world);
  // Ends a recording: the end record, and the file goes into place.
  void finish();

  // The next run file of a replays folder ("run-<n>.gfr", n one past the
  // highest there), after removing all but the newest kKeptRuns - 1 runs.
  static std::filesystem::path nextRunFile(const std::filesystem::path& folder);

 private:
  void openDefaultRecording();

  std::unique_ptr<ReplayPlayer> player_;
  std::unique_ptr<ReplaySink> sink_;
  ReplayRecorder* recorder_ = nullptr;
  std::filesystem::path tempProfile_;
  std::filesystem::path defaultFolder_;
};

}  // namespace gf::replay
