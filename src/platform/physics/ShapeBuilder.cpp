/*
 * Turns a collider's dimensions and world scale into a Bullet shape, and makes the key that tells
 * when such a shape is out of date. shapeKeyOf and keyStillHolds must use the same number slots
 * for each kind, or a stale shape is kept or a good one rebuilt. buildShape leaves in BuiltShape
 * the buffers that a mesh or height field points into, and appendTriangles reads that result back
 * as plain triangles.
 */
#include "platform/physics/ShapeBuilder.h"

#include "platform/physics/BoxCollider.h"
#include "platform/physics/BulletConvert.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/physics/TerrainCollider.h"

#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>
#include <BulletCollision/CollisionShapes/btShapeHull.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace gf::physics {

namespace {

// Floor for sizes, so a zero dimension or scale still gives a shape with some extent.
constexpr float kSmallest = 1e-4f;
constexpr float kDefaultMargin = 0.04f;

float largest(const glm::vec3& v) {
  return std::max({std::abs(v.x), std::abs(v.y), std::abs(v.z)});
}

// Capsule radius and cylinder length in world units for the given axis.
void capsuleSize(const CapsuleCollider& c, const glm::vec3& scale, float& radius, float& cylinder) {
  const int axis = std::clamp(c.direction, 0, 2);
  const glm::vec3 s = glm::abs(scale);
  float across = 0;
  for (int i = 0; i < 3; ++i)
    if (i != axis) across = std::max(across, s[i]);
  // The height includes both caps. On the Y axis, radius 0.5, height 2 and scale (1, 2, 3) give a
  // radius of 1.5 and a cylinder of 4 - 3 = 1; when the caps use up the height, the cylinder is 0
  // and a sphere remains.
  radius = std::max(std::abs(c.radius) * across, kSmallest);
  cylinder = std::max(std::abs(c.height) * s[axis] - 2 * radius, 0.f);
}

bool buildTerrain(const TerrainCollider& t, const glm::vec3& scale, BuiltShape& out, std::string& error) {
  const int n = t.resolution;
  if (n < 2) {
    error = fmt::format("resolution {} is below 2", n);
    return false;
  }
  // Widening n before the multiplication keeps a large resolution from overflowing int.
  if (t.heights.size() != static_cast<size_t>(n) * n) {
    error = fmt::format("{} heights do not fill a {}x{} grid", t.heights.size(), n, n);
    return false;
  }
  if (t.size.x <= 0 || t.size.z <= 0) {
    error = "its size is not positive";
    return false;
  }
  // Bullet keeps a pointer to the samples instead of copying them, so the scaled copy lives in out
  // beside the shape.
  out.heightData.resize(t.heights.size());
  float lo = 0, hi = 0;
  for (size_t i = 0; i < t.heights.size(); ++i) {
    const float h = t.heights[i];
    if (!std::isfinite(h)) {
      error = fmt::format("height {} is not a finite number", i);
      return false;
    }
    out.heightData[i] = h * t.size.y;
    lo = i == 0 ? out.heightData[i] : std::min(lo, out.heightData[i]);
    hi = i == 0 ? out.heightData[i] : std::max(hi, out.heightData[i]);
  }
  // A flat field gets a sliver of height so that its bounds are not empty.
  if (hi - lo < kSmallest) hi = lo + kSmallest;
  auto shape = std::make_unique<btHeightfieldTerrainShape>(n, n, out.heightData.data(), lo, hi, 1, false);
  const glm::vec3 s = glm::abs(scale);
  const float cells = static_cast<float>(n - 1);
  // Bullet spaces samples one unit apart, and n samples span n - 1 cells: 5 samples over a size.x
  // of 100 become 25 apart. size.y is already in the copied samples, so only the scale applies to
  // Y.
  shape->setLocalScaling(btVector3(t.size.x / cells * s.x, s.y, t.size.z / cells * s.z));
  // Moves the corner back to the collider's origin: a 100 by 100 field with heights from 0 to 10
  // at scale 1 is shifted by (50, 5, 50).
  out.offset.setOrigin(btVector3(t.size.x * s.x / 2, (lo + hi) / 2 * s.y, t.size.z * s.z / 2));
  out.shape = std::move(shape);
  return true;
}

bool buildMesh(const MeshCollider& m, const glm::vec3& scale, BuiltShape& out, std::string& error) {
  if (!m.mesh) {
    error = "it has no mesh";
    return false;
  }
  error = m.mesh->problem();
  if (!error.empty()) return false;
  // The index array below only points into the mesh's vectors, so out shares ownership to keep
  // them alive as long as the shape.
  out.mesh = m.mesh;
  const auto& verts = out.mesh->vertices;
  const auto& idx = out.mesh->indices;
  out.meshData = std::make_unique<btTriangleIndexVertexArray>(
      static_cast<int>(idx.size() / 3), const_cast<int*>(idx.data()), static_cast<int>(3 * sizeof(int)),
      static_cast<int>(verts.size()), const_cast<float*>(&verts[0].x), static_cast<int>(sizeof(glm::vec3)));
  auto shape = std::make_unique<btBvhTriangleMeshShape>(out.meshData.get(), true);
  shape->setLocalScaling(bullet::toBt(scale));
  out.shape = std::move(shape);
  return true;
}

}  // namespace

