/*
 * Keeps a pose relative to the parent and works out world poses on demand by recursing up to the
 * root; nothing is cached. The world setters convert into the parent's space and assign a local
 * value, and that assignment reports the move to the world's log. Hierarchy calls are passed to
 * the GameObject and their results turned back into Transforms.
 */
#include "platform/core/Transform.h"

#include "platform/core/World.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

namespace gf {

glm::quat quatFromEuler(const glm::vec3& d) {
  return detail::quatFromEuler(d);
}
glm::vec3 eulerFromQuat(const glm::quat& q) {
  return detail::eulerFromQuat(q);
}

Transform::~Transform() {
  // The log holds plain pointers, so an entry left behind would make World::takeMoves hand out a
  // deleted Transform.
  if (moveLog_ && moveSlot_ >= 0) moveLog_->forgetMove(*this);
}

void Transform::noteMoved(uint8_t kinds) {
  // Templates have no log, as World::newObject sets one only for other objects.
  if (moveLog_) moveLog_->logMove(*this, kinds);
}

Transform* Transform::parent() const {
  GameObject* p = gameObject().parent();
  return p ? &p->transform() : nullptr;
}

glm::mat4 Transform::localToWorld() const {
  // Read from the right: scale, then rotate, then move. With scale 2, no rotation and position
  // (1,0,0), the local point (1,0,0) lands at (3,0,0).
  glm::mat4 m = glm::translate(glm::mat4(1), localPosition) * glm::mat4_cast(localRotation) *
                glm::scale(glm::mat4(1), localScale);
  if (Transform* p = parent()) return p->localToWorld() * m;
  return m;
}

// Needs non-zero scales all the way up to the root; a zero leaves the matrix without an inverse.
glm::mat4 Transform::worldToLocal() const {
  return glm::inverse(localToWorld());
}

glm::vec3 Transform::position() const {
  if (Transform* p = parent()) return p->transformPoint(localPosition);
  return localPosition;
}

void Transform::setPosition(const glm::vec3& pos) {
  if (Transform* p = parent())
    localPosition = p->inverseTransformPoint(pos);
  else
    localPosition = pos;
}

glm::quat Transform::rotation() const {
  if (Transform* p = parent()) return p->rotation() * localRotation;
  return localRotation;
}

void Transform::setRotation(const glm::quat& q) {
  // World rotation is parent * local, so the local one is inverse(parent) * q. Normalizing keeps
  // rounding errors from building up over repeated writes.
  if (Transform* p = parent())
    localRotation = glm::normalize(glm::inverse(p->rotation()) * q);
  else
    localRotation = glm::normalize(q);
}

glm::vec3 Transform::eulerAngles() const {
  return eulerFromQuat(rotation());
}
void Transform::setEulerAngles(const glm::vec3& d) {
  setRotation(quatFromEuler(d));
}
glm::vec3 Transform::localEulerAngles() const {
  return eulerFromQuat(localRotation);
}
void Transform::setLocalEulerAngles(const glm::vec3& d) {
  localRotation = quatFromEuler(d);
}

// Multiplies axis by axis and ignores rotation, so it is inexact for a rotated child of an
// unevenly scaled parent: under scale (2,1,1), a child turned 90 degrees about Z still reports
// (2,1,1).
glm::vec3 Transform::lossyScale() const {
  if (Transform* p = parent()) return p->lossyScale() * localScale;
  return localScale;
}

void Transform::setForward(const glm::vec3& dir) {
  // The direction need not have unit length, but one too short to define a heading leaves the
  // rotation as it was.
  if (glm::length(dir) < 1e-6f) return;
  lookAt(position() + dir);
}

void Transform::lookAt(const glm::vec3& target, const glm::vec3& up) {
  glm::vec3 f = target - position();
  if (glm::length(f) < 1e-6f) return;
  f = glm::normalize(f);
  glm::vec3 u = up;
  // Looking almost along `up` would make the cross product below nearly zero and its normalization
  // meaningless. For the default up, Z is square to that view.
  if (std::abs(glm::dot(f, glm::normalize(u))) > 0.9999f) u = glm::vec3(0, 0, 1);
  // Columns right, up, forward map local axes to world axes.
  glm::vec3 r = glm::normalize(glm::cross(u, f));
  // `up` need not be square to f, so the true up is rebuilt. For f = (0,0,1) and up = (0,1,0), r
  // is (1,0,0) and the result is no rotation at all.
  glm::vec3 realUp = glm::cross(f, r);
  glm::mat3 m(r, realUp, f);
  setRotation(glm::quat_cast(m));
}

void Transform::rotate(const glm::vec3& eulerDegrees) {
  // Multiplying on the right turns about the object's own axes; on the left it would turn about
  // the parent's.
  localRotation = glm::normalize(localRotation * quatFromEuler(eulerDegrees));
}

glm::vec3 Transform::transformPoint(const glm::vec3& p) const {
  return glm::vec3(localToWorld() * glm::vec4(p, 1));
}
glm::vec3 Transform::transformDirection(const glm::vec3& d) const {
  return rotation() * d;
}
glm::vec3 Transform::inverseTransformPoint(const glm::vec3& p) const {
  return glm::vec3(worldToLocal() * glm::vec4(p, 1));
}
glm::vec3 Transform::inverseTransformDirection(const glm::vec3& d) const {
  return glm::inverse(rotation()) * d;
}

void Transform::setParent(Transform* p, bool keepWorld) {
  gameObject().setParent(p ? &p->gameObject() : nullptr, keepWorld);
}

Transform* Transform::find(const std::string& path) const {
  GameObject* g = gameObject().find(path);
  return g ? &g->transform() : nullptr;
}

size_t Transform::childCount() const {
  return gameObject().children().size();
}

Transform* Transform::child(size_t i) const {
  const auto& ch = gameObject().children();
  return i < ch.size() ? &ch[i]->transform() : nullptr;
}

// Here "rotation" is in Euler degrees in world space, unlike the quaternion field localRotation. A
// setter returns false and leaves the Transform untouched when the value does not convert.
void Transform::reflect(ClassBuilder<Transform>& c) {
  c.field("localPosition", &Transform::localPosition)
      .field("localRotation", &Transform::localRotation)
      .field("localScale", &Transform::localScale)
      .property(
          "position", [](Transform& t) { return Value{t.position()}; },
          [](Transform& t, const Value& v) {
            glm::vec3 p;
            if (!detail::setScalar(p, v)) return false;
            t.setPosition(p);
            return true;
          })
      .property(
          "rotation", [](Transform& t) { return Value{t.eulerAngles()}; },
          [](Transform& t, const Value& v) {
            glm::vec3 e;
            if (!detail::setScalar(e, v)) return false;
            t.setEulerAngles(e);
            return true;
          })
      .property("forward", [](Transform& t) { return Value{t.forward()}; });
}

}  // namespace gf
