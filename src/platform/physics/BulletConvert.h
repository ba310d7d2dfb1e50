#pragma once

// Private to the physics library: glm <-> Bullet conversions.

#include <btBulletDynamicsCommon.h>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace gf::bullet {

inline btVector3 toBt(const glm::vec3& v) {
  return {v.x, v.y, v.z};
}
inline glm::vec3 toGlm(const btVector3& v) {
  return {v.x(), v.y(), v.z()};
}
inline btQuaternion toBt(const glm::quat& q) {
  return {q.x, q.y, q.z, q.w};
}
inline glm::quat toGlm(const btQuaternion& q) {
  return {q.w(), q.x(), q.y(), q.z()};
}
inline btTransform pose(const glm::vec3& position, const glm::quat& rotation) {
  return btTransform(toBt(rotation), toBt(position));
}

// Broadphase groups. Static and kinematic objects pair with dynamic bodies
// and triggers only; triggers pair with every solid collider but never with
// each other (a crowd's sight and reach volumes would otherwise test one
// another every step), and the physics world's dispatcher decides which
// trigger pairs are worth a narrowphase test.
constexpr int kDynamicGroup = btBroadphaseProxy::DefaultFilter;
constexpr int kStaticGroup = btBroadphaseProxy::StaticFilter;
constexpr int kKinematicGroup = btBroadphaseProxy::KinematicFilter;
constexpr int kTriggerGroup = btBroadphaseProxy::SensorTrigger;
constexpr int kQueryGroup = 64;

constexpr int kDynamicMask = btBroadphaseProxy::AllFilter;
constexpr int kStaticMask = kDynamicGroup | kTriggerGroup;
constexpr int kKinematicMask = kDynamicGroup | kTriggerGroup;
constexpr int kTriggerMask = btBroadphaseProxy::AllFilter & ~kTriggerGroup;

}  // namespace gf::bullet
