/*
 * Lets a bot play the game and collects one result row per level. Free functions check the options
 * and the profile folder. frame() waits for the world's first frame, runs setUp() once and from
 * then on steps the journey. The journey calls back at the start and at the end of a level, and
 * the two callbacks share the starting coins, clock and memory figure to build a row. finish()
 * turns the rows into the report and the run into an exit code.
 */
#include "content/bot/Autoplay.h"

#include "content/bot/BotScreens.h"
#include "game/bot/BotJourney.h"
#include "game/bot/LevelRange.h"
#include "game/flow/EnemySpawner.h"
#include "game/flow/Level_Controller.h"
#include "game/flow/WinLostPopup.h"
#include "game/menus/Level_Menu.h"
#include "game/profile/ProfileKeys.h"
#include "game/weapons/GunControlSystem.h"
#include "platform/core/AssetRoot.h"
#include "platform/core/Log.h"
#include "platform/core/ProcessMemory.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/replay/ReplayRecorder.h"

#include <fmt/format.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace gf::content {
namespace {

// The bot's own stream, apart from the game's draws but keyed by the run's seed.
constexpr uint64_t kBotStream = 0xb07b07b07ull;
constexpr int kBarWidth = 30;

// Gives the parser the menu's level count along with the text. `range` is written only on success,
// so on failure the caller keeps what it had.
bool levelRange(const AutoplayOptions& o, game::LevelRange& range, std::string& why) {
  std::string reason;
  const auto parsed = game::parseLevelRange(o.levels, game::Level_Menu::kLevelCount, reason);
  if (!parsed) {
    why = "--levels: " + reason;
    return false;
  }
  range = *parsed;
  return true;
}

}  // namespace

// The tests stop at the first fault, so `why` names a single problem. The kind is checked even
// when the bot is off.
bool checkAutoplayOptions(const AutoplayOptions& o, std::string& why) {
  if (o.kind != "waves" && o.kind != "hunt") {
    why = "--kind: '" + o.kind + "' is neither waves nor hunt";
    return false;
  }
  // With both flags given and no --autoplay, the message names --levels.
  if (!o.on && (!o.levels.empty() || !o.report.empty())) {
    why = std::string(o.levels.empty() ? "--report" : "--levels") + " needs --autoplay";
    return false;
  }
  if (!o.report.empty() && o.levels.empty()) {
    why = "--report needs --levels (the levels to report on)";
    return false;
  }
  // The plot takes the report's name with its extension swapped for .png, so a report called
  // run.png would share one file with its own plot.
  if (!o.report.empty() && std::filesystem::path(o.report).extension() == ".png") {
    why = "--report: '" + o.report + "' would put the table where its plot goes; name a .csv file";
    return false;
  }
  // An empty list is valid and means free play. Otherwise the range is parsed here just for the
  // verdict, and setUp() parses it again for its numbers.
  game::LevelRange range;
  return o.levels.empty() || levelRange(o, range, why);
}

std::filesystem::path freshReportProfile(std::string& why) {
  std::error_code ec;
  const std::filesystem::path base = std::filesystem::temp_directory_path(ec);
  if (ec) {
    why = "no folder for temporary files: " + ec.message();
    return {};
  }
  // mkdtemp creates the folder and replaces the six X's in place, so the pattern has to be a
  // writable string; afterwards it holds the real name, which is what gets returned.
  std::string pattern = (base / "gravefire-autoplay-XXXXXX").string();
  if (!mkdtemp(pattern.data())) {
    why = "cannot make a fresh profile folder under " + base.string();
    return {};
  }
  // Left there afterwards, for a look at what the run bought and unlocked.
  std::fprintf(stderr, "gravefire: the bot plays on a fresh profile in %s\n", pattern.c_str());
  return pattern;
}

bool isFreshProfileDir(const std::filesystem::path& dir, std::string& why) {
  std::error_code ec;
  // A path that does not exist yet passes, as does an empty folder. A plain file is refused, since
  // it is no directory.
  if (!std::filesystem::exists(dir, ec)) return true;
  if (std::filesystem::is_directory(dir, ec) && std::filesystem::is_empty(dir, ec)) return true;
  why = "plays on a fresh profile, and " + dir.string() +
        " is not an empty folder (leave out --profile, or name a new folder)";
  return false;
}

// Whether stderr is a terminal is settled once here; progress() then either redraws a bar or
// prints plain lines.
Autoplay::Autoplay(World& world, AutoplayOptions options)
    : world_(world), options_(std::move(options)), tty_(isatty(fileno(stderr)) != 0) {}

// Defined here because the header only declares BotJourney, and the unique_ptr needs the complete
// class to destroy it.
Autoplay::~Autoplay() = default;

