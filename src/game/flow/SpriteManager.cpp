/*
 * Finds sprites by key in a list held by one scene object. GetInstance returns null when there is
 * no current world, no such object or no such component on it, so callers check it before
 * GetSprite.
 */
#include "game/flow/SpriteManager.h"

#include "platform/core/World.h"
#include "platform/ui/Sprite.h"

namespace gf::game {

void SpriteItem::reflect(gf::RecordBuilder<SpriteItem>& b) {
  b.field("key", &SpriteItem::key).field("sprite", &SpriteItem::sprite);
}

void SpriteManager::reflect(gf::ClassBuilder<SpriteManager>& c) {
  c.field("sprites", &SpriteManager::sprites);
  c.op("GetSprite", &SpriteManager::GetSprite);
}

SpriteManager* SpriteManager::GetInstance() {
  if (!gf::World::hasCurrent()) return nullptr;
  gf::GameObject* holder = gf::world().find("SpriteManager");
  return holder ? holder->getComponent<SpriteManager>() : nullptr;
}

std::shared_ptr<gf::Sprite> SpriteManager::GetSprite(const std::string& key) {
  for (const SpriteItem& item : sprites)
    if (item.key == key) return item.sprite;
  // An unknown key gives an empty pointer, which the caller has to test before use.
  return nullptr;
}

}  // namespace gf::game
