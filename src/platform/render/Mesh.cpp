/*
 * Builds procedural triangle meshes and edits existing ones. A builder first fills vertices with
 * their normals, then indices, and most end in finish(), which colours the vertices, turns the
 * triangles to match the normals and calls markChanged() to raise the version and measure the
 * bounds. terrain() and compound() do without finish() because it would paint over the colours
 * they have set per vertex or per part. Normals must be in place before orientTriangles(), which
 * judges each face by them.
 */
#include "platform/render/Mesh.h"

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/mat3x3.hpp>

#include <algorithm>
#include <atomic>
#include <cmath>

namespace gf {
namespace {

// Shared by all meshes, and atomic so that two threads creating meshes never get the same id.
std::atomic<uint64_t> nextMeshId{1};

Color multiply(Color a, Color b) {
  return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

glm::vec3 safeNormalize(glm::vec3 v, glm::vec3 fallback = {0, 1, 0}) {
  const float len = glm::length(v);
  // A vector this short has no usable direction, and dividing by a zero length would put NaN into
  // the normals; it becomes straight up unless the caller says otherwise.
  return len > 1e-8f ? v / len : fallback;
}

// Builders write triangles in whatever order is natural for their grid; this
// turns each one so its face agrees with its vertices' normals, which is what
// back-face culling needs.
void orientTriangles(Mesh& m) {
  for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
    const Vertex& a = m.vertices[m.indices[i]];
    const Vertex& b = m.vertices[m.indices[i + 1]];
    const Vertex& c = m.vertices[m.indices[i + 2]];
    const glm::vec3 face = glm::cross(b.position - a.position, c.position - a.position);
    // A negative dot product means the face looks away from its corners' summed normals; swapping
    // two corners reverses it. A triangle without area gives 0 and stays as it is.
    if (glm::dot(face, a.normal + b.normal + c.normal) < 0) std::swap(m.indices[i + 1], m.indices[i + 2]);
  }
}

std::shared_ptr<Mesh> finish(std::shared_ptr<Mesh> m, Color color) {
  m->setColor(color);
  orientTriangles(*m);
  m->markChanged();
  return m;
}

// A surface of revolution about Y: `profile` lists (radius, y) from bottom to
// top with the outward normal of each ring in the XY half-plane.
struct Ring {
  float radius;
  float y;
  glm::vec2 normal;  // (radial, y)
};
// Each ring gets segments + 1 vertices: the last lies on the first but has u = 1 instead of 0, so
// a texture does not run backwards across the seam. Rings must come in order along the profile,
// since each is joined to the next.
void addRevolution(Mesh& m, const std::vector<Ring>& rings, int segments) {
  const uint32_t base = static_cast<uint32_t>(m.vertices.size());
  for (const Ring& r : rings)
    for (int s = 0; s <= segments; ++s) {
      const float a = glm::two_pi<float>() * static_cast<float>(s) / static_cast<float>(segments);
      const glm::vec3 dir(std::sin(a), 0, std::cos(a));
      Vertex v;
      v.position = dir * r.radius + glm::vec3(0, r.y, 0);
      v.normal = safeNormalize(dir * r.normal.x + glm::vec3(0, r.normal.y, 0));
      v.uv = {static_cast<float>(s) / static_cast<float>(segments), 0};
      m.vertices.push_back(v);
    }
  const uint32_t stride = static_cast<uint32_t>(segments + 1);
  for (uint32_t ring = 0; ring + 1 < rings.size(); ++ring)
    for (uint32_t s = 0; s < static_cast<uint32_t>(segments); ++s) {
      // With base 0 and 3 segments the stride is 4, so ring 1, s 2 gives a = 6, b = 7 and, one
      // ring up, c = 10, d = 11.
      const uint32_t a = base + ring * stride + s, b = a + 1, c = a + stride, d = c + 1;
      // Skip the triangles that collapse at a pole.
      if (rings[ring].radius > 1e-6f) m.indices.insert(m.indices.end(), {a, b, d});
      // At a bottom pole a and b coincide, so only {a, d, c} has any area; at a top pole c and d
      // do, which leaves {a, b, d}.
      if (rings[ring + 1].radius > 1e-6f) m.indices.insert(m.indices.end(), {a, d, c});
    }
}

// A cap has its own rim vertices instead of sharing the side's, because its normals point along Y
// and the edge must stay sharp. A radius of practically zero, such as a cone's tip, gets no cap.
void addCap(Mesh& m, float radius, float y, bool up, int segments) {
  if (radius <= 1e-6f) return;
  const uint32_t centre = static_cast<uint32_t>(m.vertices.size());
  const glm::vec3 n(0, up ? 1 : -1, 0);
  m.vertices.push_back(Vertex{{0, y, 0}, n, {}, {0.5f, 0.5f}});
  for (int s = 0; s <= segments; ++s) {
    const float a = glm::two_pi<float>() * static_cast<float>(s) / static_cast<float>(segments);
    m.vertices.push_back(Vertex{{std::sin(a) * radius, y, std::cos(a) * radius},
                                n,
                                {},
                                {0.5f + 0.5f * std::sin(a), 0.5f + 0.5f * std::cos(a)}});
  }
  // This fan faces +Y for either cap; the bottom one is turned over later by orientTriangles().
  for (uint32_t s = 0; s < static_cast<uint32_t>(segments); ++s)
    m.indices.insert(m.indices.end(), {centre, centre + 1 + s, centre + 2 + s});
}

// The parts' vertices and faces only; the caller works out the bounds once
// all parts are in (a compound of many parts would otherwise rescan every
// vertex so far at each part).
void appendTransformed(Mesh& into, const Mesh& other, const glm::mat4& m, Color tint) {
  const uint32_t base = static_cast<uint32_t>(into.vertices.size());
  // The inverse transpose keeps normals perpendicular to a surface scaled unevenly: under a scale
  // of (2, 1, 1) a normal's x is halved, not doubled. The matrix must be invertible.
  const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(m)));
  // A mirroring matrix flips the winding; keep faces pointing outwards.
  const bool mirrored = glm::determinant(glm::mat3(m)) < 0;
  // `other` must not be `into` itself, as the loop reads one list while growing the other.
  for (const Vertex& v : other.vertices) {
    Vertex out = v;
    out.position = glm::vec3(m * glm::vec4(v.position, 1));
    out.normal = safeNormalize(normalMatrix * v.normal);
    out.color = multiply(v.color, tint);
    into.vertices.push_back(out);
  }
  for (size_t i = 0; i + 2 < other.indices.size(); i += 3) {
    into.indices.push_back(base + other.indices[i]);
    into.indices.push_back(base + other.indices[i + (mirrored ? 2 : 1)]);
    into.indices.push_back(base + other.indices[i + (mirrored ? 1 : 2)]);
  }
}

}  // namespace

