/*
 * Creates the objects that terrain is put together from: a block gets a collider and a drawn box
 * from one size, while a decoration gets only a mesh.
 */
#include "content/common/TerrainPieces.h"

#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include <utility>

namespace gf::content::terrain {

// The turn applies to a point before the move, so a piece spins about its own origin: with yaw 90
// at (5, 0, 0), the point (1, 0, 0) lands on (5, 0, -1).
glm::mat4 placed(glm::vec3 at, float yawDegrees) {
  return glm::rotate(glm::translate(glm::mat4(1), at), glm::radians(yawDegrees), glm::vec3(0, 1, 0));
}

gf::GameObject& block(gf::World& world, gf::GameObject& parent, const std::string& name, glm::vec3 centre,
                      glm::vec3 size, gf::Color color, float yawDegrees) {
  gf::GameObject& g = world.createObject(name, &parent);
  g.transform().localPosition = centre;
  g.transform().localRotation = glm::angleAxis(glm::radians(yawDegrees), glm::vec3(0, 1, 0));
  // The collider and the mesh take the same full size and the scale is left alone; changing one
  // alone would make bodies hit something other than what is seen.
  g.addComponent<gf::BoxCollider>()->size = size;
  auto* look = g.addComponent<gf::MeshRenderer>();
  look->mesh = gf::meshes::box(size);
  look->material = std::make_shared<gf::Material>(name, color);
  return g;
}

gf::MeshRenderer& decoration(gf::World& world, gf::GameObject& parent, const std::string& name,
                             glm::vec3 localPos, std::shared_ptr<gf::Mesh> mesh, gf::Color color) {
  gf::GameObject& g = world.createObject(name, &parent);
  g.transform().localPosition = localPos;
  auto* look = g.addComponent<gf::MeshRenderer>();
  look->mesh = std::move(mesh);
  look->material = std::make_shared<gf::Material>(name, color);
  return *look;
}

}  // namespace gf::content::terrain