// Slots 0 to 3 hold dimensions or counts and 4 to 6 the scale; unused slots stay zero, so they
// never make two keys differ.
ShapeKey shapeKeyOf(const Collider& c, const glm::vec3& s) {
  ShapeKey k;
  k.kind = c.shape();
  k.numbers[4] = s.x;
  k.numbers[5] = s.y;
  k.numbers[6] = s.z;
  switch (k.kind) {
    case ColliderShape::Box: {
      const auto& b = static_cast<const BoxCollider&>(c);
      k.numbers[0] = b.size.x;
      k.numbers[1] = b.size.y;
      k.numbers[2] = b.size.z;
      break;
    }
    case ColliderShape::Sphere:
      k.numbers[0] = static_cast<const SphereCollider&>(c).radius;
      break;
    case ColliderShape::Capsule: {
      const auto& cap = static_cast<const CapsuleCollider&>(c);
      k.numbers[0] = cap.radius;
      k.numbers[1] = cap.height;
      k.numbers[2] = static_cast<float>(cap.direction);
      break;
    }
    case ColliderShape::Mesh: {
      const auto& m = static_cast<const MeshCollider&>(c);
      // A mesh is known by its address and its vertex and index counts, so an edit in place that
      // keeps both counts leaves the key equal.
      k.data = m.mesh.get();
      if (m.mesh) {
        k.dataSize = m.mesh->vertices.size();
        k.numbers[0] = static_cast<float>(m.mesh->indices.size());
      }
      break;
    }
    case ColliderShape::Terrain: {
      const auto& t = static_cast<const TerrainCollider&>(c);
      k.numbers[0] = t.size.x;
      k.numbers[1] = t.size.y;
      k.numbers[2] = t.size.z;
      k.numbers[3] = static_cast<float>(t.resolution);
      k.data = t.heights.data();
      k.dataSize = t.heights.size();
      break;
    }
  }
  return k;
}

// A NaN dimension or scale never equals itself, so a collider holding one reports a changed key at
// each check.
bool keyStillHolds(const Collider& c, const glm::vec3& s, const ShapeKey& k) {
  if (!(k.numbers[4] == s.x && k.numbers[5] == s.y && k.numbers[6] == s.z)) return false;
  switch (k.kind) {
    case ColliderShape::Box: {
      const auto& b = static_cast<const BoxCollider&>(c);
      return k.numbers[0] == b.size.x && k.numbers[1] == b.size.y && k.numbers[2] == b.size.z;
    }
    case ColliderShape::Sphere:
      return k.numbers[0] == static_cast<const SphereCollider&>(c).radius;
    case ColliderShape::Capsule: {
      const auto& cap = static_cast<const CapsuleCollider&>(c);
      return k.numbers[0] == cap.radius && k.numbers[1] == cap.height &&
             k.numbers[2] == static_cast<float>(cap.direction);
    }
    case ColliderShape::Mesh: {
      const auto& m = static_cast<const MeshCollider&>(c);
      if (k.data != m.mesh.get()) return false;
      if (!m.mesh) return k.dataSize == 0 && k.numbers[0] == 0;
      return k.dataSize == m.mesh->vertices.size() &&
             k.numbers[0] == static_cast<float>(m.mesh->indices.size());
    }
    case ColliderShape::Terrain: {
      const auto& t = static_cast<const TerrainCollider&>(c);
      return k.numbers[0] == t.size.x && k.numbers[1] == t.size.y && k.numbers[2] == t.size.z &&
             k.numbers[3] == static_cast<float>(t.resolution) && k.data == t.heights.data() &&
             k.dataSize == t.heights.size();
    }
  }
  return false;
}

