#pragma once

#include "platform/core/Tables.h"

#include <filesystem>
#include <optional>
#include <vector>

namespace gf::game {

// assets/tables/bot.json: how the bot player of --autoplay plays and shops.
// Angles in degrees, times in seconds of game time, distances in metres,
// health in percent of full.
struct BotTuning {
  float reactionSeconds = 0.25f;        // from seeing a new threat to moving the hand
  float reactionJitterSeconds = 0.06f;  // the reaction varies this much either way
  float aimSpreadDegrees = 0.9f;        // how far each aim lands off the head (one sigma)
  float turnDegreesPerSecond = 540;     // the fastest sweep of the view
  float fireWithinDegrees = 1.6f;       // the crosshair this close to the aim point fires
  float sightMetres = 70;               // farther enemies are not made out
  float rememberSeconds = 3;            // an enemy out of sight is still turned to this long
  float firstAidBelowHealth = 45;
  struct Grenade {
    int groupSize = 4;
    float groupRadius = 3.5f;
    float minMetres = 9, maxMetres = 22;
    float everySeconds = 8;
  } grenade;
  struct Surrounded {
    int count = 3;
    float radius = 3.5f;
    float backOffSeconds = 1.2f;
  } surrounded;
  float closeMetres = 2.6f;  // an enemy this near is backed away from
  float engageMetres = 25;   // one farther is walked up to (shots fall short)
  struct Walk {
    float waypointReachedMetres = 2.5f;
    float waypointMaxMetres = 30;
    float idleSecondsBeforeWalking = 2.5f;
  } walk;
  float scanDegreesPerSecond = 120;  // looking around with nothing in sight
  int attemptsPerLevel = 3;          // a lost level is played again this often in all
  float giveUpAfterSeconds = 900;    // a level not over by then is left from the pause menu
  struct Shop {
    std::vector<int> gunsInOrder;  // gun numbers, the most wanted first
    int keepCoins = 300;           // never spent on stock
    int bulletsBelow = 120;
    int grenadesBelow = 3;
    int firstAidBelow = 3;
    int livesBelow = 2;
  } shop;
};

inline constexpr const char* kBotTable = "tables/bot.json";

BotTuning readBotTuning(const TableObject& root);
// Reads `assetRoot`/tables/bot.json into `out`; the refusal when it is faulty
// (`out` is then left as it was).
std::optional<TableProblem> loadBotTuning(const std::filesystem::path& assetRoot, BotTuning& out);

}  // namespace gf::game
