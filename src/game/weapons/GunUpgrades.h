#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <string>
#include <vector>

namespace gf::game {

// What the gun upgrades bought in the shop do in a level, for the guns held
// under this object. At the level's start each listed gun scales its damage,
// magazine and range by the ratio of its stored stat record to the record
// every profile starts with (so a gun never upgraded fights exactly as its
// prefab says), narrows its spread by its steadiness steps, and, when it
// carries spare magazines of its own, gains some for its maximum-ammunition
// steps; a gun fed from a stored bullet stock is loaded from it. While a gun
// reloads, its reload steps play the reload faster.
class GunUpgrades : public gf::Component {
  GF_COMPONENT(GunUpgrades, gf::Component)
 public:
  struct Gun {
    gf::ObjRef weapon;
    int record = 0;   // the gun number of the stat record it reads; 0 for none
    int bullets = 0;  // the gun number of the bullet stock it fires from; 0 for none
    static void reflect(gf::RecordBuilder<Gun>& b);
  };
  std::vector<Gun> guns;

  void start() override;
  void update() override;

  static void reflect(gf::ClassBuilder<GunUpgrades>& c);

 private:
  struct Reload {
    gf::ObjRef weapon;
    std::string state;  // the reload's animation state
    float speed = 1;
  };
  void apply(const Gun& gun);
  std::vector<Reload> reloads_;
};

}  // namespace gf::game