Mesh::Mesh(std::string name) : Asset(std::move(name)), id_(nextMeshId++) {}

// Call after any edit of vertices or indices. It scans every vertex, so make a batch of edits
// first and call it once; an empty mesh gets zero bounds.
void Mesh::markChanged() {
  ++version_;
  if (vertices.empty()) {
    boundsMin_ = boundsMax_ = glm::vec3(0);
    return;
  }
  boundsMin_ = boundsMax_ = vertices.front().position;
  for (const Vertex& v : vertices) {
    boundsMin_ = glm::min(boundsMin_, v.position);
    boundsMax_ = glm::max(boundsMax_, v.position);
  }
}

void Mesh::append(const Mesh& other, const glm::mat4& m, Color tint) {
  appendTransformed(*this, other, m, tint);
  markChanged();
}

// Summing the unnormalised cross products makes large triangles count for more. Only triangles
// that share a vertex index are smoothed together, so duplicated vertices keep a hard edge, and a
// vertex no triangle uses ends up pointing up.
void Mesh::recalculateNormals() {
  std::vector<glm::vec3> sum(vertices.size(), glm::vec3(0));
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    const glm::vec3& a = vertices[indices[i]].position;
    const glm::vec3& b = vertices[indices[i + 1]].position;
    const glm::vec3& c = vertices[indices[i + 2]].position;
    const glm::vec3 face = glm::cross(b - a, c - a);  // length is twice the area
    for (int k = 0; k < 3; ++k) sum[indices[i + k]] += face;
  }
  for (size_t i = 0; i < vertices.size(); ++i) vertices[i].normal = safeNormalize(sum[i]);
  markChanged();
}

// Does not raise the version: whoever recolours a finished mesh must call markChanged()
// afterwards.
void Mesh::setColor(Color c) {
  for (Vertex& v : vertices) v.color = c;
}

