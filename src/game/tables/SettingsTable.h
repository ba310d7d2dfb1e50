#pragma once

#include <string>
#include <vector>

namespace gf {
class TableObject;
}

namespace gf::game {

// assets/tables/settings.json: the ranges and choices of the settings popup.
struct SettingsTable {
  struct Range {
    float min = 0, max = 0, step = 0, defaultValue = 0;
  } lookSensitivity;
  struct Quality {
    std::string name;
    int shadowMapSize = 0;  // 0: no shadows
    float renderScale = 1;  // share of the screen's pixels the 3D scene is drawn at
  };
  std::vector<Quality> quality;  // low to high
  int defaultQuality = 0;
};

SettingsTable readSettingsTable(const TableObject& root);

}  // namespace gf::game
