#pragma once

#include <glm/vec3.hpp>

#include <filesystem>
#include <string>
#include <vector>

namespace gf::content::hunt {

// The yard's inside: every start and spawn point lies within this of its middle.
inline constexpr float kYardHalfSize = 44;

// Where the hunt level's player may start and where its enemies come in
// (assets/levels/hunt.json).
struct HuntLayout {
  std::vector<glm::vec3> playerStarts;
  std::vector<glm::vec3> enemySpawns;
};

// Parses a layout file. On any fault it returns an empty layout and puts a
// message naming the file, the place and the reason into `error`.
HuntLayout loadHuntLayout(const std::filesystem::path& file, std::string& error);

// The layout start-up put in use; code that runs without that start-up (unit
// tests) loads it on first use, logging a fault.
const HuntLayout& huntLayout();
void useHuntLayout(HuntLayout layout);
std::filesystem::path huntLayoutFile();

}  // namespace gf::content::hunt