namespace meshes {

std::shared_ptr<Mesh> box(glm::vec3 size, Color color) {
  auto m = std::make_shared<Mesh>("box");
  // The absolute value keeps a negative size from turning the box inside out.
  const glm::vec3 h = glm::abs(size) * 0.5f;
  struct Face {
    glm::vec3 n, u, v;
  };
  // In each row u cross v equals n, so the corners run counter-clockwise seen from outside. Faces
  // share no vertices, which gives 24 in all and keeps the edges hard.
  const Face faces[] = {{{1, 0, 0}, {0, 0, -1}, {0, 1, 0}}, {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
                        {{0, 1, 0}, {1, 0, 0}, {0, 0, -1}}, {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
                        {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},  {{0, 0, -1}, {-1, 0, 0}, {0, 1, 0}}};
  for (const Face& f : faces) {
    const uint32_t base = static_cast<uint32_t>(m->vertices.size());
    const glm::vec2 corners[] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    for (const glm::vec2& c : corners) {
      Vertex v;
      // For size (2, 4, 6), h is (1, 2, 3), and the +X face's corner (-1, -1) lands at (1, -2, 3).
      v.position = (f.n + f.u * c.x + f.v * c.y) * h;
      v.normal = f.n;
      v.uv = (c + 1.f) * 0.5f;
      m->vertices.push_back(v);
    }
    m->indices.insert(m->indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  }
  return finish(m, color);
}

std::shared_ptr<Mesh> sphere(float radius, int segments, int rings, Color color) {
  // Fewer than 3 sides or 2 rings would enclose no volume.
  segments = std::max(segments, 3);
  rings = std::max(rings, 2);
  auto m = std::make_shared<Mesh>("sphere");
  std::vector<Ring> profile;
  for (int r = 0; r <= rings; ++r) {
    const float phi =
        -glm::half_pi<float>() + glm::pi<float>() * static_cast<float>(r) / static_cast<float>(rings);
    const glm::vec2 n(std::cos(phi), std::sin(phi));
    profile.push_back({std::max(0.f, radius * n.x), radius * n.y, n});
  }
  // The cosine of a float quarter turn is not exactly 0. Exact zeros at the poles let
  // addRevolution() drop the collapsed triangles at any radius.
  profile.front().radius = profile.back().radius = 0;
  addRevolution(*m, profile, segments);
  return finish(m, color);
}

std::shared_ptr<Mesh> capsule(float radius, float height, int segments, Color color, int capRings) {
  segments = std::max(segments, 3);
  radius = std::max(radius, 0.f);
  // Half the straight body: radius 0.5 and height 2 leave 0.5. A height under twice the radius
  // leaves 0, and the result is a sphere of the full radius.
  const float half = std::max(height * 0.5f - radius, 0.f);
  auto m = std::make_shared<Mesh>("capsule");
  if (capRings <= 0) capRings = std::max(segments / 4, 2);
  std::vector<Ring> profile;
  for (int r = 0; r <= capRings; ++r) {
    const float phi = -glm::half_pi<float>() + glm::half_pi<float>() * static_cast<float>(r) / capRings;
    profile.push_back(
        {radius * std::cos(phi), -half + radius * std::sin(phi), {std::cos(phi), std::sin(phi)}});
  }
  // The widest ring appears twice, at -half and at +half, and the strip between the two is the
  // body.
  for (int r = 0; r <= capRings; ++r) {
    const float phi = glm::half_pi<float>() * static_cast<float>(r) / capRings;
    profile.push_back(
        {radius * std::cos(phi), half + radius * std::sin(phi), {std::cos(phi), std::sin(phi)}});
  }
  profile.front().radius = profile.back().radius = 0;
  addRevolution(*m, profile, segments);
  return finish(m, color);
}

std::shared_ptr<Mesh> frustum(float radiusBottom, float radiusTop, float height, int segments, Color color) {
  segments = std::max(segments, 3);
  auto m = std::make_shared<Mesh>("frustum");
  const float h = height * 0.5f;
  // The side's normal is square to its slope: radii 1 and 0 over height 2 give (2, 1) normalised,
  // about (0.89, 0.45). The small minimum avoids normalising a zero vector when height and radius
  // difference are both 0.
  const glm::vec2 n = glm::normalize(glm::vec2(std::max(std::abs(height), 1e-6f), radiusBottom - radiusTop));
  addRevolution(*m, {{radiusBottom, -h, n}, {radiusTop, h, n}}, segments);
  addCap(*m, radiusBottom, -h, false, segments);
  addCap(*m, radiusTop, h, true, segments);
  return finish(m, color);
}

std::shared_ptr<Mesh> cylinder(float radius, float height, int segments, Color color) {
  auto m = frustum(radius, radius, height, segments, color);
  m->name = "cylinder";
  return m;
}

std::shared_ptr<Mesh> plane(glm::vec2 size, int divisions, Color color) {
  divisions = std::max(divisions, 1);
  auto m = std::make_shared<Mesh>("plane");
  const uint32_t stride = static_cast<uint32_t>(divisions + 1);
  for (int z = 0; z <= divisions; ++z)
    for (int x = 0; x <= divisions; ++x) {
      // Runs from 0 to 1 and serves as both uv and position: 2 divisions give 0, 0.5 and 1, so 3
      // by 3 vertices.
      const glm::vec2 t(static_cast<float>(x) / divisions, static_cast<float>(z) / divisions);
      m->vertices.push_back(Vertex{{(t.x - 0.5f) * size.x, 0, (t.y - 0.5f) * size.y}, {0, 1, 0}, {}, t});
    }
  for (uint32_t z = 0; z < static_cast<uint32_t>(divisions); ++z)
    for (uint32_t x = 0; x < static_cast<uint32_t>(divisions); ++x) {
      const uint32_t a = z * stride + x, b = a + 1, c = a + stride, d = c + 1;
      m->indices.insert(m->indices.end(), {a, c, d, a, d, b});
    }
  return finish(m, color);
}

std::shared_ptr<Mesh> terrain(const HeightField& f, const std::function<Color(float, float)>& colorAt) {
  auto m = std::make_shared<Mesh>("terrain");
  // A field without a single cell, or with fewer heights than columns times rows, gives an empty
  // mesh rather than null. This check is also what keeps f.at() within the array.
  if (f.columns < 2 || f.rows < 2 || f.heights.size() < static_cast<size_t>(f.columns) * f.rows) {
    m->markChanged();
    return m;
  }
  const float cell = f.cellSize > 0 ? f.cellSize : 1.f;
  auto height = [&](int x, int z) {
    // The slopes below ask for neighbours one step outside the field; clamping gives them the
    // border's own height.
    return f.at(std::clamp(x, 0, f.columns - 1), std::clamp(z, 0, f.rows - 1));
  };
  for (int z = 0; z < f.rows; ++z)
    for (int x = 0; x < f.columns; ++x) {
      const float dx = (height(x + 1, z) - height(x - 1, z)) / (2 * cell);
      const float dz = (height(x, z + 1) - height(x, z - 1)) / (2 * cell);
      Vertex v;
      v.position = {x * cell, height(x, z), z * cell};
      v.normal = safeNormalize({-dx, 1, -dz});
      v.uv = {static_cast<float>(x) / (f.columns - 1), static_cast<float>(z) / (f.rows - 1)};
      // A rise of 1 metre per metre gives a normal with y of about 0.71, so `colorAt` receives a
      // slope of about 0.29.
      if (colorAt) v.color = colorAt(v.position.y, 1.f - v.normal.y);
      m->vertices.push_back(v);
    }
  const uint32_t stride = static_cast<uint32_t>(f.columns);
  for (uint32_t z = 0; z + 1 < static_cast<uint32_t>(f.rows); ++z)
    for (uint32_t x = 0; x + 1 < static_cast<uint32_t>(f.columns); ++x) {
      const uint32_t a = z * stride + x, b = a + 1, c = a + stride, d = c + 1;
      m->indices.insert(m->indices.end(), {a, c, d, a, d, b});
    }
  orientTriangles(*m);
  m->markChanged();
  return m;
}

// Parts without a mesh are skipped. Winding is taken over from the parts, so they must already
// face outwards.
std::shared_ptr<Mesh> compound(const std::vector<MeshPart>& parts) {
  auto m = std::make_shared<Mesh>("compound");
  for (const MeshPart& p : parts)
    if (p.mesh) appendTransformed(*m, *p.mesh, p.transform, p.tint);
  m->markChanged();
  return m;
}

}  // namespace meshes
}  // namespace gf
