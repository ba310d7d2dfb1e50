#pragma once

// Private to the physics library: exact ray tests against the primitive
// shapes. Bullet's general convex cast is both slower and a few millimetres
// off; the gun's hit test runs many of these per frame.

#include <btBulletDynamicsCommon.h>

namespace gf::physics {

struct RayShapeHit {
  btScalar distance = 0;  // along the normalised direction
  btVector3 normal{0, 0, 0};
};

enum class RayShapeResult { Hit, Miss, Unsupported };

// `dir` is normalised; a ray starting inside the shape misses it.
RayShapeResult rayPrimitive(const btCollisionShape& shape, const btTransform& place, const btVector3& from,
                            const btVector3& dir, btScalar maxDistance, RayShapeHit& hit);

}  // namespace gf::physics
