#pragma once

#include "content/bot/LevelReport.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace gf {
class World;
}
namespace gf::game {
class BotJourney;
}

namespace gf::content {

// The command line of the bot player: --autoplay, --levels A-B, --report
// FILE, --kind waves|hunt.
struct AutoplayOptions {
  bool on = false;
  std::string levels;  // empty: free play, on and on
  std::string report;
  std::string kind = "waves";
};

// Checks the options against each other; false with a message naming the
// flag at fault (the game exits 2 then).
bool checkAutoplayOptions(const AutoplayOptions& options, std::string& why);
// Whether the run plays a range of levels on a fresh profile of its own.
inline bool playsLevelRange(const AutoplayOptions& options) {
  return options.on && !options.levels.empty();
}
// A new empty folder for a level range's profile, so the player's own is
// never touched; empty with the reason when none can be made.
std::filesystem::path freshReportProfile(std::string& why);
// A folder named for a level range's profile must not hold anything yet.
bool isFreshProfileDir(const std::filesystem::path& dir, std::string& why);

// The bot at play: once a frame before the world steps. With a level range
// it starts from the home screen on a fresh profile unlocked up to the
// range's first level, plays the range in order and writes the report; alone
// it plays on from whatever the menu offers.
class Autoplay {
 public:
  Autoplay(World& world, AutoplayOptions options);
  ~Autoplay();

  // False when there is nothing more to play.
  bool frame();
  // Writes the report (when asked for) and says how the run went: 0 when the
  // range was played to its end (won or not), 1 when the bot got stuck or the
  // report could not be written.
  int finish();

 private:
  void setUp();
  void progress(bool last);

  World& world_;
  AutoplayOptions options_;
  std::unique_ptr<game::BotJourney> journey_;
  std::vector<LevelReportRow> rows_;
  LevelReportRow current_;
  int coinsAtStart_ = 0;
  double startedAt_ = 0;
  int first_ = 0, last_ = 0;
  bool setUp_ = false;
  bool tty_ = false;
};

}  // namespace gf::content
