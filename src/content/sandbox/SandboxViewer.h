#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <string>

namespace gf {
class Light;
class ModelRenderer;
class ParticleSystem;
}  // namespace gf

namespace gf::content {

// The sandbox's first-person viewer: the "Movement" joystick walks (with
// "Run" held, runs), the "Camera" joystick looks, "Fire" shoots the gun in
// hand (a recoil pose, a muzzle flash and sparks). The arms model shows the
// matching pose.
class SandboxViewer : public Component {
  GF_COMPONENT(SandboxViewer, Component)
 public:
  float walkSpeed = 3.5f;
  float runSpeed = 6.5f;
  float lookDegrees = 2;  // per look unit of the "Camera" joystick (a frame's mouse motion)
  float eyeHeight = 1.7f;
  float yaw = 0;
  float pitch = 0;
  Ref<ModelRenderer> arms;
  Ref<Light> muzzleLight;
  Ref<ParticleSystem> sparks;

  void update() override;
  // Puts the next gun's model in the arms.
  void nextGun();
  const std::string& gunName() const;

  static void reflect(ClassBuilder<SandboxViewer>& c);

 private:
  int gun_ = 0;
  float shotLeft_ = 0;
};

}  // namespace gf::content
