/*
 * Creates weapon pieces of the same kind as their parent, and finds or creates root templates by
 * name.
 */
#include "content/weapons/WeaponParts.h"

#include "platform/core/GameObject.h"
#include "platform/core/World.h"

namespace gf::content {

gf::GameObject& weaponChild(gf::World& world, gf::GameObject& parent, const std::string& name) {
  return parent.isTemplate() ? world.createTemplate(name, &parent) : world.createObject(name, &parent);
}

gf::GameObject& sceneTemplate(gf::World& world, const std::string& name) {
  // Templates already being destroyed are passed over, so a fresh one is created instead.
  for (gf::GameObject* g : world.allObjects())
    if (g->isTemplate() && !g->parent() && g->name == name && !g->isDestroying()) return *g;
  return world.createTemplate(name);
}

}  // namespace gf::content
