#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <string>

namespace gf {
class Animator;
class Text;
}  // namespace gf

namespace gf::game {

// Float health shared by spawned zombies and the player. A component with a
// `referer` is a hit zone: it scales the damage by its `damageFactor` and
// passes it on, so a head zone with factor 2 doubles what reaches the body.
// The component at the end of the chain holds the health and dies once.
class HealthManager : public gf::Component {
  GF_COMPONENT(HealthManager, gf::Component)
 public:
  float health = 100;
  bool isPlayer = false;
  bool removeColliderOnDeath = false;
  gf::Ref<HealthManager> referer;
  float damageFactor = 1;
  gf::Ref<gf::Text> healthText;
  gf::Ref<gf::Animator> animator;

  void ApplyDamage(float damage);
  void SetHealth(float newHealth);
  // True when the health at the end of the chain is 0 or less.
  bool IsDead() const;
  // The name of the hit zone whose blow killed this health ("Head",
  // "Legs"), empty when the blow came straight to it or it still lives.
  const std::string& killingZone() const { return killingZone_; }

  void start() override;
  void update() override;

  static void reflect(gf::ClassBuilder<HealthManager>& c);

 private:
  // The component holding the health, or null when the referer links loop.
  const HealthManager* chainEnd() const;
  HealthManager* chainEnd();
  void die();
  void switchOffColliders();
  void refreshReadout();

  std::string killingZone_;
  bool reportedMissingBar_ = false;
  mutable bool reportedLoop_ = false;
};

}  // namespace gf::game
