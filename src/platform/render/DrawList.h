#pragma once

#include "platform/core/Color.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include <memory>
#include <unordered_map>
#include <vector>

namespace gf {

class World;

struct DrawInstance {
  glm::mat4 model{1};
  // For small meshes, the point and spot lights reaching the instance's
  // centre, summed on the CPU: colour, and the direction they come from.
  glm::vec4 probeColor{0};
  glm::vec4 probeDirection{0, 1, 0, 0};
  // The instance's own material's albedo: a batch holds materials that
  // differ in nothing else.
  glm::vec4 albedo{1};
};

// Every instance of one mesh with one look (materials alike but for their
// albedo, see paintsAlike): drawn with a single instanced call.
struct DrawBatch {
  std::shared_ptr<Mesh> mesh;
  // The first material gathered into the batch: its texture, glow, shading
  // and lighting stand for all of them; each instance carries its albedo.
  std::shared_ptr<Material> material;
  bool castShadows = true;
  // Lit from per-instance light probes instead of per vertex (meshes small
  // enough that one sample of each light looks the same).
  bool probeLit = false;
  // Big triangles (a ground slab, a wall) take point and spot light per
  // pixel, or a lamp in their middle would miss every vertex.
  bool pixelLit = false;
  // Instances inside the camera's view come first; the main pass draws
  // those, the shadow pass all of them.
  std::vector<DrawInstance> instances;
  size_t visibleCount = 0;
  // Drawn into the shadow map only: the stand-ins of near figures' parts,
  // whose shadow at the map's resolution is the same as the full part's.
  std::vector<DrawInstance> shadowOnly;
  // One flag for each of `instances` and of `shadowOnly`: whether the
  // instance's shadow has held still (ShadowStillness), so the shadow pass
  // may keep it in the layer it redraws only when that layer changes.
  std::vector<uint8_t> instanceStill;
  std::vector<uint8_t> shadowOnlyStill;
};

struct LightItem {
  int type = 1;  // 0 directional, 1 point, 2 spot
  glm::vec3 position{0};
  glm::vec3 direction{0, 0, 1};
  glm::vec3 color{1};  // times intensity
  float range = 10;
  float cosCutoff = -2;  // spot cone; below -1 for point lights
  bool shadows = false;
};

// What one frame draws, gathered from the scene without touching GL, so
// it can be built and measured on its own.
struct DrawList {
  std::vector<DrawBatch> batches;
  std::vector<LightItem> lights;  // point and spot lights nearest the camera first
  bool hasSun = false;
  LightItem sun;
  int instanceCount = 0;

  void clear();
  // Gathers mesh and model renderers and lights of the live scene. With a
  // view-projection matrix, instances outside its frustum go to the back of
  // their batch (still there for shadows).
  void build(const World& world, const glm::vec3& cameraPosition, size_t maxLights,
             const glm::mat4* viewProjection = nullptr);
  int visibleInstanceCount = 0;
  // Of the still shadow casters, in the order gathered: equal from frame to
  // frame exactly while the same still shadows stand in the same places.
  uint64_t stillSignature = 0;
  int stillCasterCount = 0;

 private:
  void computeProbes();
  void noteStillCaster(uint64_t key);
  void cull(const glm::mat4& viewProjection);
  DrawBatch& batchFor(const std::shared_ptr<Mesh>& mesh, const std::shared_ptr<Material>& material,
                      bool castShadows);
  static uint64_t batchKey(const Mesh& mesh, const Material& material, bool castShadows);
  std::unordered_map<uint64_t, size_t> index_;
  // Scratch of cull(), kept for its memory.
  std::vector<uint8_t> inView_;
  std::vector<DrawInstance> sortedInstances_;
  std::vector<uint8_t> sortedStill_;
};

// Whether two materials draw alike in one batch: the same in everything but
// their albedo colour. See-through ones never pair with another, so they
// keep their own order and blending.
bool paintsAlike(const Material& a, const Material& b);

// The material of meshes whose renderer names none: white, so vertex
// colours show as they are.
const std::shared_ptr<Material>& defaultMaterial();

}  // namespace gf
