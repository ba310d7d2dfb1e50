/*
 * Draws blood on the ground from a ring of reusable copies of one template object. The first
 * place() call builds the ring through fill(); each call then takes the next slot, resets its age
 * and shows it. update() ages the lying splats, has pose() derive size and colour from that age,
 * and hides those past their lifetime. Slots are taken in turn, so the next one is also the
 * oldest.
 */
#include "game/enemies/BloodDecalPool.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace gf::game {
namespace {

// Walks parent before children, so the root's own renderer, if it has one, comes first and lends
// fill() its material.
void collectRenderers(gf::GameObject& g, std::vector<gf::MeshRenderer*>& out) {
  if (auto* r = g.getComponent<gf::MeshRenderer>()) out.push_back(r);
  for (gf::GameObject* child : g.children()) collectRenderers(*child, out);
}

gf::Color mixColor(const gf::Color& a, const gf::Color& b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace

void BloodDecalPool::reflect(gf::ClassBuilder<BloodDecalPool>& c) {
  c.field("decal", &BloodDecalPool::decal)
      .field("capacity", &BloodDecalPool::capacity)
      .field("lifetime", &BloodDecalPool::lifetime)
      .field("fadeSeconds", &BloodDecalPool::fadeSeconds)
      .field("driedColor", &BloodDecalPool::driedColor)
      .field("seed", &BloodDecalPool::seed)
      .field("sizeJitter", &BloodDecalPool::sizeJitter)
      .property("lying", [](BloodDecalPool& p) { return gf::Value{p.lying()}; });
}

// Made on the first splat rather than at start: the first wounded zombie
// may bring the pool into the scene in the same frame.
bool BloodDecalPool::fill() {
  if (filled_) return !splats_.empty();
  // Set before the checks, so a failed setup is final and later calls stop at the test above.
  filled_ = true;
  stream_.seed(static_cast<unsigned>(seed));
  const gf::GameObject* original = decal.get();
  if (!original) {
    reportOnce("BloodDecalPool has no decal (splat template); no blood lies on the ground");
    return false;
  }
  if (capacity <= 0) {
    reportOnce("BloodDecalPool capacity is not positive; no blood lies on the ground");
    return false;
  }
  for (int i = 0; i < capacity; ++i) {
    gf::GameObject* copy =
        world().instantiate(*original, transform().position(), {1, 0, 0, 0}, &gameObject());
    if (!copy) continue;
    std::vector<gf::MeshRenderer*> renderers;
    collectRenderers(*copy, renderers);
    const gf::MeshRenderer* first = renderers.empty() ? nullptr : renderers.front();
    if (!first || !first->material) {
      reportOnce("BloodDecalPool's decal draws nothing (no MeshRenderer with a material)");
      world().destroy(copy);
      splats_.clear();
      return false;
    }
    // A material of its own, so each splat dries on its own clock.
    Splat s;
    s.fresh = first->material->albedo;
    s.material = std::make_shared<gf::Material>(first->material->name, s.fresh, first->material->shading);
    // All meshes of one copy share this material, so a single albedo write in pose() recolours the
    // whole splat.
    for (gf::MeshRenderer* r : renderers) r->material = s.material;
    copy->setActive(false);
    s.object = copy;
    splats_.push_back(std::move(s));
  }
  return !splats_.empty();
}

void BloodDecalPool::place(const glm::vec3& at, float size, float spreadSeconds) {
  if (!fill()) return;
  Splat& s = splats_[next_];
  next_ = (next_ + 1) % splats_.size();
  gf::GameObject* g = s.object.get();
  if (!g) return;
  std::uniform_real_distribution<float> unit(0, 1);
  const float yaw = 360 * unit(stream_);
  // Maps a 0 to 1 draw onto -1 to 1: a jitter of 0.2 gives 0.8 to 1.2 times the size.
  s.size = size * (1 + sizeJitter * (2 * unit(stream_) - 1));
  s.spread = std::max(spreadSeconds, 0.0f);
  s.age = 0;
  s.lying = true;
  g->transform().setPosition(at);
  g->transform().setEulerAngles({0, yaw, 0});
  // Posed before it is shown, so a reused splat does not appear with its old size and colour.
  pose(s);
  g->setActive(true);
}

int BloodDecalPool::lying() const {
  return static_cast<int>(
      std::count_if(splats_.begin(), splats_.end(), [](const Splat& s) { return s.lying; }));
}

void BloodDecalPool::pose(Splat& s) {
  gf::GameObject* g = s.object.get();
  if (!g) return;
  // Lands as a small drop and runs out to its size; at the end it shrinks
  // back into the ground.
  float extent = s.spread > 0 ? std::min(s.age / s.spread, 1.0f) : 1.0f;
  // Starts at a quarter of full width and slows as it spreads: a quarter of the way through, the
  // root is 0.5 and the width 0.25 + 0.375 = 0.625.
  extent = 0.25f + 0.75f * std::sqrt(extent);
  // With 14 s of life and a 3 s fade, age 12.5 gives 1.5 / 3 = 0.5; up to age 11 the clamp holds
  // it at 1.
  const float fade = fadeSeconds > 0 ? std::clamp((lifetime - s.age) / fadeSeconds, 0.0f, 1.0f) : 1.0f;
  const float across = s.size * extent * fade;
  g->transform().localScale = {across, 1, across};
  if (s.material)
    s.material->albedo =
        mixColor(s.fresh, driedColor, lifetime > 0 ? std::min(s.age / lifetime, 1.0f) : 1.0f);
}

void BloodDecalPool::update() {
  const float dt = world().time().deltaTime;
  for (Splat& s : splats_) {
    if (!s.lying) continue;
    s.age += dt;
    if (s.age >= lifetime) {
      // The slot stays in the ring for place() to reuse.
      s.lying = false;
      if (gf::GameObject* g = s.object.get()) g->setActive(false);
      continue;
    }
    pose(s);
  }
}

}  // namespace gf::game
