#pragma once

#include <glm/vec2.hpp>

#include <string>

namespace gf {
class GameObject;
class World;
}  // namespace gf

// Layout builders every scene's interface is made of.
namespace gf::content {

// A UI element anchored at `anchor` of its parent (0,0 bottom-left), its
// pivot `offset` away from there.
GameObject& element(World& world, GameObject& parent, const std::string& name, glm::vec2 anchor,
                    glm::vec2 offset, glm::vec2 size);
// A UI element covering its parent.
GameObject& stretched(World& world, GameObject& parent, const std::string& name);

}  // namespace gf::content
