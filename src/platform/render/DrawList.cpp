#include "platform/render/DrawList.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ModelRenderer.h"

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <bit>
#include <cmath>

namespace gf {

const std::shared_ptr<Material>& defaultMaterial() {
  static const std::shared_ptr<Material> m = std::make_shared<Material>("default");
  return m;
}

namespace {
// Meshes up to this size (metres, unscaled) take their light from probes.
constexpr float kProbeSize = 1.5f;
// Meshes whose triangles are longer than this (metres) are lit per pixel.
constexpr float kCoarseEdge = 2.5f;

// Models' detail distances hold for a view this wide; a narrower one (a
// scope) magnifies, so a figure 40 m off under a 1.5 degree scope keeps the
// detail it has at one metre.
constexpr float kDetailFieldOfView = 60.f;

// How many times a view magnifies against the one detail distances are
// given for (1 without a projection). A view's rotation rows are unit
// length, so the length of the combined matrix's y row over its w row is
// the projection's 1 / tan(half the field of view).
float magnification(const glm::mat4* viewProjection) {
  if (!viewProjection) return 1;
  const glm::mat4& m = *viewProjection;
  const glm::vec3 yRow(m[0][1], m[1][1], m[2][1]);
  const glm::vec3 wRow(m[0][3], m[1][3], m[2][3]);
  const float w = glm::length(wRow);
  // An orthographic view has no w row: it does not magnify with distance.
  if (w < 1e-6f) return 1;
  const float zoom = glm::length(yRow) / w * std::tan(glm::radians(kDetailFieldOfView * 0.5f));
  return std::isfinite(zoom) && zoom > 1e-3f ? zoom : 1;
}

// Which of a part's meshes a figure at `distance` (already divided by the
// view's magnification) draws.
enum class Detail { Full, Middle, Far };
Detail detailAt(const ModelDef& model, float distance) {
  if (model.farBeyond > 0 && distance > model.farBeyond) return Detail::Far;
  if (model.middleBeyond > 0 && distance > model.middleBeyond) return Detail::Middle;
  return Detail::Full;
}

bool usable(const std::shared_ptr<Mesh>& mesh) {
  return mesh && !mesh->indices.empty();
}

bool seeThrough(const Material& m) {
  return m.albedo.a < 0.999f;
}

uint64_t bitsOf(float f) {
  return std::bit_cast<uint32_t>(f);
}

// Of everything a material's batch shares (see paintsAlike): equal for
// materials alike.
uint64_t lookKey(const Material& m) {
  if (seeThrough(m)) return mixKey(1, m.id());
  uint64_t key = mixKey(2, m.texture ? m.texture->id() : 0);
  for (float c : {m.emissive.r, m.emissive.g, m.emissive.b}) key = mixKey(key, bitsOf(c));
  return mixKey(key, (m.shading == Shading::Smooth ? 2u : 0u) | (m.unlit ? 1u : 0u));
}

DrawInstance paintedInstance(const glm::mat4& model, const Material& m) {
  DrawInstance inst;
  inst.model = model;
  inst.albedo = {m.albedo.r, m.albedo.g, m.albedo.b, m.albedo.a};
  return inst;
}
}  // namespace

bool paintsAlike(const Material& a, const Material& b) {
  if (&a == &b) return true;
  if (seeThrough(a) || seeThrough(b)) return false;
  return a.texture == b.texture && a.emissive.r == b.emissive.r && a.emissive.g == b.emissive.g &&
         a.emissive.b == b.emissive.b && a.shading == b.shading && a.unlit == b.unlit;
}

void DrawList::computeProbes() {
  for (DrawBatch& b : batches) {
    if (!b.probeLit) continue;
    const glm::vec3 centre = (b.mesh->boundsMin() + b.mesh->boundsMax()) * 0.5f;
    for (DrawInstance& inst : b.instances) {
      const glm::vec3 p(inst.model * glm::vec4(centre, 1));
      glm::vec3 color(0), dir(0);
      for (const LightItem& l : lights) {
        const glm::vec3 d = l.position - p;
        const float dist = glm::length(d);
        if (dist >= l.range) continue;
        const glm::vec3 toLight = dist > 1e-4f ? d / dist : glm::vec3(0, 1, 0);
        float fall = 1 - dist / l.range;
        fall *= fall;
        if (l.type == 2) {
          const float c = glm::dot(-toLight, l.direction);
          const float edge = l.cosCutoff + (1 - l.cosCutoff) * 0.25f;
          const float t = std::clamp((c - l.cosCutoff) / std::max(edge - l.cosCutoff, 1e-4f), 0.f, 1.f);
          fall *= t * t * (3 - 2 * t);
        }
        const glm::vec3 c = l.color * fall;
        color += c;
        dir += toLight * (c.r + c.g + c.b);
      }
      const float len = glm::length(dir);
      inst.probeColor = glm::vec4(color, 0);
      inst.probeDirection = glm::vec4(len > 1e-6f ? dir / len : glm::vec3(0, 1, 0), 0);
    }
  }
}

void DrawList::noteStillCaster(uint64_t key) {
  stillSignature = mixKey(stillSignature, key);
  ++stillCasterCount;
}

void DrawList::clear() {
  // Keep the batch vectors' memory: the next frame usually has the same shape.
  for (DrawBatch& b : batches) {
    b.instances.clear();
    b.shadowOnly.clear();
    b.instanceStill.clear();
    b.shadowOnlyStill.clear();
  }
  stillSignature = 0;
  stillCasterCount = 0;
  lights.clear();
  hasSun = false;
  instanceCount = 0;
  visibleInstanceCount = 0;
}

uint64_t DrawList::batchKey(const Mesh& mesh, const Material& material, bool castShadows) {
  return mixKey(mixKey(mesh.id(), lookKey(material)), castShadows ? 1u : 0u);
}

DrawBatch& DrawList::batchFor(const std::shared_ptr<Mesh>& mesh, const std::shared_ptr<Material>& material,
                              bool castShadows) {
  const uint64_t key = batchKey(*mesh, *material, castShadows);
  auto it = index_.find(key);
  if (it != index_.end() && it->second < batches.size()) {
    DrawBatch& b = batches[it->second];
    // Checked on the materials as they are now: one may have been changed
    // since its batch was made.
    if (b.mesh == mesh && paintsAlike(*b.material, *material) && b.castShadows == castShadows) return b;
  }
  // A new pairing (or a key collision): give it its own batch.
  index_[key] = batches.size();
  const glm::vec3 extent = mesh->boundsMax() - mesh->boundsMin();
  const float size = std::max({extent.x, extent.y, extent.z});
  const bool small = size <= kProbeSize;
  // Size over the square root of the triangle count: about a triangle's edge.
  const float edge = size / std::sqrt(static_cast<float>(std::max<size_t>(mesh->triangleCount(), 1)));
  DrawBatch b{mesh, material, castShadows, small, !small && edge > kCoarseEdge, {}, 0, {}, {}, {}};
  batches.push_back(std::move(b));
  return batches.back();
}

void DrawList::cull(const glm::mat4& vp) {
  // The frustum's planes from the matrix's rows (Gribb and Hartmann).
  glm::vec4 planes[6];
  const glm::mat4 t = glm::transpose(vp);
  planes[0] = t[3] + t[0];
  planes[1] = t[3] - t[0];
  planes[2] = t[3] + t[1];
  planes[3] = t[3] - t[1];
  planes[4] = t[3] + t[2];
  planes[5] = t[3] - t[2];
  for (glm::vec4& p : planes) p /= std::max(glm::length(glm::vec3(p)), 1e-8f);
  visibleInstanceCount = 0;
  for (DrawBatch& b : batches) {
    const glm::vec3 centre = (b.mesh->boundsMin() + b.mesh->boundsMax()) * 0.5f;
    const float radius = glm::length(b.mesh->boundsMax() - b.mesh->boundsMin()) * 0.5f;
    auto inside = [&](const DrawInstance& inst) {
      const glm::vec3 c(inst.model * glm::vec4(centre, 1));
      const float scale =
          std::max({glm::length(glm::vec3(inst.model[0])), glm::length(glm::vec3(inst.model[1])),
                    glm::length(glm::vec3(inst.model[2]))});
      const float r = radius * scale;
      for (const glm::vec4& p : planes)
        if (glm::dot(glm::vec3(p), c) + p.w < -r) return false;
      return true;
    };
    // Visible ones first, in their order, each keeping its stillness flag.
    inView_.resize(b.instances.size());
    size_t visible = 0;
    for (size_t k = 0; k < b.instances.size(); ++k) visible += inView_[k] = inside(b.instances[k]);
    b.visibleCount = visible;
    if (visible == b.instances.size() || visible == 0) {
      visibleInstanceCount += static_cast<int>(visible);
      continue;
    }
    sortedInstances_.resize(b.instances.size());
    sortedStill_.resize(b.instances.size());
    size_t front = 0, back = visible;
    for (size_t k = 0; k < b.instances.size(); ++k) {
      const size_t to = inView_[k] ? front++ : back++;
      sortedInstances_[to] = b.instances[k];
      sortedStill_[to] = b.instanceStill[k];
    }
    b.instances.swap(sortedInstances_);
    b.instanceStill.swap(sortedStill_);
    visibleInstanceCount += static_cast<int>(b.visibleCount);
  }
}

void DrawList::build(const World& world, const glm::vec3& cameraPosition, size_t maxLights,
                     const glm::mat4* viewProjection) {
  clear();
  for (Component* c : world.liveComponents(Light::staticType())) {
    auto* l = static_cast<Light*>(c);
    if (!l->isActiveAndEnabled() || l->intensity <= 0) continue;
    LightItem item;
    item.type = static_cast<int>(l->lightType);
    item.position = l->transform().position();
    item.direction = glm::normalize(l->transform().forward());
    item.color = glm::vec3(l->color.r, l->color.g, l->color.b) * l->intensity;
    item.range = std::max(l->range, 0.01f);
    item.shadows = l->shadows;
    if (l->lightType == LightType::Spot)
      item.cosCutoff = std::cos(glm::radians(std::clamp(l->spotAngle, 1.f, 179.f) * 0.5f));
    if (l->lightType == LightType::Directional) {
      // The first shadowed sun wins; otherwise the first sun at all.
      if (!hasSun || (item.shadows && !sun.shadows)) {
        sun = item;
        hasSun = true;
      }
      continue;
    }
    lights.push_back(item);
  }
  if (lights.size() > maxLights) {
    auto nearer = [&](const LightItem& a, const LightItem& b) {
      return glm::distance(a.position, cameraPosition) - a.range <
             glm::distance(b.position, cameraPosition) - b.range;
    };
    std::partial_sort(lights.begin(), lights.begin() + static_cast<long>(maxLights), lights.end(), nearer);
    lights.resize(maxLights);
  }
  for (Component* c : world.liveComponents(MeshRenderer::staticType())) {
    auto* r = static_cast<MeshRenderer*>(c);
    if (!r->mesh || r->mesh->indices.empty() || !r->isActiveAndEnabled()) continue;
    const auto& mat = r->material ? r->material : defaultMaterial();
    const glm::mat4 model = r->transform().localToWorld();
    bool still = false;
    if (r->castShadows && !mat->unlit) {
      const uint64_t key = mixKey(mixKey(r->mesh->id(), r->mesh->version()), model);
      still = r->shadowStillness.observe(key);
      if (still) noteStillCaster(key);
    }
    DrawBatch& b = batchFor(r->mesh, mat, r->castShadows);
    b.instances.push_back(paintedInstance(model, *mat));
    b.instanceStill.push_back(still);
    ++instanceCount;
  }
  const float zoom = magnification(viewProjection);
  for (Component* c : world.liveComponents(ModelRenderer::staticType())) {
    auto* r = static_cast<ModelRenderer*>(c);
    if (!r->model || !r->isActiveAndEnabled()) continue;
    r->ensurePosed();
    const glm::mat4 root = glm::scale(r->transform().localToWorld(), r->scale);
    const auto& parts = r->model->parts;
    const auto& matrices = r->partMatrices();
    const Detail detail = detailAt(*r->model, glm::distance(glm::vec3(root[3]), cameraPosition) / zoom);
    const bool far = detail == Detail::Far;
    // The mesh a part draws at this distance, and the one its shadow comes
    // from: the stand-in wherever there is one.
    auto drawnMesh = [&](size_t i) -> const std::shared_ptr<Mesh>& {
      const auto& stand = parts[i].farMesh;
      if (far && usable(stand)) return stand;
      if (detail == Detail::Middle && usable(parts[i].middleMesh)) return parts[i].middleMesh;
      return parts[i].mesh;
    };
    auto shadowMesh = [&](size_t i) -> const std::shared_ptr<Mesh>& {
      return usable(parts[i].farMesh) ? parts[i].farMesh : drawnMesh(i);
    };
    // The whole figure holds still or not: every part's shadow shape and place.
    bool still = false;
    uint64_t key = 0;
    if (r->castShadows) {
      key = mixKey(r->model->parts.size(), root);
      for (size_t i = 0; i < parts.size() && i < matrices.size(); ++i) {
        const auto& mesh = shadowMesh(i);
        const auto& own = r->partMaterial(i);
        const bool casts = usable(mesh) && !(own ? own : defaultMaterial())->unlit;
        key = mixKey(mixKey(key, casts ? mixKey(mesh->id(), mesh->version()) : 0), matrices[i]);
      }
      still = r->shadowStillness.observe(key);
    }
    for (size_t i = 0; i < parts.size() && i < matrices.size(); ++i) {
      const auto& mesh = drawnMesh(i);
      if (!usable(mesh)) continue;
      const auto& own = r->partMaterial(i);
      const auto& mat = own ? own : defaultMaterial();
      const glm::mat4 model = root * matrices[i];
      // Near, the part is drawn whole but its shadow comes from the
      // stand-in: a fraction of the triangles for the same dark shape.
      const auto& shadowFrom = shadowMesh(i);
      // A shadow has no colour: every figure's part casts in the model's own
      // material, one shadow draw however many paints the crowd wears.
      const auto& base = parts[i].material ? parts[i].material : defaultMaterial();
      const auto& caster = base->unlit == mat->unlit ? base : mat;
      const bool castsAsDrawn = shadowFrom == mesh && paintsAlike(*caster, *mat);
      DrawBatch& b = batchFor(mesh, mat, r->castShadows && castsAsDrawn);
      b.instances.push_back(paintedInstance(model, *mat));
      b.instanceStill.push_back(still);
      if (r->castShadows && !castsAsDrawn) {
        DrawBatch& s = batchFor(shadowFrom, caster, true);
        s.shadowOnly.push_back(paintedInstance(model, *caster));
        s.shadowOnlyStill.push_back(still);
      }
      ++instanceCount;
    }
    if (still) noteStillCaster(key);
  }
  // Drop batches nothing used this frame, keeping the index in step.
  auto unused = [](const DrawBatch& b) { return b.instances.empty() && b.shadowOnly.empty(); };
  if (std::any_of(batches.begin(), batches.end(), unused)) {
    std::erase_if(batches, unused);
    index_.clear();
    for (size_t i = 0; i < batches.size(); ++i) {
      const DrawBatch& b = batches[i];
      index_[batchKey(*b.mesh, *b.material, b.castShadows)] = i;
    }
  }

  computeProbes();
  if (viewProjection) {
    cull(*viewProjection);
  } else {
    for (DrawBatch& b : batches) b.visibleCount = b.instances.size();
    visibleInstanceCount = instanceCount;
  }
}

}  // namespace gf
