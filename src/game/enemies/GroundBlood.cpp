#include "game/enemies/GroundBlood.h"

#include "game/enemies/BloodDecalPool.h"
#include "game/enemies/Chasing.h"
#include "game/enemies/HealthManager.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/render/ModelDef.h"
#include "platform/render/ModelRenderer.h"

#include <glm/geometric.hpp>

namespace gf::game {
namespace {

// Just above the ground the zombie stands on, so a splat never flickers
// into it.
constexpr float kLift = 0.012f;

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

glm::vec3 GroundBlood::ground(glm::vec3 at) const {
  at.y = transform().position().y + kLift;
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
