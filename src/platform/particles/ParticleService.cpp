#include "platform/particles/ParticleService.h"

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/PhysicsWorld.h"

#include <glm/geometric.hpp>

namespace gf {

namespace {
// Seeds spread over the generator's range so neighbouring systems differ.
// Rays reach this far past a particle's step: a step that ends exactly on a
// face is not a hit for the ray test, and the next step, starting on the
// face, is not one either, so without it such a particle would pass through.
constexpr float kSkin = 1e-3f;

uint32_t seedFor(uint32_t n) {
  return 0x9E3779B9u * n + 0x7F4A7C15u;
}

void tellAll(GameObject& target, GameObject& other) {
  std::vector<Ref<Component>> comps;
  for (const auto& c : target.components()) comps.emplace_back(c.get());
  const ObjRef otherRef(&other);
  for (const auto& r : comps) {
    Component* c = r.get();
    if (!c || c->isDestroying() || !otherRef) continue;
    c->onParticleCollision(*otherRef.get());
  }
}
}  // namespace

ParticleService::ParticleService(World& world) : Service(world) {
  for (Component* c : world.liveComponents(ParticleSystem::staticType())) onComponentAdded(*c);
}

void ParticleService::onComponentAdded(Component& c) {
  if (!c.type().isA(ParticleSystem::staticType())) return;
  auto* s = static_cast<ParticleSystem*>(&c);
  s->setFallbackSeed(seedFor(++seedCount_));
  systems_.emplace_back(s);
}

void ParticleService::afterUpdate() {
  const float dt = world().time().deltaTime;
  PhysicsWorld* physics = world().service<PhysicsWorld>();
  ParticleSystem::RaycastFn raycast;
  if (physics)
    raycast = [physics](const glm::vec3& from, const glm::vec3& to, int mask, ParticleSystem::Hit& out) {
      const glm::vec3 d = to - from;
      const float len = glm::length(d);
      RaycastHit hit;
      if (!(len > 0) || !physics->raycast(from, d / len, len + kSkin, hit, mask) || !hit.gameObject)
        return false;
      out.object = ObjRef(hit.gameObject);
      out.point = hit.point;
      return true;
    };

  struct Delivery {
    Ref<ParticleSystem> system;
    ParticleSystem::Hit hit;
  };
  std::vector<Delivery> deliveries;
  std::vector<ParticleSystem::Hit> hits;
  const std::vector<Ref<ParticleSystem>> snapshot = systems_;
  for (const auto& r : snapshot) {
    ParticleSystem* s = r.get();
    if (!s || !s->isActiveAndEnabled()) continue;
    hits.clear();
    s->simulate(dt, raycast, hits);
    for (auto& h : hits) deliveries.push_back({r, h});
  }
  std::erase_if(systems_, [](const Ref<ParticleSystem>& r) { return !r; });

  // Callbacks run after all systems moved: game code may destroy anything.
  for (const auto& d : deliveries) {
    ParticleSystem* s = d.system.get();
    GameObject* target = d.hit.object.get();
    if (!s || !target || target->isDestroying() || s->gameObject().isDestroying()) continue;
    const ObjRef source(&s->gameObject());
    tellAll(*target, s->gameObject());
    if (source && d.hit.object) tellAll(*source.get(), *d.hit.object.get());
  }
}

std::vector<ParticleSystem*> ParticleService::systems() const {
  std::vector<ParticleSystem*> out;
  for (const auto& r : systems_)
    if (ParticleSystem* s = r.get()) out.push_back(s);
  return out;
}

}  // namespace gf
