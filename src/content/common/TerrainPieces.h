#pragma once

#include "platform/core/Color.h"

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include <memory>
#include <string>

namespace gf {
class GameObject;
class Mesh;
class MeshRenderer;
class World;
}  // namespace gf

// What the gameplay scenes' terrains are built of. Every solid piece is a
// static box collider (so the navigation mesh is made from it) with a mesh
// drawn over it.
namespace gf::content::terrain {

// A transform `at`, turned `yawDegrees` about the vertical.
glm::mat4 placed(glm::vec3 at, float yawDegrees = 0);

// A solid block: a static box collider of `size` centred on `centre`, drawn
// as a box of the same size.
gf::GameObject& block(gf::World& world, gf::GameObject& parent, const std::string& name, glm::vec3 centre,
                      glm::vec3 size, gf::Color color, float yawDegrees = 0);

// Something drawn on a block that bodies never touch (roofs, tops).
gf::MeshRenderer& decoration(gf::World& world, gf::GameObject& parent, const std::string& name,
                             glm::vec3 localPos, std::shared_ptr<gf::Mesh> mesh, gf::Color color);

}  // namespace gf::content::terrain
