#include "game/enemies/GroundBlood.h"

#include "game/enemies/BloodDecalPool.h"
#include "game/enemies/Chasing.h"
#include "game/enemies/HealthManager.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RaycastHit.h"
#include "platform/render/ModelDef.h"
#include "platform/render/ModelRenderer.h"

#include <glm/geometric.hpp>

namespace gf::game {
namespace {

// Above the ground the zombie stands on and the paint laid over it (street
// markings lie a few centimetres up), so a splat never flickers into either.
constexpr float kLift = 0.05f;
// How far above and below the zombie's feet the ground is looked for.
constexpr float kProbeAbove = 0.6f;
constexpr float kProbeBelow = 0.8f;

}  // namespace

void GroundBlood::reflect(gf::ClassBuilder<GroundBlood>& c) {
  c.field("pool", &GroundBlood::pool)
      .field("hitSize", &GroundBlood::hitSize)
      .field("hitSpreadSeconds", &GroundBlood::hitSpreadSeconds)
      .field("hitBehind", &GroundBlood::hitBehind)
      .field("hitSpacing", &GroundBlood::hitSpacing)
      .field("deathSize", &GroundBlood::deathSize)
      .field("deathSpreadSeconds", &GroundBlood::deathSpreadSeconds)
      .field("settleSeconds", &GroundBlood::settleSeconds)
      .field("bodyPart", &GroundBlood::bodyPart);
}

void GroundBlood::start() {
  health_ = getComponent<HealthManager>();
  if (!health_) reportOnce("GroundBlood has no HealthManager beside it; the zombie bleeds nothing");
  if (const HealthManager* h = health_.get()) lastHealth_ = h->health;
}

BloodDecalPool* GroundBlood::scenePool() {
  if (pool_) return pool_.get();
  pool_ = world().findObjectOfType<BloodDecalPool>();
  if (pool_) return pool_.get();
  const gf::GameObject* original = pool.get();
  if (!original) {
    reportOnce("GroundBlood has no pool (template) and the scene has no BloodDecalPool");
    return nullptr;
  }
  gf::GameObject* made = world().instantiate(*original, {0, 0, 0}, {1, 0, 0, 0});
  pool_ = made ? made->getComponent<BloodDecalPool>() : nullptr;
  if (!pool_) reportOnce("GroundBlood's pool template carries no BloodDecalPool");
  return pool_.get();
}

// On whatever the blood falls on there (a road, a kerb, a floor), found by
// a ray from a little above; bodies are passed through, and where nothing
// solid is found it lies at the zombie's own feet.
glm::vec3 GroundBlood::ground(glm::vec3 at) const {
  const float feet = transform().position().y;
  at.y = feet + kLift;
  gf::PhysicsWorld* physics = world().service<gf::PhysicsWorld>();
  if (!physics) return at;
  const float bottom = feet - kProbeBelow;
  glm::vec3 from(at.x, feet + kProbeAbove, at.z);
  for (int tries = 0; tries < 4; ++tries) {
    gf::RaycastHit hit;
    if (from.y <= bottom || !physics->raycast(from, {0, -1, 0}, from.y - bottom, hit)) return at;
    const gf::GameObject* g = hit.gameObject;
    const bool body = g && (g->compareTag("HitedEnemy") || g->compareTag("Player") ||
                            g->getComponentInParent<HealthManager>());
    if (!body) {
      at.y = hit.point.y + kLift;
      return at;
    }
    from.y = hit.point.y - 0.01f;
  }
  return at;
}

// Blood flies on through the wound: behind the zombie as the player sees it.
glm::vec3 GroundBlood::awayFromPlayer() const {
  const glm::vec3 here = transform().position();
  glm::vec3 away = -transform().forward();
  if (const auto* chase = getComponent<Chasing>())
    if (const gf::GameObject* target = chase->target.get()) away = here - target->transform().position();
  away.y = 0;
  if (glm::length(away) < 1e-4f) away = {0, 0, -1};
  return ground(here + glm::normalize(away) * hitBehind);
}

glm::vec3 GroundBlood::bodyOnGround() const {
  const auto* model = getComponent<gf::ModelRenderer>();
  if (model && model->model) {
    const int part = model->model->partIndex(bodyPart);
    const auto& matrices = model->partMatrices();
    if (part >= 0 && size_t(part) < matrices.size()) {
      const glm::vec3 local = model->scale * glm::vec3(matrices[size_t(part)][3]);
      return ground(transform().transformPoint(local));
    }
  }
  return ground(transform().position());
}

void GroundBlood::update() {
  const HealthManager* h = health_.get();
  if (!h || pooled_) return;
  const float dt = world().time().deltaTime;
  sinceSplat_ += dt;
  if (h->IsDead()) {
    // The pool spreads once the body lies, under where it lies.
    if (sinceDeath_ < 0) {
      // The killing blow bleeds like any other.
      sinceDeath_ = 0;
      if (h->health < lastHealth_)
        if (BloodDecalPool* p = scenePool()) p->place(awayFromPlayer(), hitSize, hitSpreadSeconds);
    }
    sinceDeath_ += dt;
    if (sinceDeath_ < settleSeconds) return;
    if (BloodDecalPool* p = scenePool()) p->place(bodyOnGround(), deathSize, deathSpreadSeconds);
    pooled_ = true;
    return;
  }
  const float now = h->health;
  const bool wounded = now < lastHealth_;
  lastHealth_ = now;
  if (!wounded || sinceSplat_ < hitSpacing) return;
  sinceSplat_ = 0;
  if (BloodDecalPool* p = scenePool()) p->place(awayFromPlayer(), hitSize, hitSpreadSeconds);
}

}  // namespace gf::game
