#pragma once

#include "platform/core/Color.h"

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include <memory>
#include <string>
#include <vector>

namespace gf {
class GameObject;
class Mesh;
class World;
namespace meshes {
struct MeshPart;
}
}  // namespace gf

// Shapes the wave levels' countryside is drawn with: pitched roofs, trees,
// crop rows, post-and-rail fences and the hills that close the horizon.
// Meshes are made once per call and meant to be merged into compounds, so a
// whole field or tree line is one draw.
namespace gf::content::play {

// A triangular prism with flat faces: the ridge along Z at `rise` above the
// eaves, which are `width` apart at height 0; `length` along Z.
std::shared_ptr<gf::Mesh> prism(float width, float length, float rise);

// A pitched roof of two slabs over a body of `width` x `length` (ridge along
// Z), its gable ends filled in `gable`, the slabs in `roof`. `at` is the
// middle of the eaves.
void gableRoof(std::vector<gf::meshes::MeshPart>& parts, const glm::mat4& at, float width, float length,
               float rise, gf::Color gable, gf::Color roof);

// A broadleaf tree or a conifer of `height`, its foot at `foot`; `seed`
// varies its shape and shade.
void tree(std::vector<gf::meshes::MeshPart>& parts, glm::vec3 foot, float height, bool conifer,
          unsigned seed);

// Rows of a crop across a field of `size` (x, z) centred on `centre` on the
// ground, running along Z: tilled soil with ridges of the crop `height` tall.
void cropField(std::vector<gf::meshes::MeshPart>& parts, glm::vec3 centre, glm::vec2 size, float height,
               gf::Color crop, unsigned seed);

// A post-and-rail fence from `from` to `to` on the ground, with a solid thin
// collider so nothing walks through it.
void fence(gf::World& world, gf::GameObject& parent, const std::string& name, glm::vec3 from, glm::vec3 to,
           gf::Color wood);

// Rolling hills rising outside a square of half size `inner` to `outer`,
// below the ground inside it: what the eye meets past the boundary walls
// before the fog closes in.
std::shared_ptr<gf::Mesh> hillsAround(float inner, float outer, float height, gf::Color low, gf::Color high);

}  // namespace gf::content::play
