#include "platform/character/FirstPersonController.h"

#include "platform/core/Angles.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/input/InputService.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace gf {

namespace {

constexpr glm::vec3 kUp{0, 1, 0};
constexpr float kGroundedDrag = 5;
constexpr float kRestSpeed = 1;
// Ground steeper than the limit fades the push out over this many degrees
// below it, so a ramp near the limit slows the walker before it stalls.
constexpr float kSlopeFade = 15;

glm::vec3 onPlane(const glm::vec3& v, const glm::vec3& normal) {
  return v - normal * glm::dot(v, normal);
}

// Degrees between the ground's normal and straight up.
float slopeAngle(const glm::vec3& normal) {
  return glm::degrees(std::acos(std::clamp(glm::dot(normal, kUp), -1.f, 1.f)));
}

}  // namespace

bool FirstPersonController::mayAct() const {
  return !canAct || canAct();
}

void FirstPersonController::start() {
  if (rules && rules->bind) rules->bind(*this);
  body_ = getComponent<Rigidbody>();
  if (!m_Capsule) m_Capsule = getComponent<CapsuleCollider>();
  if (!cam) cam = getComponentInChildren<Camera>();
  if (!m_Capsule)
    Log::errorf("FirstPersonController on '{}' has no capsule collider; it cannot find the ground",
                gameObject().path());
  if (!cam)
    Log::errorf("FirstPersonController on '{}' has no camera; it walks along the body's own facing",
                gameObject().path());
  else
    pitch_ = signedAngle180(cam->transform().localEulerAngles().x);
}

void FirstPersonController::update() {
  if (!mayAct()) return;
  look();
  auto* input = world().service<InputService>();
  if (input && input->getButtonDown("Jump") && !jumpRequested_ && (!canJump || canJump()))
    jumpRequested_ = true;
}

void FirstPersonController::look() {
  auto* input = world().service<InputService>();
  if (!input) return;
  const glm::vec2 turn = input->joystick("Camera");
  if (turn.x != 0) {
    Transform& t = transform();
    t.setRotation(t.rotation() * glm::angleAxis(glm::radians(turn.x * mouseLook.XSensitivity), kUp));
  }
  if (Camera* c = cam.get()) {
    // Looking up is a negative turn about +X (which tips forward down).
    const float limit = std::clamp(mouseLook.pitchLimit, 0.f, 90.f);  // past straight up the view flips
    pitch_ = std::clamp(pitch_ - turn.y * mouseLook.YSensitivity, -limit, limit);
    c->transform().localRotation = glm::angleAxis(glm::radians(pitch_), glm::vec3(1, 0, 0));
  }
}

void FirstPersonController::lookAt(const glm::vec3& point) {
  const Camera* c = cam.get();
  const glm::vec3 eye = c ? c->transform().position() : transform().position();
  const glm::vec3 to = point - eye;
  const float flat = std::sqrt(to.x * to.x + to.z * to.z);
  if (flat > 1e-4f) transform().setRotation(glm::angleAxis(std::atan2(to.x, to.z), kUp));
  if (Camera* camera = cam.get()) {
    const float limit = std::clamp(mouseLook.pitchLimit, 0.f, 90.f);
    pitch_ = std::clamp(glm::degrees(-std::atan2(to.y, flat)), -limit, limit);
    camera->transform().localRotation = glm::angleAxis(glm::radians(pitch_), glm::vec3(1, 0, 0));
  }
}

void FirstPersonController::fixedUpdate() {
  if (!mayAct()) return;
  Rigidbody* body = body_.get();
  if (!body) {
    if (!reportedNoBody_)
      Log::errorf("FirstPersonController on '{}' has no rigid body to move", gameObject().path());
    reportedNoBody_ = true;
    return;
  }

  checkGround();
  auto* input = world().service<InputService>();
  input_ = input ? input->joystick("Movement") : glm::vec2(0);
  running_ = input && input->getButton("Run");
  speedCur = glm::dot(body->velocity, body->velocity);

  constexpr float eps = std::numeric_limits<float>::denorm_min();
  const bool moving = std::abs(input_.x) > eps || std::abs(input_.y) > eps;
  if (moving && (m_IsGrounded || airControl)) {
    const Transform& view = cam ? cam->transform() : transform();
    glm::vec3 wanted = view.forward() * input_.y + view.right() * input_.x;
    wanted = onPlane(wanted, groundNormal_);
    const float len = glm::length(wanted);
    const float target = currentTargetSpeed();
    if (len > 1e-6f && speedCur < target * target)
      body->addForce(wanted / len * target * slopeFactor(), ForceMode::Impulse);
  }

  if (m_IsGrounded) {
    body->drag = kGroundedDrag;
    if (jumpRequested_) {
      body->drag = 0;
      body->velocity.y = 0;
      body->addForce(kUp * jumpForce, ForceMode::Impulse);
      m_Jumping = true;
    } else if (!m_Jumping && !moving && speedCur < kRestSpeed * kRestSpeed) {
      body->sleep();
    }
  } else {
    body->drag = 0;
    if (previouslyGrounded_ && !m_Jumping) stickToGround(*body);
  }
  jumpRequested_ = false;
}

