#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <string>

namespace gf::game {

class BloodDecalPool;
class HealthManager;

// A zombie's blood on the ground: each wound throws a splat behind it, away
// from the player who hit it, and once it has fallen a pool spreads under the
// body. The splats come from the scene's one BloodDecalPool, brought in from
// `pool` (a template) the first time the scene has none.
class GroundBlood : public gf::Component {
  GF_COMPONENT(GroundBlood, gf::Component)
 public:
  gf::ObjRef pool;
  float hitSize = 0.55f;  // metres across
  float hitSpreadSeconds = 0.2f;
  float hitBehind = 0.6f;    // metres behind the zombie, seen from the player
  float hitSpacing = 0.25f;  // least seconds between two splats of one zombie
  float deathSize = 1.5f;
  float deathSpreadSeconds = 3;
  float settleSeconds = 0.9f;      // from the killing blow until the body lies
  std::string bodyPart = "spine";  // the model part the pool spreads under

  void start() override;
  void update() override;

  static void reflect(gf::ClassBuilder<GroundBlood>& c);

 private:
  BloodDecalPool* scenePool();
  glm::vec3 ground(glm::vec3 at) const;
  glm::vec3 awayFromPlayer() const;
  glm::vec3 bodyOnGround() const;

  gf::Ref<HealthManager> health_;
  gf::Ref<BloodDecalPool> pool_;
  float lastHealth_ = 0;
  float sinceSplat_ = 1e9f;
  float sinceDeath_ = -1;
  bool pooled_ = false;
};

}  // namespace gf::game
