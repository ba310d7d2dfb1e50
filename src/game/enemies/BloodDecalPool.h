#pragma once

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <glm/vec3.hpp>

#include <memory>
#include <random>
#include <vector>

namespace gf {
class Material;
}

namespace gf::game {

// The blood that wounded and killed zombies leave on the ground: a fixed
// number of splats made once and reused oldest first. A splat spreads as it
// lands, darkens as it dries and soaks away at the end of its life, so a
// long fight neither piles up objects nor costs more to draw.
class BloodDecalPool : public gf::Component {
  GF_COMPONENT(BloodDecalPool, gf::Component)
 public:
  gf::ObjRef decal;  // one splat: a flat mesh (or several) in the XZ plane, 1 m across
  int capacity = 40;
  float lifetime = 14;    // seconds a splat lies, its fade included
  float fadeSeconds = 3;  // the end of its life, over which it shrinks away
  gf::Color driedColor{0.14f, 0.03f, 0.02f, 1};
  // Yaw and size vary from a stream of the pool's own, so blood never moves
  // the draws of the spawner or the guns.
  int seed = 7;
  float sizeJitter = 0.2f;  // share by which a splat's size varies

  // Lays a splat flat at `at`, about `size` metres across, reaching it over
  // `spreadSeconds`. When all are lying, the oldest goes first.
  void place(const glm::vec3& at, float size, float spreadSeconds);
  int lying() const;

  void update() override;

  static void reflect(gf::ClassBuilder<BloodDecalPool>& c);

 private:
  struct Splat {
    gf::ObjRef object;
    std::shared_ptr<gf::Material> material;
    gf::Color fresh;
    float age = 0;
    float size = 1;
    float spread = 0;
    bool lying = false;
  };
  bool fill();
  void pose(Splat& s);

  std::vector<Splat> splats_;
  size_t next_ = 0;
  bool filled_ = false;
  std::mt19937 stream_;
};

}  // namespace gf::game
