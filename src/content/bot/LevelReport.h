#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace gf::content {

// One row of the level report: how the bot's play of a level ended.
struct LevelReportRow {
  int level = 0;
  std::string result;  // "won", "lost", "gave_up"
  double gameSeconds = 0;
  int shots = 0;
  double hitRate = 0;    // rays that reached an enemy per shot
  float healthLeft = 0;  // percent
  int coinsEarned = 0;
  int zombiesKilled = 0;
  // The game's resident memory as the level began: the soak test holds the
  // last level's to the second's.
  long rssKb = 0;
};

inline constexpr const char* kLevelReportHeader =
    "level,result,game_seconds,shots,hit_rate,health_left,coins_earned,zombies_killed,rss_kb";

std::string reportCsv(const std::vector<LevelReportRow>& rows);

// The plot of the report: game time (blue, left scale) and health left
// (red, 0 to 100 on the right) per level, as RGBA rows from the top.
struct ReportPicture {
  int width = 0, height = 0;
  std::vector<unsigned char> rgba;
};
ReportPicture reportPlot(const std::vector<LevelReportRow>& rows, int width = 960, int height = 480);

// The plot's file beside the report: "levels.csv" -> "levels.png".
std::filesystem::path reportPlotFile(const std::filesystem::path& file);

// Writes FILE (the CSV) and, beside it, the plot (reportPlotFile). The CSV
// goes to a temporary first and is renamed over FILE, so a failed write never
// leaves half a report. False with the reason on failure.
bool writeLevelReport(const std::filesystem::path& file, const std::vector<LevelReportRow>& rows,
                      std::string& why);

}  // namespace gf::content