struct FirstPersonController::GroundHits {
  std::optional<RaycastHit> nearest;  // gap below the capsule in `distance`
  std::optional<RaycastHit> middle;   // straight under the capsule's axis
};

FirstPersonController::GroundHits FirstPersonController::groundBelow(float depth) const {
  GroundHits out;
  CapsuleCollider* capsule = m_Capsule.get();
  auto* physics = world().service<PhysicsWorld>();
  if (!capsule || !physics) return out;

  // Rays from inside the lower cap (so the capsule itself is never hit): one
  // down the middle, four near the rim so an edge or a crest underfoot still
  // counts.
  const Transform& t = capsule->transform();
  const float scale = t.lossyScale().y;
  const float radius = capsule->radius * scale;
  const float bottomCap = std::max(capsule->height * 0.5f * scale - radius, 0.f);
  const glm::vec3 centre = t.transformPoint(capsule->center) - kUp * bottomCap;
  const float rim = radius * 0.7f;
  const glm::vec3 offsets[] = {{0, 0, 0}, {rim, 0, 0}, {-rim, 0, 0}, {0, 0, rim}, {0, 0, -rim}};
  const Rigidbody* self = body_.get();
  for (const glm::vec3& o : offsets) {
    // A rim ray starts higher above the surface by the cap's curvature, so
    // it reaches that much further to end as deep below the capsule.
    const float rise = radius - std::sqrt(std::max(radius * radius - glm::dot(o, o), 0.f));
    RaycastHit hit;
    if (!physics->raycast(centre + o, -kUp, radius - rise + depth, hit)) continue;
    if (self && hit.rigidbody == self) continue;
    hit.distance -= radius - rise;
    if (o == glm::vec3(0)) out.middle = hit;
    if (!out.nearest || hit.distance < out.nearest->distance) out.nearest = hit;
  }
  return out;
}

void FirstPersonController::checkGround() {
  previouslyGrounded_ = m_IsGrounded;
  const GroundHits ground = groundBelow(groundCheckDistance);
  m_IsGrounded = ground.nearest.has_value();
  groundNormal_ = m_IsGrounded ? ground.nearest->normal : kUp;
  if (!previouslyGrounded_ && m_IsGrounded && m_Jumping) m_Jumping = false;
}

float FirstPersonController::slopeFactor() const {
  if (!m_IsGrounded) return 1;
  const float fadeStart = slopeLimit - kSlopeFade;
  const float angle = slopeAngle(groundNormal_);
  if (angle <= fadeStart) return 1;
  if (angle >= slopeLimit) return 0;
  return (slopeLimit - angle) / kSlopeFade;
}

void FirstPersonController::stickToGround(Rigidbody& body) {
  // The body is set down on the nearest ground below and goes on along the
  // ground under its middle, never upwards: off a crest it keeps level
  // instead of flying on up the slope it left, and over the top of a slope
  // going down it follows the slope instead of sailing out over it.
  const GroundHits ground = groundBelow(stickToGroundDistance);
  if (!ground.nearest) return;
  const RaycastHit& under = ground.middle ? *ground.middle : *ground.nearest;
  if (slopeAngle(under.normal) >= slopeLimit) return;
  glm::vec3 v = onPlane(body.velocity, under.normal);
  v.y = std::min(v.y, 0.f);
  body.velocity = v;
  if (ground.nearest->distance > 0) transform().translate(-kUp * ground.nearest->distance);
}

void FirstPersonController::reflect(ClassBuilder<FirstPersonController>& c) {
  c.field("walkSpeed", &FirstPersonController::walkSpeed);
  c.field("runSpeed", &FirstPersonController::runSpeed);
  c.field("jumpForce", &FirstPersonController::jumpForce);
  c.field("airControl", &FirstPersonController::airControl);
  c.field("groundCheckDistance", &FirstPersonController::groundCheckDistance);
  c.field("stickToGroundDistance", &FirstPersonController::stickToGroundDistance);
  c.field("slopeLimit", &FirstPersonController::slopeLimit);
  c.field("mouseLook", &FirstPersonController::mouseLook);
  c.field("m_Capsule", &FirstPersonController::m_Capsule);
  c.field("cam", &FirstPersonController::cam);
  c.field("rules", &FirstPersonController::rules);
  c.field("speedCur", &FirstPersonController::speedCur);
  c.field("m_Jumping", &FirstPersonController::m_Jumping);
  c.field("m_IsGrounded", &FirstPersonController::m_IsGrounded);
  c.property("jumpRequested", [](FirstPersonController& self) -> Value { return self.jumpRequested(); });
  c.property("running", [](FirstPersonController& self) -> Value { return self.running(); });
  c.property("pitch", [](FirstPersonController& self) -> Value { return self.pitch(); });
}

}  // namespace gf
