#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <filesystem>
#include <string>
#include <vector>

namespace gf {

class GameObject;
class World;

// Object trees described in data (assets/prefabs/<Name>.json), the way a
// designer edits them. The file form:
//
// {
//   "format": 1,
//   "extends": "Zombie",                // optional: a variant of another prefab
//   "name": "Zombie", "tag": "Untagged", "layer": 0, "active": true,
//   "position": [0, 0, 0], "rotation": [0, 90, 0], "scale": [1, 1, 1],
//   "components": {
//     "HealthManager": {"health": 100},
//     "AudioSource#voice": {"spatialBlend": 1}  // "#label" tells two of a type apart
//   },
//   "children": [
//     {"name": "Head", "position": [0, 1.6, 0], "components": {...}, "children": [...]},
//     {"prefab": "Glock", "name": "Sidearm"}    // another prefab placed here
//   ]
// }
//
// Component fields hold only what differs from the type's defaults, set
// through reflection: numbers, true/false, texts, [x, y, z] vectors, Euler
// angles in degrees for rotations, [r, g, b(, a)] colours, enumerations by
// name, lists as arrays and records as objects. A reference to an object of
// the same prefab is its path from the prefab's root ("" is the root itself,
// "Muzzle/Flash" a descendant), ending in ":Type" where a field that takes any
// component means one of that object's ("Sound:AudioSource"); {"prefab":
// "BulletHit"} is the scene's own copy of another prefab; null clears. An
// asset is its name ("zombie.strike") or, for kinds that allow it, a
// description ({"box": [0.1, 0.1, 0.2]}).
//
// A variant overrides its base: fields of a component it names replace the
// base's, "Type": null removes a component, children merge by name and new
// ones follow the base's.
//
// Every file is read and checked once; a prefab with any fault is refused
// whole, with a message naming the file, the place (a JSON pointer) and the
// reason, and is never half-built.
class PrefabLibrary {
 public:
  // Reads and checks every prefab in `dir` (default: assetRoot()/prefabs).
  // Returns false with one message per fault; the faulty prefabs are
  // refused, the sound ones stay usable.
  static bool loadAll(const std::filesystem::path& dir, std::vector<std::string>& errors);
  static bool loadAll(std::vector<std::string>& errors);
  // One prefab file already in memory: the file names it ("Zombie.json" is
  // the prefab "Zombie") and its messages; nothing is read from disk.
  struct Source {
    std::filesystem::path file;
    std::string text;
  };
  // The same checks over files in memory (the fuzz targets, tests that make
  // prefabs up); replaces what was loaded.
  static bool loadSources(const std::vector<Source>& sources, std::vector<std::string>& errors);
  static bool has(const std::string& name);
  static std::vector<std::string> names();
  // Forgets what was loaded (tests that load their own folders).
  static void clear();

  // A new inert template of the prefab (a child of `parent` when given).
  // Null, with an error logged, for an unknown or refused prefab.
  static GameObject* buildTemplate(World& world, const std::string& name, GameObject* parent = nullptr);
  // The template the scene being built shares for this prefab: built on
  // first use, then the same one until the scene goes.
  static GameObject* sceneTemplate(World& world, const std::string& name);
  // A live copy of the scene's template under `parent`, keeping the
  // prefab's own name (weapon switching finds guns by name).
  static GameObject* spawn(World& world, const std::string& name, GameObject* parent);
  static GameObject* spawn(World& world, const std::string& name, const glm::vec3& position,
                           const glm::quat& rotation);

 private:
  static GameObject* buildTemplate(World& world, const std::string& name, GameObject* parent,
                                   bool asSceneTemplate);
};

}  // namespace gf
