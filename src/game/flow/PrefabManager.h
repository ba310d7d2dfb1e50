#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <string>
#include <vector>

namespace gf::game {

struct PrefabItem {
  std::string key;
  gf::ObjRef prefab;  // a template object of the scene
  static void reflect(gf::RecordBuilder<PrefabItem>& b);
};

// Registry of spawn templates by key, on the scene object "PrefabManager".
class PrefabManager : public gf::Component {
  GF_COMPONENT(PrefabManager, gf::Component)
 public:
  PrefabManager() { receivesUpdates_ = false; }

  std::vector<PrefabItem> prefabs;

  // The registry on the scene object named "PrefabManager"; looked up on
  // every call so it never outlives its scene.
  static PrefabManager* GetInstance();
  // The template of the first item whose key matches exactly; none otherwise.
  gf::ObjRef GetPrefab(const std::string& key);

  static void reflect(gf::ClassBuilder<PrefabManager>& c);
};

}  // namespace gf::game
