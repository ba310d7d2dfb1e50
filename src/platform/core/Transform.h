#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/WatchedValue.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace gf {

// Position, rotation and scale relative to the parent.
//
// World axes: +X right, +Y up, +Z forward. A positive rotation about +Y turns
// forward towards right (clockwise seen from above). Cameras look along their
// forward() with right() on the right of the screen, so a renderer builds its
// view matrix as scale(1, 1, -1) * inverse(localToWorld()).
//
// Writes to the local values are seen: the world logs each Transform moved
// (see World::takeMoves), so a service mirroring poses (physics) visits only
// what moved. Assign a local value whole (`localPosition = p`, `+= d`);
// writing one component (`localPosition.y = 2`) goes unseen.
class Transform : public Component {
  GF_COMPONENT(Transform, Component)
 public:
  Transform() { receivesUpdates_ = false; }
  ~Transform() override;

  WatchedValue<glm::vec3, Transform> localPosition{this, glm::vec3(0)};
  WatchedValue<glm::quat, Transform> localRotation{this, glm::quat(1, 0, 0, 0)};
  WatchedValue<glm::vec3, Transform> localScale{this, glm::vec3(1)};

  // What a logged move changed, as bits.
  enum MoveKind : uint8_t { kPlaced = 1, kScaled = 2, kReparented = 4 };
  // Logs a change that no local value shows (a new parent).
  void noteMoved(uint8_t kinds);
  void watchedValueChanged(const void* field) { noteMoved(field == &localScale ? kScaled : kPlaced); }

  glm::vec3 position() const;
  void setPosition(const glm::vec3& p);
  glm::quat rotation() const;
  void setRotation(const glm::quat& q);
  // Degrees, applied z then x then y.
  glm::vec3 eulerAngles() const;
  void setEulerAngles(const glm::vec3& degrees);
  glm::vec3 localEulerAngles() const;
  void setLocalEulerAngles(const glm::vec3& degrees);
  glm::vec3 lossyScale() const;

  glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }
  glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }
  glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }
  void setForward(const glm::vec3& dir);
  void lookAt(const glm::vec3& target, const glm::vec3& up = {0, 1, 0});
  void translate(const glm::vec3& delta) { setPosition(position() + delta); }
  void rotate(const glm::vec3& eulerDegrees);  // in local space

  glm::mat4 localToWorld() const;
  glm::mat4 worldToLocal() const;
  glm::vec3 transformPoint(const glm::vec3& p) const;
  glm::vec3 transformDirection(const glm::vec3& d) const;  // rotation only
  glm::vec3 inverseTransformPoint(const glm::vec3& p) const;
  glm::vec3 inverseTransformDirection(const glm::vec3& d) const;

  Transform* parent() const;
  void setParent(Transform* parent, bool keepWorld = true);
  // Child by relative path ("FirstPersonCharacter/WeaponHolder").
  Transform* find(const std::string& path) const;
  size_t childCount() const;
  Transform* child(size_t i) const;

  static void reflect(ClassBuilder<Transform>& c);

 private:
  friend class World;
  World* moveLog_ = nullptr;  // the world that logs this Transform's moves
  int32_t moveSlot_ = -1;     // its entry in that log, while it has one
  uint8_t moveKinds_ = 0;
};

glm::quat quatFromEuler(const glm::vec3& degrees);
glm::vec3 eulerFromQuat(const glm::quat& q);

}  // namespace gf
