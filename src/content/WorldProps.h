#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace gf {
class World;
}

namespace gf::content {

// One prop a level's designer placed: a prefab at a pose, named in the scene
// after its prefab unless the row gives a name of its own.
struct PropPlacement {
  std::string prefab;
  std::string name;
  glm::vec3 position{0};
  glm::vec3 rotation{0};  // Euler degrees
};

// assets/levels/world_props.json: per scene name, the props it places.
struct WorldPropTable {
  std::map<std::string, std::vector<PropPlacement>> scenes;
};

// The scenes that place props; a section of any other name is a typo.
const std::vector<std::string>& propScenes();

// Parses the file and checks each row's prefab against the prefab library
// (so the prefabs are loaded first). On a fault it returns an empty table
// and puts "file: pointer: reason" into `error`.
WorldPropTable loadWorldProps(const std::filesystem::path& file, std::string& error);
std::filesystem::path worldPropsFile();

// The table start-up put in use; code that runs without that start-up (unit
// tests) loads it on first use, logging a fault.
const WorldPropTable& worldProps();
void useWorldProps(WorldPropTable table);

// Creates the props of `sceneName` under one "WorldProps" object; a scene
// without a section places none.
void placeWorldProps(gf::World& world, const std::string& sceneName);

}  // namespace gf::content
