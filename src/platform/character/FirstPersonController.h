#pragma once

#include "platform/character/CharacterRules.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <functional>
#include <memory>

namespace gf {

class Camera;
class CapsuleCollider;
class Rigidbody;

// Look speed: degrees of turn per unit of look input in a frame (the
// "Camera" joystick: mouse motion over the frame, or a stick's or finger's
// deflection, already scaled by the player's look sensitivity and invert
// setting), and how far the view may tilt up or down (at most 90 degrees).
struct MouseLook {
  float XSensitivity = 2;
  float YSensitivity = 2;
  float pitchLimit = 80;

  static void reflect(RecordBuilder<MouseLook>& b) {
    b.field("XSensitivity", &MouseLook::XSensitivity);
    b.field("YSensitivity", &MouseLook::YSensitivity);
    b.field("pitchLimit", &MouseLook::pitchLimit);
  }
};

// Walks a dynamic rigid body with an upright capsule from the "Movement"
// joystick, turns it (yaw) and its camera (pitch) from the "Camera"
// joystick, jumps on "Jump" and runs while "Run" is held.
//
// Every frame (update): the view turns and "Jump" requests a jump.
// Every physics step (fixedUpdate):
//   1. ground check (rays down from the capsule's lower cap), input, and
//      speedCur = squared speed of the body;
//   2. with input, and grounded or airControl: an impulse towards the
//      camera's forward/right on the ground plane, of the target speed times
//      the slope factor, while the body is slower than the target speed;
//   3. grounded: drag 5; a requested jump zeroes the vertical speed and
//      pushes up by jumpForce; idle and slower than 1 m/s, the body rests;
//   4. airborne: drag 0; just off the ground without a jump, a body with
//      ground close below is set down on it and its velocity laid along it,
//      never upwards, so it follows steps, crests and slopes going down;
//   5. the jump request is cleared.
// While canAct says no, the controller does nothing at all.
//
// The impulses are speeds times slope factors, so the defaults suit a body
// of about 10 kg at the 0.02 s physics step, where a drag of 5 balances them
// close to the target speed.
class FirstPersonController : public Component {
  GF_COMPONENT(FirstPersonController, Component)
 public:
  // Tuning. Target speeds in metres per second; ground friction keeps the
  // body about half a metre per second under them.
  float walkSpeed = 4.5f;
  float runSpeed = 7.5f;  // ... while "Run" is held
  float jumpForce = 50;   // upward impulse, newton-seconds
  bool airControl = false;
  float groundCheckDistance = 0.05f;   // below the capsule's bottom
  float stickToGroundDistance = 0.5f;  // how far down a body leaving the ground looks for it
  float slopeLimit = 45;               // degrees; steeper ground gives no push
  MouseLook mouseLook;
  // The capsule the ground check measures from (swapped when crouching) and
  // the camera that tilts and gives the walking directions. Found on the
  // object (capsule) and its children (camera) at start when unset.
  Ref<CapsuleCollider> m_Capsule;
  Ref<Camera> cam;
  std::shared_ptr<CharacterRules> rules;

  // State.
  float speedCur = 0;  // squared speed of the body at the last physics step
  bool m_Jumping = false;
  bool m_IsGrounded = false;

  // Hooks: while canAct returns false the character neither looks nor moves;
  // while canJump returns false "Jump" is ignored. Unset means yes.
  std::function<bool()> canAct;
  std::function<bool()> canJump;

  // Readouts.
  bool jumpRequested() const { return jumpRequested_; }
  bool running() const { return running_; }
  glm::vec2 movementInput() const { return input_; }
  glm::vec3 groundNormal() const { return groundNormal_; }
  float pitch() const { return pitch_; }
  // Turns the body (about the vertical) and tilts the camera so the camera
  // looks straight at `point`, as a player's look input would leave them.
  void lookAt(const glm::vec3& point);
  float currentTargetSpeed() const { return running_ ? runSpeed : walkSpeed; }

  void start() override;
  void update() override;
  void fixedUpdate() override;

  static void reflect(ClassBuilder<FirstPersonController>& c);

 private:
  bool mayAct() const;
  void look();
  // Ground under the capsule no deeper than `depth` below it.
  struct GroundHits;
  GroundHits groundBelow(float depth) const;
  void checkGround();
  float slopeFactor() const;
  void stickToGround(Rigidbody& body);

  Ref<Rigidbody> body_;
  glm::vec2 input_{0};
  glm::vec3 groundNormal_{0, 1, 0};
  float pitch_ = 0;
  bool jumpRequested_ = false;
  bool running_ = false;
  bool previouslyGrounded_ = false;
  bool reportedNoBody_ = false;
};

}  // namespace gf