void Autoplay::setUp() {
  // Set before anything can fail, so that a failed setup is not tried again: journey_ stays null,
  // the next frame() returns false and finish() returns 1.
  setUp_ = true;
  game::BotTuning tuning;
  if (auto problem = game::loadBotTuning(assetRoot(), tuning)) {
    std::fprintf(stderr, "gravefire: %s\n", problem->message().c_str());
    return;
  }
  game::BotPlan plan;
  plan.kind = options_.kind == "hunt" ? game::BotPlan::Kind::Hunt : game::BotPlan::Kind::Waves;
  if (playsLevelRange(options_)) {
    game::LevelRange range;
    std::string why;
    // Expects a string that checkAutoplayOptions() has accepted, as the result is not looked at
    // here.
    levelRange(options_, range, why);
    first_ = plan.first = range.first;
    last_ = plan.last = range.last;
    // Levels up to the first are unlocked the way a win unlocks them; the
    // home screen is built again to show it.
    // Neither passes through the input, so a recording of the run is told.
    if (auto* recorder = world_.service<replay::ReplayRecorder>()) {
      recorder->scriptLine(fmt::format("pref set {} int {}", game::keys::kLevel, range.first));
      recorder->scriptLine("load Home");
    }
    prefs().setInt(game::keys::kLevel, range.first);
    world_.loadScene("Home");
  }
  journey_ = std::make_unique<game::BotJourney>(world_, tuning, botScreens(), plan,
                                                Random::seedValue() ^ kBotStream);
  journey_->setListener({
      [this](int level, int) {
        // The end callback subtracts this mark from the balance it finds, so the row holds a net
        // figure: from 500 to 650 coins gives 150, and spending in between lowers it.
        coinsAtStart_ = prefs().getInt(game::keys::kDoller);
        startedAt_ = world_.time().time;
        current_ = {};
        current_.level = level;
        // Taken as the level begins, with the last one's scene gone and this
        // one's built: what stays from level to level, not what a fight
        // holds for a moment (a crowd of bodies, the result panel).
        current_.rssKb = residentKilobytes();
      },
      [this](int level, game::BotOutcome outcome, const game::BotFight& fight) {
        LevelReportRow row;
        row.level = level;
        row.result = game::outcomeName(outcome);
        const auto* controller = game::Level_Controller::instace.get();
        // The controller's own play time is preferred; without a controller the time is the world
        // clock's advance since the start callback.
        row.gameSeconds = controller ? controller->playSeconds : world_.time().time - startedAt_;
        int hits = 0;
        // Shots and hits are summed over the guns before dividing, so a gun that fired more weighs
        // more: 12 hits in 30 shots and 4 in 10 give 16 / 40 = 0.4. A level without a shot gets 0
        // instead of a division by zero.
        for (auto* gun : world_.findObjectsOfType<game::GunControlSystem>(true)) {
          row.shots += gun->shotsFired;
          hits += gun->hitsLanded;
        }
        row.hitRate = row.shots > 0 ? static_cast<double>(hits) / row.shots : 0;
        // A fight without a view, or a view without a percentage, is reported as 0.
        row.healthLeft = fight.lastView() ? fight.lastView()->healthPercent.value_or(0) : 0;
        row.coinsEarned = prefs().getInt(game::keys::kDoller) - coinsAtStart_;
        // The spawner's count is used where there is one, then the popup's; with neither, the row
        // keeps 0.
        if (const auto* spawner = game::EnemySpawner::instance.get())
          row.zombiesKilled = spawner->Enemy_Kill_Counter;
        else if (const auto* popup = world_.findObjectOfType<game::WinLostPopup>(true))
          row.zombiesKilled = popup->TotalKilledEnamy;
        row.rssKb = current_.rssKb;
        // A level played again keeps the row of its last try.
        if (!rows_.empty() && rows_.back().level == level)
          rows_.back() = row;
        else
          rows_.push_back(row);
        progress(false);
      },
  });
}

bool Autoplay::frame() {
  if (!setUp_) {
    // The home screen's first frame writes a new profile's defaults; the
    // range's unlock goes over them.
    if (world_.time().frameCount > 0) setUp();
    return true;
  }
  // With a level range the run ends once the journey has finished, which is asked after its step
  // in the same frame. In free play a journey that exists always yields true here.
  if (!journey_) return false;
  journey_->frame();
  return !(playsLevelRange(options_) && journey_->finished());
}

void Autoplay::progress(bool last) {
  if (!playsLevelRange(options_) || rows_.empty()) return;
  const LevelReportRow& r = rows_.back();
  // For levels 5 to 8 and a row for level 6, total is 4, done is 2 and the bar fills 30 * 2 / 4 =
  // 15 places. The min keeps done from passing total, which would make the count of dashes
  // negative.
  const int total = last_ - first_ + 1;
  const int done = std::min(total, r.level - first_ + 1);
  if (tty_) {
    const int filled = kBarWidth * done / total;
    // The carriage return goes back to the start of the line, so each bar overwrites the one
    // before it.
    std::fprintf(stderr, "\r[%s%s] %d/%d  level %d %s in %.0f s   %s", std::string(filled, '#').c_str(),
                 std::string(kBarWidth - filled, '-').c_str(), done, total, r.level, r.result.c_str(),
                 r.gameSeconds, last ? "\n" : "");
  } else {
    std::fprintf(stderr, "level %d: %s in %.1f s, %d kills, %.0f%% health left (%d/%d)\n", r.level,
                 r.result.c_str(), r.gameSeconds, r.zombiesKilled, r.healthLeft, done, total);
  }
  std::fflush(stderr);
}

int Autoplay::finish() {
  // Without a journey, setUp() failed or never ran, and no report is written.
  if (!journey_) return 1;
  if (tty_ && !rows_.empty()) std::fputc('\n', stderr);
  int code = 0;
  if (journey_->stuck()) {
    std::fprintf(stderr, "gravefire: the bot stopped: %s\n", journey_->stuckReason().c_str());
    code = 1;
  }
  // A run that got stuck still writes the rows it has; either failure is enough for code 1.
  if (!options_.report.empty()) {
    std::string why;
    if (!writeLevelReport(options_.report, rows_, why)) {
      std::fprintf(stderr, "gravefire: --report: %s\n", why.c_str());
      code = 1;
    }
  }
  return code;
}

}  // namespace gf::content
