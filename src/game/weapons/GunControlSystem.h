#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <glm/vec3.hpp>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace gf {
class Light;
struct RaycastHit;
}  // namespace gf

namespace gf::game {

// The hit test of a firearm, on the gun's muzzle object. A ring of candidate
// rays round the aim axis is rebuilt every `timeBettwen` seconds and one of
// them is picked; a shot request (`Shot`) casts the picked ray on the next
// frame, damages the zombie part it reaches first and flashes the muzzle light.
class GunControlSystem : public gf::Component {
  GF_COMPONENT(GunControlSystem, gf::Component)
 public:
  // One candidate ray: an offset from the aim axis and an origin.
  struct Bullet {
    glm::vec3 vBullet{0};
    glm::vec3 Center{0};
    static void reflect(gf::RecordBuilder<Bullet>& b);
  };

  // A line of the development view, gathered during the frame update.
  struct DebugLine {
    glm::vec3 from{0};
    glm::vec3 to{0};
    gf::Color color;
  };

  static inline const int numBullet = 16;
  static inline const int numberOfBullets = 1;

  float range = 2.0f;
  float rangeshot = 2.0f;
  gf::ObjRef transfObj;
  float minRadius = 0.005f;
  float radius = 1.0f;
  float timer = 0;
  float timeBettwen = 1.0f;
  bool random = false;
  bool debug = false;
  int gunDamage = 1;
  bool Shot = false;
  float timerLight = 0;
  float timeFlash = 0.1f;
  gf::Ref<gf::Light> ligth;
  gf::ObjRef ParticleHited;
  // A hit on a weak spot (a zone that multiplies the damage, the head) bursts
  // harder and cracks, so the player knows it from a body shot.
  gf::ObjRef ParticleHeadshot;
  std::shared_ptr<gf::AudioClip> headshotSound;
  // The wound a ray leaves where it went in; it rides on the zone it hit.
  gf::ObjRef woundDecal;
  int headshotsLanded = 0;
  std::vector<Bullet> seletedRay = std::vector<Bullet>(numberOfBullets);
  // Rays of this gun that reached an enemy's hit zone, and those of them that
  // killed it: the crosshair's hit marker watches them.
  int hitsLanded = 0;
  int killsLanded = 0;
  // Shots this gun has cast (each one ray), for the level report's hit rate.
  int shotsFired = 0;
  std::vector<Bullet> listBullet = std::vector<Bullet>(numBullet);

  // The lines drawn by the last frame update with `debug` set.
  const std::vector<DebugLine>& debugLines() const { return debugLines_; }
  glm::vec3 muzzlePoint() const { return startPosition; }
  glm::vec3 aimVector() const { return endPosition; }

  void start() override;
  void update() override;

  static void reflect(gf::ClassBuilder<GunControlSystem>& c);

 private:
  void DrawLineBullet();
  void CalculateDispersionBullet();
  void DrawSelectRay();
  void CalculationVectorToWorldSpace();
  void CalculationStartEndVector();
  void SelectRangomRay();
  glm::vec3 SumTwoVectors(const glm::vec3& a, const glm::vec3& b);
  void GunShot();
  void showHit(gf::GameObject& zone, const gf::RaycastHit& hit, bool weakSpot);
  void FlashLight();
  void switchLight(bool on);

  float angelx = 0;
  float angely = 0;
  float angelz = 0;
  glm::vec3 startPosition{0};
  glm::vec3 endPosition{0};
  std::vector<DebugLine> debugLines_;
};

}  // namespace gf::game
