/*
 * Declares a keyed list of sprites and the scene component that serves it, reached through
 * GetInstance and then GetSprite.
 */
#pragma once

#include "platform/core/Component.h"

#include <memory>
#include <string>
#include <vector>

namespace gf {
class Sprite;
}

namespace gf::game {

struct SpriteItem {
  std::string key;
  // Shared ownership: a sprite handed out by GetSprite stays valid even if the registry goes away
  // with its scene.
  std::shared_ptr<gf::Sprite> sprite;
  static void reflect(gf::RecordBuilder<SpriteItem>& b);
};

// Registry of sprites by key, on the scene object "SpriteManager".
class SpriteManager : public gf::Component {
  GF_COMPONENT(SpriteManager, gf::Component)
 public:
  SpriteManager() { receivesUpdates_ = false; }

  std::vector<SpriteItem> sprites;

  static SpriteManager* GetInstance();
  std::shared_ptr<gf::Sprite> GetSprite(const std::string& key);

  static void reflect(gf::ClassBuilder<SpriteManager>& c);
};

}  // namespace gf::game
