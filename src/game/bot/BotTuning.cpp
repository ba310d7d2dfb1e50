/*
 * Turns the bot's tuning table into a BotTuning, giving a lower and an upper bound with each value
 * it asks for. loadBotTuning opens the table and hands its root to readBotTuning, which checks the
 * format first and then reads the fields. Some bounds are values read just before, so the order of
 * those reads matters.
 */
#include "game/bot/BotTuning.h"

namespace gf::game {
namespace {

constexpr float kLongestSeconds = 60;
constexpr float kFarthest = 500;
// Still fits a 32-bit int, whose top is 2147483647.
constexpr int kMostCoins = 1000000000;

}  // namespace

BotTuning readBotTuning(const TableObject& root) {
  root.expectFormat(1);
  BotTuning t;
  t.reactionSeconds = root.number("reactionSeconds", 0, 5);
  // Bounded by the reaction time just read: with 0.3 s there, the jitter's range is 0 to 0.3.
  t.reactionJitterSeconds = root.number("reactionJitterSeconds", 0, t.reactionSeconds);
  t.aimSpreadDegrees = root.number("aimSpreadDegrees", 0, 45);
  t.turnDegreesPerSecond = root.number("turnDegreesPerSecond", 1, 5000);
  t.fireWithinDegrees = root.number("fireWithinDegrees", 0.01f, 45);
  t.sightMetres = root.number("sightMetres", 1, kFarthest);
  t.rememberSeconds = root.number("rememberSeconds", 0, kLongestSeconds);
  t.firstAidBelowHealth = root.number("firstAidBelowHealth", 0, 100);

  const TableObject g = root.object("grenade");
  t.grenade.groupSize = g.integer("groupSize", 1, 100);
  t.grenade.groupRadius = g.number("groupRadius", 0.1f, 50);
  t.grenade.minMetres = g.number("minMetres", 0, kFarthest);
  t.grenade.maxMetres = g.number("maxMetres", t.grenade.minMetres, kFarthest);
  t.grenade.everySeconds = g.number("everySeconds", 0, kLongestSeconds);

  const TableObject s = root.object("surrounded");
  t.surrounded.count = s.integer("count", 1, 100);
  t.surrounded.radius = s.number("radius", 0.1f, 50);
  t.surrounded.backOffSeconds = s.number("backOffSeconds", 0, kLongestSeconds);
  t.closeMetres = root.number("closeMetres", 0, 50);
  // closeMetres must be read first, as it is the lower bound here.
  t.engageMetres = root.number("engageMetres", t.closeMetres, kFarthest);

  const TableObject w = root.object("walk");
  t.walk.waypointReachedMetres = w.number("waypointReachedMetres", 0.1f, 50);
  t.walk.waypointMaxMetres = w.number("waypointMaxMetres", t.walk.waypointReachedMetres, kFarthest);
  t.walk.idleSecondsBeforeWalking = w.number("idleSecondsBeforeWalking", 0, kLongestSeconds);
  t.scanDegreesPerSecond = root.number("scanDegreesPerSecond", 0, 2000);
  // Losses and give-ups both count: with 3, the third failure on a level ends the journey.
  t.attemptsPerLevel = root.integer("attemptsPerLevel", 1, 100);
  t.giveUpAfterSeconds = root.number("giveUpAfterSeconds", 10, 1e6f);

  const TableObject shop = root.object("shop");
  // Counted from 1, while shop tiles count from 0: gun 6 is slot 5. The first one still locked is
  // bought first.
  t.shop.gunsInOrder = shop.integers("gunsInOrder", 1, 6);
  t.shop.keepCoins = shop.integer("keepCoins", 0, kMostCoins);
  t.shop.bulletsBelow = shop.integer("bulletsBelow", 0, kMostCoins);
  t.shop.grenadesBelow = shop.integer("grenadesBelow", 0, 1000);
  t.shop.firstAidBelow = shop.integer("firstAidBelow", 0, 1000);
  t.shop.livesBelow = shop.integer("livesBelow", 0, 1000);
  return t;
}

std::optional<TableProblem> loadBotTuning(const std::filesystem::path& assetRoot, BotTuning& out) {
  BotTuning read;
  // Reads into a local, so a reported problem leaves the caller's `out` as it was.
  auto problem =
      readTableFile(assetRoot / kBotTable, [&](const TableObject& root) { read = readBotTuning(root); });
  if (!problem) out = read;
  return problem;
}

}  // namespace gf::game
