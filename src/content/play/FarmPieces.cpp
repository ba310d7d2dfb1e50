/*
 * Makes countryside shapes from simple meshes. The roof, tree and crop builders append parts to a
 * list the caller owns and later merges, so they create no objects themselves; the fence builds a
 * complete object with a collider, and the hills come back as one merged mesh. Variation comes
 * from jitter, which keeps no state: a shape depends on its seed and arguments, not on the order
 * of calls.
 */
#include "content/play/FarmPieces.h"

#include "content/common/TerrainPieces.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>

namespace gf::content::play {
namespace {

using gf::content::terrain::placed;
using gf::meshes::MeshPart;

// A repeatable number in [0, 1) for the `k`th variation of `seed`: shapes
// vary from piece to piece but never from run to run.
float jitter(unsigned seed, unsigned k) {
  // Unsigned arithmetic wraps here by design. The same pair always gives the same number, so a
  // caller wanting independent values for one piece must pass a different `k` for each. The last
  // 24 bits divided by 2 to the 24th fit a float exactly and stay below 1.
  uint32_t h = seed * 0x9E3779B1u ^ (k + 0x7F4A7C15u) * 0x85EBCA77u;
  h ^= h >> 15;
  h *= 0x2C1B3C6Du;
  h ^= h >> 12;
  return static_cast<float>(h & 0xFFFFFF) / static_cast<float>(0x1000000);
}

// Brightens or darkens, with each channel held within 0 to 1 so a factor above 1 cannot overflow
// it. Alpha is kept.
Color shade(Color c, float by) {
  return {std::clamp(c.r * by, 0.f, 1.f), std::clamp(c.g * by, 0.f, 1.f), std::clamp(c.b * by, 0.f, 1.f),
          c.a};
}

// One flat face; its winding is turned to face away from `inside`.
void face(gf::Mesh& m, std::initializer_list<glm::vec3> corners, glm::vec3 inside) {
  // Needs at least three corners, in order round a convex flat outline, the first three not in one
  // line, or the normal cannot be computed. `inside` must lie off the face's plane, since the side
  // it is on decides the winding.
  std::vector<glm::vec3> c(corners);
  glm::vec3 n = glm::normalize(glm::cross(c[1] - c[0], c[2] - c[0]));
  if (glm::dot(n, c[0] - inside) < 0) {
    std::reverse(c.begin(), c.end());
    n = -n;
  }
  // Taken before the corners are added, so the indices point at this face's own vertices. Faces
  // share none, which keeps edges sharp.
  const auto base = static_cast<uint32_t>(m.vertices.size());
  for (const glm::vec3& p : c) m.vertices.push_back(gf::Vertex{p, n, {1, 1, 1, 1}, {}});
  // A fan from the first corner: a quad gives triangles 0 1 2 and 0 2 3.
  for (uint32_t i = 1; i + 1 < c.size(); ++i)
    m.indices.insert(m.indices.end(), {base, base + i, base + i + 1});
}

// Stretches along the shape's own axes, before `m` turns and moves it.
glm::mat4 scaled(glm::mat4 m, glm::vec3 by) {
  return glm::scale(m, by);
}

}  // namespace

// Six corners make five faces: two slopes, two gable ends and the underside. `rise` must be above
// 0, because the inner point that orients the faces sits a third of the way up and would otherwise
// lie in the underside's plane.
std::shared_ptr<gf::Mesh> prism(float width, float length, float rise) {
  auto m = std::make_shared<gf::Mesh>("prism");
  const float w = width / 2, l = length / 2;
  const glm::vec3 inside{0, rise / 3, 0};
  const glm::vec3 leftBack{-w, 0, -l}, leftFront{-w, 0, l}, rightBack{w, 0, -l}, rightFront{w, 0, l};
  const glm::vec3 topBack{0, rise, -l}, topFront{0, rise, l};
  face(*m, {leftBack, leftFront, topFront, topBack}, inside);
  face(*m, {rightBack, topBack, topFront, rightFront}, inside);
  face(*m, {leftFront, rightFront, topFront}, inside);
  face(*m, {leftBack, topBack, rightBack}, inside);
  face(*m, {leftBack, rightBack, rightFront, leftFront}, inside);
  m->markChanged();
  return m;
}

// Each slab is worked out in the roof's own space and then carried by `at`. For width 6 and rise
// 4, half is 3, the slope 5 long and the angle about 53 degrees.
void gableRoof(std::vector<MeshPart>& parts, const glm::mat4& at, float width, float length, float rise,
               Color gable, Color roof) {
  parts.push_back({prism(width, length, rise), at, gable});
  const float half = width / 2;
  const float slope = std::sqrt(half * half + rise * rise);
  const float angle = glm::degrees(std::atan2(rise, half));
  constexpr float kThickness = 0.22f;
  constexpr float kOverhang = 0.45f;
  auto slab = gf::meshes::box({slope + kOverhang, kThickness, length + 2 * kOverhang});
  for (float side : {-1.f, 1.f}) {
    // The slab lies on its slope, pushed out by half its thickness and down
    // the slope so it overhangs the eave.
    const glm::vec3 outward = glm::vec3(side * rise, half, 0) / slope;
    // At right angles to `outward`. The slab is longer than the slope by the overhang, and moving
    // it half of that downhill keeps its upper end at the ridge, so all the extra length hangs
    // past the eave.
    const glm::vec3 downhill = glm::vec3(side * half, -rise, 0) / slope;
    const glm::vec3 centre =
        glm::vec3(side * half / 2, rise / 2, 0) + outward * (kThickness / 2) + downhill * (kOverhang / 2);
    const glm::mat4 lie =
        glm::rotate(glm::translate(glm::mat4(1), centre), glm::radians(-side * angle), glm::vec3(0, 0, 1));
    parts.push_back({slab, at * lie, roof});
  }
  // A ridge board hides where the slabs meet.
  parts.push_back({gf::meshes::box({0.3f, 0.2f, length + 2 * kOverhang}),
                   at * glm::translate(glm::mat4(1), {0, rise + kThickness * 0.6f, 0}), shade(roof, 0.8f)});
}

void tree(std::vector<MeshPart>& parts, glm::vec3 foot, float height, bool conifer, unsigned seed) {
  const Color bark{0.26f, 0.18f, 0.12f};
  const float lean = (jitter(seed, 0) - 0.5f) * 0.6f;
  if (conifer) {
    const Color needles = shade({0.09f, 0.2f, 0.11f}, 0.85f + 0.3f * jitter(seed, 1));
    parts.push_back({gf::meshes::cylinder(0.05f * height, 0.3f * height, 6),
                     placed(foot + glm::vec3(0, 0.15f * height, 0)), bark});
    auto cone = gf::meshes::frustum(1, 0, 1, 7);
    // Each row holds a tier's bottom, height and radius as fractions of the tree's height. The
    // tiers overlap, 0.2 to 0.65, 0.42 to 0.8 and 0.62 to 0.96, so no gap opens between them.
    const float tiers[][3] = {{0.2f, 0.45f, 0.28f}, {0.42f, 0.38f, 0.22f}, {0.62f, 0.34f, 0.15f}};
    for (const auto& t : tiers)
      parts.push_back(
          {cone,
           scaled(placed(foot + glm::vec3(lean, (t[0] + t[1] / 2) * height, 0), 40 * jitter(seed, 2)),
                  {t[2] * height, t[1] * height, t[2] * height}),
           shade(needles, 1 + 0.08f * t[0])});
    return;
  }
  const Color leaves = shade({0.16f, 0.27f, 0.1f}, 0.8f + 0.4f * jitter(seed, 1));
  parts.push_back({gf::meshes::cylinder(0.06f * height, 0.55f * height, 7),
                   placed(foot + glm::vec3(0, 0.275f * height, 0)), bark});
  auto crown = gf::meshes::sphere(1, 7, 5);
  // Three squashed balls stand about 120 degrees apart, as 2.1 is in radians, each 0.1 of the
  // height above the last. They share one starting angle but draw their own radii.
  for (unsigned k = 0; k < 3; ++k) {
    const float a = 2.1f * static_cast<float>(k) + 6 * jitter(seed, 3);
    const float r = (0.24f + 0.08f * jitter(seed, 4 + k)) * height;
    const glm::vec3 at = foot + glm::vec3(std::cos(a) * 0.14f * height + lean, (0.62f + 0.1f * k) * height,
                                          std::sin(a) * 0.14f * height);
    parts.push_back({crown, scaled(placed(at), {r, r * 0.8f, r}), shade(leaves, 0.92f + 0.08f * k)});
  }
}

// Rows are spaced across x and run along z, which is `size.y`. A field too small for a full row or
// segment still gets one.
void cropField(std::vector<MeshPart>& parts, glm::vec3 centre, glm::vec2 size, float height, Color crop,
               unsigned seed) {
  parts.push_back(
      {gf::meshes::plane(size, 4), placed(centre + glm::vec3(0, 0.03f, 0)), {0.2f, 0.13f, 0.08f}});
  constexpr float kRowSpacing = 1.1f;
  // Tall crops stand as separate plants with gaps, so a field of them
  // never reads as a hedge; low ones lie in long ridges.
  const bool tall = height > 1;
  const float segment = tall ? 1.1f : 2.4f;
  // Rows keep their fixed spacing and are centred, so 10 across gives 9 rows from -4.4 to 4.4.
  // Segments stretch to fill the length: low crops over 10 get 4 segments, 2.5 apart and 2.3 long.
  const int rows = std::max(1, static_cast<int>(size.x / kRowSpacing));
  const int segments = std::max(1, static_cast<int>(size.y / segment));
  auto ridge = gf::meshes::box({1, 1, 1});
  for (int r = 0; r < rows; ++r) {
    const float x = centre.x + (r - (rows - 1) / 2.f) * kRowSpacing;
    for (int s = 0; s < segments; ++s) {
      // Numbers each segment of the field, uniquely as long as a row has no more than 131. The
      // offsets added to it below pick separate values for gap, height, thickness, turn and shade.
      const auto k = static_cast<unsigned>(r * 131 + s);
      // Leaves out about a fifth of the tall plants.
      if (tall && jitter(seed, k + 11) < 0.2f) continue;
      const float h = height * (0.75f + 0.5f * jitter(seed, k));
      const float thickness = tall ? 0.28f + 0.14f * jitter(seed, k + 3) : 0.5f + 0.15f * jitter(seed, k + 3);
      const float gap = tall ? 0.25f : 0.2f;
      const float z = centre.z + (s - (segments - 1) / 2.f) * (size.y / segments);
      parts.push_back({ridge,
                       scaled(placed({x, h / 2, z}, (jitter(seed, k + 7) - 0.5f) * 6),
                              {thickness, h, tall ? thickness : size.y / segments - gap}),
                       shade(crop, 0.85f + 0.3f * jitter(seed, k + 5))});
    }
  }
}

void fence(gf::World& world, gf::GameObject& parent, const std::string& name, glm::vec3 from, glm::vec3 to,
           Color wood) {
  constexpr float kHeight = 1.2f;
  constexpr float kPostSpacing = 2.4f;
  const glm::vec3 along = to - from;
  const float length = glm::length(glm::vec2(along.x, along.z));
  // Ends at nearly the same spot give no direction or length to build on, so no object is made.
  if (length < 0.1f) return;
  gf::GameObject& g = world.createObject(name, &parent);
  g.transform().localPosition = (from + to) / 2.f + glm::vec3(0, kHeight / 2, 0);
  // Turns the object's own Z along the fence, so everything below is laid out along Z. Only the
  // heading is used: ends at different heights give a level fence midway between them.
  g.transform().localRotation = glm::angleAxis(std::atan2(along.x, along.z), glm::vec3(0, 1, 0));
  g.addComponent<gf::BoxCollider>()->size = {0.3f, kHeight, length};
  std::vector<MeshPart> parts;
  auto post = gf::meshes::box({0.14f, kHeight + 0.1f, 0.14f});
  // Rounds to whole gaps, at least one, and spreads the posts evenly with one at each end. A fence
  // 5 long gets 2 gaps of 2.5 and so 3 posts.
  const int posts = std::max(1, static_cast<int>(std::round(length / kPostSpacing)));
  for (int p = 0; p <= posts; ++p)
    parts.push_back({post, placed({0, 0.05f, -length / 2 + length * p / posts}), shade(wood, 0.85f)});
  auto rail = gf::meshes::box({0.07f, 0.11f, length});
  for (float y : {-0.1f, 0.35f}) parts.push_back({rail, placed({0, y, 0}), wood});
  auto* look = g.addComponent<gf::MeshRenderer>();
  look->mesh = gf::meshes::compound(parts);
  look->material = std::make_shared<gf::Material>(name, Color{1, 1, 1});
}

// `outer` must be greater than `inner`, since the climb is divided by their difference, and
// `height` must not be 0, since the colour is divided by it.
std::shared_ptr<gf::Mesh> hillsAround(float inner, float outer, float height, Color low, Color high) {
  constexpr float kCell = 10;
  auto heightAt = [&](float x, float z) {
    // Taking the larger of the two distances makes the hills follow a square, not a circle. With
    // inner 60 and outer 200, a point at x 130, z 0 is halfway, and the smooth curve gives half
    // the rise.
    const float t = std::clamp((std::max(std::abs(x), std::abs(z)) - inner) / (outer - inner), 0.f, 1.f);
    const float rise = t * t * (3 - 2 * t);
    // Stays between 0.3 and 1, so the hills roll but never drop to nothing or pass `height`.
    const float roll = 0.65f + 0.35f * std::sin(x * 0.045f + 1.3f) * std::cos(z * 0.06f - 0.4f);
    return t <= 0 ? -3 : rise * height * roll;
  };
  auto colorAt = [&](float h, float) {
    const float t = std::clamp(h / height, 0.f, 1.f);
    return Color{low.r + (high.r - low.r) * t, low.g + (high.g - low.g) * t, low.b + (high.b - low.b) * t, 1};
  };
  // Four bands round the square, never under the playing area itself: the
  // ground there would hide them anyway, after paying to draw them.
  const float start = inner - kCell;
  struct Band {
    glm::vec2 from, to;
  };
  // The first two bands span the full width and take the corners; the other two fill only the
  // sides between them, so no ground is drawn twice. Starting one cell inside `inner` puts the
  // inner edge at -3, below the ground.
  const Band bands[] = {{{-outer, start}, {outer, outer}},
                        {{-outer, -outer}, {outer, -start}},
                        {{start, -start}, {outer, start}},
                        {{-outer, -start}, {-start, start}}};
  std::vector<MeshPart> parts;
  for (const Band& b : bands) {
    gf::meshes::HeightField field;
    field.cellSize = kCell;
    // Counts sample points, one more than cells: a width of 400 needs 41. A width that is no
    // multiple of the cell is rounded up, so the band runs a little past its end.
    field.columns = static_cast<int>(std::ceil((b.to.x - b.from.x) / kCell)) + 1;
    field.rows = static_cast<int>(std::ceil((b.to.y - b.from.y) / kCell)) + 1;
    field.heights.resize(static_cast<size_t>(field.columns) * field.rows);
    for (int row = 0; row < field.rows; ++row)
      for (int column = 0; column < field.columns; ++column)
        field.heights[static_cast<size_t>(row) * field.columns + column] =
            heightAt(b.from.x + column * kCell, b.from.y + row * kCell);
    parts.push_back({gf::meshes::terrain(field, colorAt),
                     glm::translate(glm::mat4(1), {b.from.x, 0, b.from.y}),
                     {1, 1, 1}});
  }
  return gf::meshes::compound(parts);
}

}  // namespace gf::content::play
