/*
 * Reads the settings popup's ranges and quality choices from parsed JSON. Values read earlier
 * bound later ones, so the order of the reads matters.
 */
#include "game/tables/SettingsTable.h"

#include "platform/core/Tables.h"

namespace gf::game {
namespace {

constexpr float kMostSensitivity = 10;
constexpr int kLargestShadowMap = 8192;
constexpr float kSmallestRenderScale = 0.25f;

}  // namespace

SettingsTable readSettingsTable(const TableObject& root) {
  root.expectFormat(1);
  SettingsTable t;
  const TableObject look = root.object("lookSensitivity");
  t.lookSensitivity.min = look.number("min", 0.01f, kMostSensitivity);
  // The min just read is the lower bound here, and both then bound the default.
  t.lookSensitivity.max = look.number("max", t.lookSensitivity.min, kMostSensitivity);
  t.lookSensitivity.step = look.number("step", 0.001f, kMostSensitivity);
  t.lookSensitivity.defaultValue = look.number("default", t.lookSensitivity.min, t.lookSensitivity.max);
  for (const TableObject& row : root.rows("quality")) {
    SettingsTable::Quality q;
    q.name = row.text("name");
    q.shadowMapSize = row.integer("shadowMapSize", 0, kLargestShadowMap);
    // A power of two shares no bit with the number below it: 1024 & 1023 is 0, but 96 & 95 is 64,
    // so 96 is refused.
    if (q.shadowMapSize != 0 && (q.shadowMapSize < 64 || (q.shadowMapSize & (q.shadowMapSize - 1)) != 0))
      row.refuse("shadowMapSize", "expected 0 (no shadows) or a power of two from 64");
    q.renderScale = row.number("renderScale", kSmallestRenderScale, 1);
    t.quality.push_back(q);
  }
  // Must come before the default index, whose upper bound would be -1 for an empty list.
  if (t.quality.empty()) root.refuse("quality", "expected at least one choice");
  t.defaultQuality = root.integer("defaultQuality", 0, static_cast<int>(t.quality.size()) - 1);
  return t;
}

}  // namespace gf::game