bool buildShape(const Collider& c, const glm::vec3& scale, BuiltShape& out, std::string& error) {
  // Starting from an empty result means a failed build leaves no shape behind, neither an old one
  // nor a half-made one.
  out = BuiltShape{};
  switch (c.shape()) {
    case ColliderShape::Box: {
      const auto& b = static_cast<const BoxCollider&>(c);
      glm::vec3 half = glm::abs(b.size * scale) * 0.5f;
      half = glm::max(half, glm::vec3(kSmallest));
      auto box = std::make_unique<btBoxShape>(bullet::toBt(half));
      // Bullet keeps the margin inside the box; thin boxes need a thin one.
      box->setMargin(std::min(kDefaultMargin, 0.2f * std::min({half.x, half.y, half.z})));
      out.shape = std::move(box);
      return true;
    }
    case ColliderShape::Sphere: {
      const float r = std::abs(static_cast<const SphereCollider&>(c).radius) * largest(scale);
      out.shape = std::make_unique<btSphereShape>(std::max(r, kSmallest));
      return true;
    }
    case ColliderShape::Capsule: {
      const auto& cap = static_cast<const CapsuleCollider&>(c);
      float radius = 0, cylinder = 0;
      capsuleSize(cap, scale, radius, cylinder);
      // Same clamp as in capsuleSize, so the shape's axis matches the one its sizes were measured
      // along; a direction of 5 is treated as 2.
      switch (std::clamp(cap.direction, 0, 2)) {
        case 0:
          out.shape = std::make_unique<btCapsuleShapeX>(radius, cylinder);
          break;
        case 2:
          out.shape = std::make_unique<btCapsuleShapeZ>(radius, cylinder);
          break;
        default:
          out.shape = std::make_unique<btCapsuleShape>(radius, cylinder);
          break;
      }
      return true;
    }
    case ColliderShape::Mesh:
      return buildMesh(static_cast<const MeshCollider&>(c), scale, out, error);
    case ColliderShape::Terrain:
      return buildTerrain(static_cast<const TerrainCollider&>(c), scale, out, error);
  }
  error = "unknown shape";
  return false;
}

namespace {

// Receives triangles from Bullet one at a time and gives each three vertices of its own, without
// sharing; both pointers must be set before use.
struct TriangleSink : btTriangleCallback {
  btTransform place;
  std::vector<glm::vec3>* vertices = nullptr;
  std::vector<int>* indices = nullptr;
  void processTriangle(btVector3* tri, int, int) override {
    for (int i = 0; i < 3; ++i) {
      indices->push_back(static_cast<int>(vertices->size()));
      vertices->push_back(bullet::toGlm(place * tri[i]));
    }
  }
};

}  // namespace

void appendTriangles(const BuiltShape& built, const btTransform& frame, std::vector<glm::vec3>& vertices,
                     std::vector<int>& indices) {
  if (!built.shape) return;
  const btTransform place = frame * built.offset;
  if (built.shape->isConcave()) {
    TriangleSink sink;
    sink.place = place;
    sink.vertices = &vertices;
    sink.indices = &indices;
    const btScalar big = BT_LARGE_FLOAT;
    static_cast<const btConcaveShape*>(built.shape.get())
        ->processAllTriangles(&sink, btVector3(-big, -big, -big), btVector3(big, big, big));
    return;
  }
  if (!built.shape->isConvex()) return;
  // Convex shapes hold no triangle list, so a hull stands in for them; spheres and capsules come
  // out faceted.
  btShapeHull hull(static_cast<const btConvexShape*>(built.shape.get()));
  hull.buildHull(0);
  // Hull indices start at 0; with 8 vertices already in the array, hull index 3 becomes 11.
  const int base = static_cast<int>(vertices.size());
  for (int i = 0; i < hull.numVertices(); ++i)
    vertices.push_back(bullet::toGlm(place * hull.getVertexPointer()[i]));
  for (int i = 0; i < hull.numIndices(); ++i)
    indices.push_back(base + static_cast<int>(hull.getIndexPointer()[i]));
}

}  // namespace gf::physics
