#pragma once

#include "platform/core/Asset.h"
#include "platform/core/Color.h"

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace gf {

struct Vertex {
  glm::vec3 position{0};
  glm::vec3 normal{0, 1, 0};
  Color color{1, 1, 1, 1};  // multiplied with the material's albedo
  glm::vec2 uv{0};
};

// An indexed triangle mesh. The renderer uploads it once and again whenever
// `version()` changes, so edit through markChanged().
class Mesh : public Asset {
 public:
  // A procedural mesh described in data: {"box": [x, y, z]},
  // {"sphere": {"radius": r, "segments": 12, "rings": 8}},
  // {"capsule": {"radius": r, "height": h}}, {"cylinder": {"radius": r, "height": h}},
  // each with an optional "color": [r, g, b(, a)].
  static std::shared_ptr<Mesh> fromData(const nlohmann::ordered_json& data, std::string& error);

  explicit Mesh(std::string name = {});

  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;  // three per triangle

  uint64_t id() const { return id_; }
  uint64_t version() const { return version_; }
  void markChanged();

  glm::vec3 boundsMin() const { return boundsMin_; }
  glm::vec3 boundsMax() const { return boundsMax_; }
  size_t triangleCount() const { return indices.size() / 3; }

  // Appends another mesh transformed by `m` (normals by its inverse
  // transpose), with its vertex colours multiplied by `tint`.
  void append(const Mesh& other, const glm::mat4& m = glm::mat4(1), Color tint = {1, 1, 1, 1});
  // Smooth normals from the triangles, area weighted.
  void recalculateNormals();
  void setColor(Color c);

 private:
  uint64_t id_;
  uint64_t version_ = 1;
  glm::vec3 boundsMin_{0};
  glm::vec3 boundsMax_{0};
};

// Procedural builders. Every builder returns a mesh centred on its origin
// unless said otherwise, with unit-length normals and outward winding
// (counter-clockwise seen from outside).
namespace meshes {

std::shared_ptr<Mesh> box(glm::vec3 size, Color color = {1, 1, 1, 1});
std::shared_ptr<Mesh> sphere(float radius, int segments = 12, int rings = 8, Color color = {1, 1, 1, 1});
// Along Y; `height` is the full height including both caps, each cap made of
// `capRings` rings from its pole to the body (0: enough for the segments).
std::shared_ptr<Mesh> capsule(float radius, float height, int segments = 10, Color color = {1, 1, 1, 1},
                              int capRings = 0);
// Along Y, closed at both ends.
std::shared_ptr<Mesh> cylinder(float radius, float height, int segments = 12, Color color = {1, 1, 1, 1});
// Along Y, from `radiusBottom` to `radiusTop` (a cone when one is 0).
std::shared_ptr<Mesh> frustum(float radiusBottom, float radiusTop, float height, int segments = 12,
                              Color color = {1, 1, 1, 1});
// In the XZ plane facing +Y, `divisions` cells per side.
std::shared_ptr<Mesh> plane(glm::vec2 size, int divisions = 1, Color color = {1, 1, 1, 1});

// A height field over X (columns) and Z (rows), starting at the origin:
// heights[row * columns + column] in metres, `cellSize` metres apart. The
// colour of each vertex comes from `colorAt(height, slope)` (slope 0 flat,
// 1 vertical) when given.
struct HeightField {
  int columns = 0;
  int rows = 0;
  float cellSize = 1;
  std::vector<float> heights;
  float at(int column, int row) const { return heights[static_cast<size_t>(row) * columns + column]; }
};
std::shared_ptr<Mesh> terrain(const HeightField& field,
                              const std::function<Color(float, float)>& colorAt = {});

// A rigid compound of parts placed by their matrices and tinted; for props
// that never move their parts (a gun, a crate with a lid, a lamp post).
struct MeshPart {
  std::shared_ptr<Mesh> mesh;
  glm::mat4 transform{1};
  Color tint{1, 1, 1, 1};
};
std::shared_ptr<Mesh> compound(const std::vector<MeshPart>& parts);

}  // namespace meshes

}  // namespace gf
