/*
 * Intersects a ray with a box, sphere or capsule in closed form, giving the entry distance and
 * surface normal. rayPrimitive carries the ray into the shape's local frame, picks the helper by
 * shape type and rotates the normal back to world space. A ray starting inside a shape misses, and
 * other shape types are reported as Unsupported. The direction must have unit length, because the
 * sphere's quadratic leaves out its squared length and the result is compared with maxDistance.
 */
#include "platform/physics/RayShapes.h"

#include <algorithm>
#include <cmath>

namespace gf::physics {

namespace {

// Entry distance of a ray into a sphere, origin outside only.
bool raySphere(const btVector3& o, const btVector3& d, const btVector3& centre, btScalar r, btScalar& t) {
  const btVector3 m = o - centre;
  const btScalar c = m.dot(m) - r * r;
  if (c <= 0) return false;  // starts inside
  // A positive b means the centre lies behind the ray. From (-5,0,0) along +x at a unit sphere on
  // the origin, c is 24, b is -5 and disc is 1, so t is 4.
  const btScalar b = m.dot(d);
  if (b > 0) return false;
  const btScalar disc = b * b - c;
  if (disc < 0) return false;
  t = -b - std::sqrt(disc);
  return true;
}

bool rayBox(const btVector3& o, const btVector3& d, const btVector3& half, btScalar& t, btVector3& n) {
  // The ray is inside the box between its latest entry and earliest exit over the three axes. From
  // (-5,0,0) along +x at half extents of 1, x gives 4 and 6, so it enters at 4 with normal -x.
  btScalar enter = -BT_LARGE_FLOAT, leave = BT_LARGE_FLOAT;
  int axis = -1;
  btScalar sign = 0;
  bool inside = true;
  for (int i = 0; i < 3; ++i) {
    if (std::abs(o[i]) > half[i]) inside = false;
    // A ray parallel to these two faces never crosses them, and dividing by d[i] would blow up. It
    // misses if it starts outside them, otherwise the axis sets no limit.
    if (std::abs(d[i]) < 1e-12f) {
      if (std::abs(o[i]) > half[i]) return false;
      continue;
    }
    btScalar t0 = (-half[i] - o[i]) / d[i];
    btScalar t1 = (half[i] - o[i]) / d[i];
    btScalar s = -1;
    if (t0 > t1) {
      std::swap(t0, t1);
      s = 1;
    }
    if (t0 > enter) {
      enter = t0;
      axis = i;
      sign = s;
    }
    leave = std::min(leave, t1);
    if (enter > leave) return false;
  }
  // From outside, a negative entry means the box is behind the origin.
  if (inside || axis < 0 || enter < 0) return false;
  t = enter;
  n = btVector3(0, 0, 0);
  n[axis] = sign;
  return true;
}

// Capsule along `axis` of the local frame, centred at the origin.
bool rayCapsule(const btVector3& o, const btVector3& d, int axis, btScalar halfLength, btScalar r,
                btScalar& t, btVector3& n) {
  btVector3 a(0, 0, 0);
  a[axis] = halfLength;
  const btVector3 p = -a, q = a;
  // Inside test: distance from the segment.
  const btScalar along = std::clamp(o[axis], -halfLength, halfLength);
  btVector3 nearest(0, 0, 0);
  nearest[axis] = along;
  if ((o - nearest).length2() <= r * r) return false;
  btScalar best = BT_LARGE_FLOAT;
  // The side: solve in the plane across the axis.
  const int u = (axis + 1) % 3, v = (axis + 2) % 3;
  const btScalar A = d[u] * d[u] + d[v] * d[v];
  if (A > 1e-12f) {
    const btScalar B = o[u] * d[u] + o[v] * d[v];
    const btScalar C = o[u] * o[u] + o[v] * o[v] - r * r;
    const btScalar disc = B * B - A * C;
    if (disc >= 0) {
      const btScalar s = (-B - std::sqrt(disc)) / A;
      const btScalar h = o[axis] + s * d[axis];
      // The quadratic describes an endless cylinder, so the hit counts only on the straight part.
      // With a half length of 2, a crossing at height 2.5 is left to the caps.
      if (s >= 0 && h >= -halfLength && h <= halfLength) {
        best = s;
        n = btVector3(0, 0, 0);
        n[u] = o[u] + s * d[u];
        n[v] = o[v] + s * d[v];
        n /= r;
      }
    }
  }
  // The caps are tested as whole spheres. Keeping the nearest hit stops the half buried in the
  // cylinder from replacing an earlier hit on the side.
  for (const btVector3& cap : {p, q}) {
    btScalar s;
    if (raySphere(o, d, cap, r, s) && s < best) {
      best = s;
      n = (o + d * s - cap) / r;
    }
  }
  if (best == BT_LARGE_FLOAT) return false;
  t = best;
  return true;
}

}  // namespace

RayShapeResult rayPrimitive(const btCollisionShape& shape, const btTransform& place, const btVector3& from,
                            const btVector3& dir, btScalar maxDistance, RayShapeHit& hit) {
  const btMatrix3x3& basis = place.getBasis();
  // Vector times matrix multiplies by the transpose, which for a rotation is the inverse, so
  // distances along the local ray equal world distances.
  const btVector3 o = (from - place.getOrigin()) * basis;
  const btVector3 d = dir * basis;
  btScalar t = 0;
  btVector3 n(0, 0, 0);
  bool found = false;
  switch (shape.getShapeType()) {
    case BOX_SHAPE_PROXYTYPE:
      found = rayBox(o, d, static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin(), t, n);
      break;
    case SPHERE_SHAPE_PROXYTYPE: {
      const btScalar r = static_cast<const btSphereShape&>(shape).getRadius();
      found = raySphere(o, d, btVector3(0, 0, 0), r, t);
      if (found) n = (o + d * t) / r;
      break;
    }
    case CAPSULE_SHAPE_PROXYTYPE: {
      const auto& c = static_cast<const btCapsuleShape&>(shape);
      found = rayCapsule(o, d, c.getUpAxis(), c.getHalfHeight(), c.getRadius(), t, n);
      break;
    }
    default:
      return RayShapeResult::Unsupported;
  }
  if (!found || t > maxDistance) return RayShapeResult::Miss;
  hit.distance = t;
  hit.normal = basis * n;
  return RayShapeResult::Hit;
}

}  // namespace gf::physics
