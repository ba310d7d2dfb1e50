/*
 * Looks up spawn templates by key in a list held by one scene object. GetInstance finds that
 * object afresh and can return null, so callers test it before they ask GetPrefab, which scans the
 * list in order.
 */
#include "game/flow/PrefabManager.h"

#include "platform/core/World.h"

namespace gf::game {

void PrefabItem::reflect(gf::RecordBuilder<PrefabItem>& b) {
  b.field("key", &PrefabItem::key).field("prefab", &PrefabItem::prefab);
}

void PrefabManager::reflect(gf::ClassBuilder<PrefabManager>& c) {
  c.field("prefabs", &PrefabManager::prefabs);
  c.op("GetPrefab", &PrefabManager::GetPrefab);
}

PrefabManager* PrefabManager::GetInstance() {
  if (!gf::World::hasCurrent()) return nullptr;
  gf::GameObject* holder = gf::world().find("PrefabManager");
  return holder ? holder->getComponent<PrefabManager>() : nullptr;
}

gf::ObjRef PrefabManager::GetPrefab(const std::string& key) {
  for (const PrefabItem& item : prefabs)
    if (item.key == key) return item.prefab;
  return {};
}

}  // namespace gf::game
