#pragma once

#include <string>

namespace gf {
class GameObject;
class World;
}  // namespace gf

namespace gf::content {

// A child of `parent` of the same kind: a template under a template (so
// copies of the tree carry it), a live object otherwise.
gf::GameObject& weaponChild(gf::World& world, gf::GameObject& parent, const std::string& name);

// The scene's root template of that name, created on first use. Root
// templates stay shared: copies of a player template keep pointing at them
// instead of at copies of their own.
gf::GameObject& sceneTemplate(gf::World& world, const std::string& name);

}  // namespace gf::content
