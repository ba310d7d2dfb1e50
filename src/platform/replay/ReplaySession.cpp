/*
 * Decides what one run does about replays and holds the pieces until the world takes them. For a
 * playback, openPlayback() reads the recording, fills a temporary profile from its header and
 * makes the player that attach() prepares and play() runs. For a recording, openRecording() opens
 * the named sink or only remembers the default folder, and attach() moves the sink into a recorder
 * service that finish() ends. When there is a player, attach() starts no recorder.
 */
#include "platform/replay/ReplaySession.h"

#include "platform/core/World.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/replay/ReplayRecorder.h"

#include <fmt/format.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <map>
#include <regex>
#include <vector>

namespace gf::replay {
namespace {

// "run-12.gfr" and what a run that died leaves ("run-12.gfr.part-Ab3xYz").
std::optional<long> runNumber(const std::string& name) {
  // Both "run-12.gfr" and "run-12.gfr.part-Ab3xYz" give 12. Nine digits at most keep the number
  // within even a 32-bit long, so stol cannot overflow.
  static const std::regex pattern(R"(run-([0-9]{1,9})\.gfr(\.part-[A-Za-z0-9]{6})?)");
  std::smatch m;
  if (!std::regex_match(name, m, pattern)) return std::nullopt;
  return std::stol(m[1].str());
}

// Each value is stored under its recorded type, because the store's digest includes the type: an
// integer 1 and a float 1 would not match.
bool writeProfile(const std::filesystem::path& dir, const StoreContents& contents, std::string& error) {
  auto store = PreferenceStore::open(dir, error);
  if (!store) return false;
  for (const auto& [key, value] : contents) {
    if (const auto* i = std::get_if<int32_t>(&value))
      store->setInt(key, *i);
    else if (const auto* f = std::get_if<float>(&value))
      store->setFloat(key, *f);
    else
      store->setString(key, std::get<std::string>(value));
  }
  if (!store->save() || store->writesFailing()) {
    error = fmt::format("cannot write the replay's temporary profile in '{}': {}", dir.string(),
                        store->writeFault());
    return false;
  }
  return true;
}

}  // namespace

ReplaySession::ReplaySession() = default;

ReplaySession::~ReplaySession() {
  // A recording opened for a run that never started leaves nothing behind.
  if (sink_) sink_->discard();
  if (!tempProfile_.empty()) {
    // The error code keeps remove_all from throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(tempProfile_, ec);
  }
}

const std::string& ReplaySession::scene() const {
  static const std::string none;
  return player_ ? player_->recording().header.scene : none;
}

bool ReplaySession::openPlayback(const std::filesystem::path& file, std::string& error) {
  auto recording = readRecording(file, error);
  if (!recording) return false;
  std::error_code ec;
  std::string pattern = (std::filesystem::temp_directory_path(ec) / "gravefire-replay-XXXXXX").string();
  // mkdtemp writes the chosen name over the X's, so it needs a writable copy that ends in a zero.
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  if (!::mkdtemp(name.data())) {
    error = fmt::format("cannot make a temporary profile for replay '{}'", file.string());
    return false;
  }
  // Noted before the profile is filled, so the destructor also removes a folder whose filling
  // failed.
  tempProfile_ = name.data();
  if (!writeProfile(tempProfile_, recording->header.store, error)) return false;
  // The recording is moved away here, so the profile has to be written from its header first.
  player_ = std::make_unique<ReplayPlayer>(std::move(*recording));
  return true;
}

std::filesystem::path ReplaySession::nextRunFile(const std::filesystem::path& folder) {
  // Grouped by number, so a finished file and a leftover part of the same run count as one run and
  // are removed together. The map's order puts the oldest run first.
  std::map<long, std::vector<std::filesystem::path>> runs;
  std::error_code ec;
  for (auto it = std::filesystem::directory_iterator(folder, ec);
       !ec && it != std::filesystem::directory_iterator(); it.increment(ec))
    if (auto n = runNumber(it->path().filename().string()); n && it->is_regular_file(ec))
      runs[*n].push_back(it->path());
  // With runs 3 to 14 present the next is 15; runs 3, 4 and 5 are removed, and the nine left make
  // ten with the new one. An empty folder gives 1.
  const long next = runs.empty() ? 1 : runs.rbegin()->first + 1;
  // The new run is one of the kept ones.
  while (static_cast<int>(runs.size()) > kKeptRuns - 1) {
    for (const auto& path : runs.begin()->second) std::filesystem::remove(path, ec);
    runs.erase(runs.begin());
  }
  return folder / fmt::format("run-{}{}", next, kExtension);
}

bool ReplaySession::openRecording(const std::string& file, bool byDefault,
                                  const std::filesystem::path& profileDir, std::string& error) {
  // A named file wins over the default. With neither, both the sink and the default folder stay
  // empty and attach() records nothing.
  if (!file.empty()) {
    sink_ = ReplaySink::create(file, error);
    return sink_ != nullptr;
  }
  // The default file is made only once the profile is open: a second game
  // refused the same profile must not rotate its runs.
  if (byDefault) defaultFolder_ = profileDir / kFolder;
  return true;
}

void ReplaySession::openDefaultRecording() {
  const std::filesystem::path folder = defaultFolder_;
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  std::string why;
  if (!ec) sink_ = ReplaySink::create(nextRunFile(folder), why);
  if (!sink_)
    std::fprintf(
        stderr, "gravefire: this run is not recorded: %s\n",
        ec ? fmt::format("cannot make '{}': {}", folder.string(), ec.message()).c_str() : why.c_str());
}

void ReplaySession::attach(World& world, const std::string& scene) {
  if (player_) {
    player_->prepare(world);
    return;
  }
  if (!sink_ && !defaultFolder_.empty()) openDefaultRecording();
  if (!sink_) return;
  // The move leaves sink_ empty, so the session's destructor no longer discards the file. The
  // world owns the recorder; recorder_ only points at it.
  recorder_ = &world.addService<ReplayRecorder>(std::move(sink_));
  recorder_->start(scene);
}

int ReplaySession::play(World& world) {
  return player_ ? player_->play(world, std::cout) : 0;
}

void ReplaySession::finish() {
  if (recorder_) recorder_->finish();
  // Cleared so that a second call does nothing.
  recorder_ = nullptr;
}

}  // namespace gf::replay
