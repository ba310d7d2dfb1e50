#pragma once

#include "platform/core/Component.h"

#include <string>
#include <vector>

namespace gf::game {

// Which ammunition count of a weapon a refill adds to.
enum class AmmoCount { Magazine, bulletCount };
GF_ENUM_NAMES(AmmoCount, {"Magazine", 0}, {"bulletCount", 1})

// A floating ammunition box. The player who walks into it gets spare
// ammunition for every weapon carried, drawn or not, by the weapon's
// animation name, and the box is used up whatever it gave.
class ArmoredBox : public gf::Component {
  GF_COMPONENT(ArmoredBox, gf::Component)
 public:
  // What one weapon, known by its animation name, receives.
  struct Refill {
    std::string animationName;
    AmmoCount count = AmmoCount::Magazine;
    int added = 0;
    static void reflect(gf::RecordBuilder<Refill>& b);
  };

  float posY = 1;
  float startY = 0;
  bool Up = true;
  bool Down = false;
  std::vector<Refill> refills{
      {"HandsGun", AmmoCount::Magazine, 5},        {"HandsShootgun", AmmoCount::Magazine, 36},
      {"HandsTommyGun", AmmoCount::Magazine, 5},   {"HandsFNScar", AmmoCount::Magazine, 5},
      {"HandsGrenadeGun", AmmoCount::Magazine, 3}, {"HandsGrenade", AmmoCount::bulletCount, 5},
      {"HandsSniperRifle", AmmoCount::Magazine, 5}};

  void start() override;
  void fixedUpdate() override;
  void onTriggerEnter(gf::Collider& other) override;

  static void reflect(gf::ClassBuilder<ArmoredBox>& c);

 private:
  void refillWeaponsOf(gf::GameObject& player);
  const Refill* refillFor(const std::string& animationName) const;
};

}  // namespace gf::game
