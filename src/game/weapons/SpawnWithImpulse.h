#pragma once

#include <glm/vec3.hpp>

#include <string_view>

namespace gf {
class GameObject;
}

namespace gf::game {

// Copies `prefab` at the pose of `spawnPoint` and pushes the copy's rigid
// body with `impulse`. What is missing is logged in the name of `owner`
// (a component type) and that step skipped. Returns the copy, if any.
gf::GameObject* spawnWithImpulse(std::string_view owner, gf::GameObject* prefab, const char* prefabField,
                                 gf::GameObject& spawnPoint, const glm::vec3& impulse);

}  // namespace gf::game
