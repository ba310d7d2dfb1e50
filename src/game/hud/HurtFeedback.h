#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <glm/gtc/quaternion.hpp>

#include <memory>

namespace gf {
class Camera;
class Image;
}  // namespace gf

namespace gf::game {

class HealthManager;

// The wave levels' feel of being hurt, on an overlay stretched over the view:
// blood creeps in from the rim as the player's float health falls, each blow
// flashes it, shakes the view and draws a grunt, and once the player is dead
// a grey veil dims the view under the failure panel.
class HurtFeedback : public gf::Component {
  GF_COMPONENT(HurtFeedback, gf::Component)
 public:
  // Whose health shows; when unset, the player the spawner hunts.
  gf::Ref<HealthManager> player;
  gf::Ref<gf::Image> vignette;
  gf::Ref<gf::Image> deathVeil;
  std::shared_ptr<gf::AudioClip> hurtSound;
  float fullHealth = 100;
  // The blood starts to show below this health and is at its thickest at 0.
  float bloodFromHealth = 60;
  float bloodMaxAlpha = 1;
  // What one blow adds to the blood for a moment, and how fast that fades.
  float blowFlash = 0.35f;
  float blowFlashSeconds = 0.4f;
  float shakeSeconds = 0.25f;
  float shakeDegrees = 2;
  float shakeHertz = 24;
  float veilSeconds = 1.5f;
  float veilAlpha = 0.7f;

  void update() override;
  void lateUpdate() override;

  static void reflect(gf::ClassBuilder<HurtFeedback>& c);

  // The blood's opacity at a health (without the flash of a blow).
  float bloodAlpha(float health) const;

 private:
  HealthManager* playerHealth();
  gf::Camera* playerCamera();
  void onBlow();
  void showBlood(float health, float dt);
  void showVeil(bool dead, float dt);
  void shakeCamera(float dt);

  gf::Ref<gf::Camera> camera_;
  float lastHealth_ = 0;
  bool seenPlayer_ = false;
  float flash_ = 0;
  float shakeLeft_ = 0;
  float shakeTime_ = 0;
  float veilTime_ = 0;
  // The camera's turn before this overlay shook it, and the turn it left it
  // at: the shake comes off again only where nothing else turned the camera.
  bool shaken_ = false;
  glm::quat unshaken_{1, 0, 0, 0};
  glm::quat shakenTo_{1, 0, 0, 0};
};

}  // namespace gf::game
