#include "content/play/PlayTerrain.h"

#include "content/common/TerrainPieces.h"
#include "content/play/FarmPieces.h"
#include "content/play/PlayLayout.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace gf::content::play {
namespace {

using namespace gf::content::terrain;

struct Palette {
  Color ground;
  Color wall;
  Color building;
  Color roof;
  Color prop;
  Color street;
  Color streetLine;  // alpha 0: no centre line (dirt tracks)
};

const Color kWindowLit{1, 0.8f, 0.45f};
const Color kWindowDark{0.1f, 0.12f, 0.17f};
const Color kDoor{0.24f, 0.15f, 0.1f};

// Ground slab and the four boundary walls.
void groundAndWalls(gf::World& world, gf::GameObject& root, const Palette& p) {
  const float outer = kArenaHalfSize + 0.5f;
  // Lights are summed at the vertices, so the top is a fine grid: street
  // lamps then throw pools of light on it instead of vanishing between corners.
  const glm::vec3 groundSize{2 * outer + 6, 1, 2 * outer + 6};
  gf::GameObject& ground = block(world, root, "Ground", {0, -0.5f, 0}, groundSize, p.ground);
  ground.getComponent<gf::MeshRenderer>()->mesh = gf::meshes::compound(
      {{gf::meshes::box(groundSize), placed({0, -0.01f, 0}), {1, 1, 1}},
       {gf::meshes::plane({groundSize.x, groundSize.z}, 64), placed({0, 0.5f, 0}), {1, 1, 1}}});
  const float length = 2 * outer + 1;
  block(world, root, "WallNorth", {0, 2, outer}, {length, 4, 1}, p.wall);
  block(world, root, "WallSouth", {0, 2, -outer}, {length, 4, 1}, p.wall);
  block(world, root, "WallEast", {outer, 2, 0}, {1, 4, length}, p.wall);
  block(world, root, "WallWest", {-outer, 2, 0}, {1, 4, length}, p.wall);
}

// The street grid painted on the ground: one strip along every row and column
// of crossings, with dashed centre lines between the crossings. Paint only:
// bodies walk on the ground slab under it.
void streets(gf::World& world, gf::GameObject& root, const Palette& p) {
  const float length = 2 * kArenaHalfSize;
  const float width = 2 * kStreetHalfWidth;
  // Laid in square tiles of 2 m cells for the same reason as the ground.
  auto tile = gf::meshes::plane({width, width}, static_cast<int>(width / 2));
  const int tiles = static_cast<int>(std::ceil(length / width));
  auto dash = gf::meshes::plane({0.18f, 2});
  std::vector<gf::meshes::MeshPart> parts;
  for (int k = -1; k <= 1; ++k) {
    const float a = k * kGridSpacing;
    for (int t = 0; t < tiles; ++t) {
      const float along = -length / 2 + width * (t + 0.5f);
      parts.push_back({tile, placed({a, 0.02f, along}), p.street});
      parts.push_back({tile, placed({along, 0.02f, a}, 90), p.street});
    }
    if (p.streetLine.a <= 0) continue;
    for (float along = -kArenaHalfSize + 2; along < kArenaHalfSize - 1; along += 5) {
      const float nearest = std::round(along / kGridSpacing) * kGridSpacing;
      if (std::abs(along - nearest) < kStreetHalfWidth + 1) continue;  // keep the crossings clear
      parts.push_back({dash, placed({a, 0.04f, along}), p.streetLine});
      parts.push_back({dash, placed({along, 0.04f, a}, 90), p.streetLine});
    }
  }
  gf::GameObject& g = world.createObject("Streets", &root);
  auto* look = g.addComponent<gf::MeshRenderer>();
  look->mesh = gf::meshes::compound(parts);
  look->material = std::make_shared<gf::Material>("Streets", Color{1, 1, 1});
  look->castShadows = false;
}

// Windows on every floor of every side and a door in the middle of the front
// and back, as one mesh proud of the walls. The panes are unlit so the lit
// ones glow at night; which ones are lit is fixed by their place.
void facade(gf::World& world, gf::GameObject& house, glm::vec3 size) {
  constexpr float kFloor = 3;
  constexpr float kSpacing = 3.5f;
  auto pane = gf::meshes::box({1.2f, 1.4f, 0.1f});
  auto door = gf::meshes::box({1.4f, 2.3f, 0.1f});
  std::vector<gf::meshes::MeshPart> parts;
  const int floors = std::max(1, static_cast<int>(size.y / kFloor));
  for (int side = 0; side < 4; ++side) {
    const float yaw = 90.f * side;
    const float width = side % 2 == 0 ? size.x : size.z;
    const float depth = side % 2 == 0 ? size.z : size.x;
    const glm::mat4 face = placed({0, -size.y / 2, 0}, yaw) * placed({0, 0, depth / 2 + 0.03f});
    const int columns = std::max(1, static_cast<int>((width - 1.5f) / kSpacing));
    const bool withDoor = side % 2 == 0;
    if (withDoor) parts.push_back({door, face * placed({0, 1.15f, 0}), kDoor});
    for (int f = 0; f < floors; ++f)
      for (int c = 0; c < columns; ++c) {
        const float x = (c - (columns - 1) / 2.f) * kSpacing;
        if (withDoor && f == 0 && std::abs(x) < 1.6f) continue;
        const bool lit = (side * 7 + f * 3 + c * 5 + static_cast<int>(width)) % 4 == 0;
        parts.push_back({pane, face * placed({x, 1.6f + f * kFloor, 0}), lit ? kWindowLit : kWindowDark});
      }
  }
  gf::GameObject& g = world.createObject("Facade", &house);
  auto* look = g.addComponent<gf::MeshRenderer>();
  look->mesh = gf::meshes::compound(parts);
  look->material = std::make_shared<gf::Material>("Facade", Color{1, 1, 1});
  look->material->unlit = true;
  look->castShadows = false;
}

// A parked vehicle: one solid block of `size` for bodies, drawn as a body on
// wheels with a glazed cabin (`cabinShare` of the length; 1 for a van or bus).
void vehicle(gf::World& world, gf::GameObject& root, const std::string& name, glm::vec3 centre,
             glm::vec3 size, Color paint, float cabinShare) {
  gf::GameObject& v = block(world, root, name, centre, size, paint);
  const bool alongX = size.x > size.z;
  const float width = alongX ? size.z : size.x;
  const float length = alongX ? size.x : size.z;
  const float h = size.y;
  const float wheel = std::min(0.38f, h * 0.28f);
  const float chassisBottom = -h / 2 + wheel * 0.6f;
  const float chassisHeight = h * 0.42f;
  const float cabinHeight = h / 2 - chassisBottom - chassisHeight;
  const float cabinLength = length * cabinShare;
  const float cabinZ = cabinShare < 1 ? -length * 0.08f : 0;
  const Color glass{0.08f, 0.1f, 0.14f};
  const Color tyre{0.05f, 0.05f, 0.06f};

  const glm::mat4 frame = placed({0, 0, 0}, alongX ? 90.f : 0.f);
  std::vector<gf::meshes::MeshPart> parts;
  parts.push_back({gf::meshes::box({width, chassisHeight, length}),
                   frame * placed({0, chassisBottom + chassisHeight / 2, 0}), paint});
  const float cabinY = chassisBottom + chassisHeight + cabinHeight / 2;
  parts.push_back({gf::meshes::box({width * 0.92f, cabinHeight, cabinLength}),
                   frame * placed({0, cabinY, cabinZ}), paint});
  parts.push_back({gf::meshes::box({width * 0.94f, cabinHeight * 0.5f, cabinLength * 0.9f + 0.04f}),
                   frame * placed({0, cabinY + cabinHeight * 0.05f, cabinZ}), glass});
  auto tyreMesh = gf::meshes::cylinder(wheel, 0.3f, 12);
  const glm::mat4 onSide = glm::rotate(glm::mat4(1), glm::radians(90.f), glm::vec3(0, 0, 1));
  for (float x : {-1.f, 1.f})
    for (float z : {-1.f, 1.f})
      parts.push_back(
          {tyreMesh,
           frame * placed({x * (width / 2 - 0.12f), -h / 2 + wheel, z * (length / 2 - wheel - 0.25f)}) *
               onSide,
           tyre});
  auto* look = v.getComponent<gf::MeshRenderer>();
  look->mesh = gf::meshes::compound(parts);
  look->material = std::make_shared<gf::Material>(name, Color{1, 1, 1});
}

// Centres of the city blocks between the streets: the inner four at +-20 and
// the outer ring between the outer streets and the walls.
constexpr float kInner = 20;
constexpr float kOuter = 53;

void house(gf::World& world, gf::GameObject& root, const std::string& name, glm::vec3 at, glm::vec3 size,
           const Palette& p) {
  gf::GameObject& h = block(world, root, name, {at.x, size.y / 2, at.z}, size, p.building);
  decoration(world, h, "Roof", {0, size.y / 2 + 0.6f, 0},
             gf::meshes::box({size.x + 0.8f, 1.2f, size.z + 0.8f}), p.roof)
      .castShadows = false;  // the overhang's shadow on the wall under it
                             // only speckles at the shadow map's size
  facade(world, h, size);
}

// A lamp post on the corner of each street crossing, off the street itself.
void lampPosts(gf::World& world, gf::GameObject& root, Color pole, Color glow) {
  for (int n = 0; n < kStartPointCount; ++n) {
    const glm::vec3 at = startPoint(n) + glm::vec3(kStreetHalfWidth + 1.5f, 0, kStreetHalfWidth + 1.5f);
    gf::GameObject& post =
        block(world, root, "Lamp" + std::to_string(n), at + glm::vec3(0, 2.5f, 0), {0.3f, 5, 0.3f}, pole);
    gf::GameObject& bulb = world.createObject("Bulb", &post);
    bulb.transform().localPosition = {0, 2.7f, 0};
    auto* look = bulb.addComponent<gf::MeshRenderer>();
    look->mesh = gf::meshes::sphere(0.35f);
    look->material = std::make_shared<gf::Material>("Bulb", glow);
    look->material->emissive = glow;
    look->castShadows = false;
    auto* light = bulb.addComponent<gf::Light>();
    light->lightType = gf::LightType::Point;
    light->color = glow;
    light->intensity = 1.4f;
    light->range = 11;
  }
}

// What lies past the boundary walls: rolling hills, and in front of them a
// tree line (the farm) or the dark blocks of the rest of the town, thinning
// into the fog so the world never shows an end.
void horizon(gf::World& world, gf::GameObject& root, bool countryside) {
  const float wall = kArenaHalfSize + 1;
  std::vector<gf::meshes::MeshPart> parts;
  parts.push_back({hillsAround(wall + 1, wall + 80, 26, {0.1f, 0.16f, 0.08f}, {0.06f, 0.09f, 0.07f}),
                   glm::mat4(1),
                   {1, 1, 1}});
  auto tower = gf::meshes::box({1, 1, 1});
  unsigned seed = countryside ? 11 : 23;
  for (int side = 0; side < 4; ++side)
    for (float along = -wall - 6; along <= wall + 6; along += countryside ? 7.f : 10.f)
      for (int line = 0; line < 2; ++line) {
        ++seed;
        const float out = wall + 2.5f + 5.f * line + 2.f * static_cast<float>(seed % 3);
        const float shift = line * (countryside ? 3.5f : 5.f);
        const glm::vec3 at = side == 0   ? glm::vec3(along + shift, 0, out)
                             : side == 1 ? glm::vec3(along + shift, 0, -out)
                             : side == 2 ? glm::vec3(out, 0, along + shift)
                                         : glm::vec3(-out, 0, along + shift);
        const float h = 8.f + static_cast<float>(seed * 7 % 9);
        if (countryside) {
          tree(parts, at, h, seed % 3 != 0, seed);
        } else {
          const float tall = 2 * h;
          parts.push_back({tower,
                           glm::scale(placed(at + glm::vec3(0, tall / 2, 0), 0), {7, tall, 7}),
                           {0.09f, 0.09f, 0.11f}});
        }
      }
  gf::GameObject& g = world.createObject("Horizon", &root);
  auto* look = g.addComponent<gf::MeshRenderer>();
  look->mesh = gf::meshes::compound(parts);
  look->material = std::make_shared<gf::Material>("Horizon", Color{1, 1, 1});
  look->castShadows = false;
}

// One solid building of `size` whose mesh is replaced by `parts` (drawn in
// the building's own frame, its centre at the origin).
gf::GameObject& building(gf::World& world, gf::GameObject& root, const std::string& name, glm::vec3 at,
                         glm::vec3 size, const std::vector<gf::meshes::MeshPart>& parts) {
  gf::GameObject& b = block(world, root, name, {at.x, size.y / 2, at.z}, size, {1, 1, 1});
  auto* look = b.getComponent<gf::MeshRenderer>();
  look->mesh = gf::meshes::compound(parts);
  look->material = std::make_shared<gf::Material>(name, Color{1, 1, 1});
  return b;
}

// A board door with a white frame and cross brace, on the face `z` of a
// frame looking down +Z.
void barnDoor(std::vector<gf::meshes::MeshPart>& parts, const glm::mat4& onFace, float width, float height,
              Color door) {
  const Color trim{0.88f, 0.86f, 0.8f};
  parts.push_back({gf::meshes::box({width, height, 0.12f}), onFace * placed({0, height / 2, 0}), door});
  const float bar = 0.16f;
  for (float x : {-1.f, 1.f})
    parts.push_back(
        {gf::meshes::box({bar, height, 0.16f}), onFace * placed({x * width / 2, height / 2, 0}), trim});
  parts.push_back({gf::meshes::box({width + bar, bar, 0.16f}), onFace * placed({0, height, 0}), trim});
  const float diagonal = std::sqrt(width * width + height * height);
  const float tilt = std::atan2(height, width);
  for (float s : {-1.f, 1.f})
    parts.push_back(
        {gf::meshes::box({diagonal, bar * 0.8f, 0.15f}),
         onFace * glm::rotate(glm::translate(glm::mat4(1), {0, height / 2, 0}), s * tilt, {0, 0, 1}), trim});
}

// A barn or a stable: plank walls with white corner boards, a pitched roof
// whose ridge runs along the longer side, and big doors in both gable ends.
void barn(gf::World& world, gf::GameObject& root, const std::string& name, glm::vec3 at, glm::vec3 size,
          Color walls, Color roof, float pitch) {
  const bool alongX = size.x > size.z;
  const float width = alongX ? size.z : size.x;
  const float length = alongX ? size.x : size.z;
  const glm::mat4 frame = placed({0, 0, 0}, alongX ? 90.f : 0.f);
  const float bottom = -size.y / 2;
  std::vector<gf::meshes::MeshPart> parts;
  parts.push_back({gf::meshes::box(size), glm::mat4(1), walls});
  gableRoof(parts, frame * placed({0, size.y / 2, 0}), width, length, width * pitch, walls, roof);
  const Color trim{0.88f, 0.86f, 0.8f};
  for (float x : {-1.f, 1.f})
    for (float z : {-1.f, 1.f})
      parts.push_back({gf::meshes::box({0.3f, size.y, 0.3f}),
                       frame * placed({x * (width / 2 - 0.1f), 0, z * (length / 2 - 0.1f)}), trim});
  const float doorWidth = std::min(width * 0.42f, 5.f);
  const float doorHeight = std::min(size.y * 0.7f, 4.5f);
  const Color door{walls.r * 0.7f, walls.g * 0.7f, walls.b * 0.7f};
  for (float end : {0.f, 180.f}) {
    const glm::mat4 onFace = frame * placed({0, 0, 0}, end) * placed({0, bottom, length / 2 + 0.06f});
    barnDoor(parts, onFace, doorWidth, doorHeight, door);
    const float loft = width * 0.2f;
    if (size.y > 5)
      barnDoor(parts, onFace * placed({0, size.y + width * pitch * 0.15f, 0}), loft, loft, door);
  }
  // Stall doors along the long sides of a low building.
  if (size.y <= 5)
    for (float side : {90.f, -90.f}) {
      const glm::mat4 onSide = frame * placed({0, 0, 0}, side) * placed({0, bottom, width / 2 + 0.06f});
      for (float x = -length / 2 + 2.5f; x < length / 2 - 2; x += 3.2f)
        barnDoor(parts, onSide * placed({x, 0, 0}), 1.5f, 2.2f, door);
    }
  building(world, root, name, at, size, parts);
}

// The farmhouse: white boards, a slate roof, lit windows, a porch over the
// front door and a brick chimney.
void farmhouse(gf::World& world, gf::GameObject& root, const std::string& name, glm::vec3 at,
               glm::vec3 size) {
  const Color boards{0.82f, 0.79f, 0.7f};
  const Color slate{0.22f, 0.2f, 0.21f};
  std::vector<gf::meshes::MeshPart> parts;
  parts.push_back({gf::meshes::box(size), glm::mat4(1), boards});
  // The ridge runs along X so the front door (+Z) sits under the eaves.
  gableRoof(parts, placed({0, size.y / 2, 0}, 90), size.z, size.x, size.z * 0.4f, boards, slate);
  const float porchY = -size.y / 2 + 2.8f;
  parts.push_back(
      {gf::meshes::box({size.x * 0.6f, 0.15f, 2.4f}), placed({0, porchY, size.z / 2 + 1.2f}), slate});
  for (float x : {-1.f, 1.f})
    parts.push_back({gf::meshes::box({0.18f, 2.8f, 0.18f}),
                     placed({x * size.x * 0.28f, -size.y / 2 + 1.4f, size.z / 2 + 2.2f}), boards});
  parts.push_back({gf::meshes::box({size.x * 0.62f, 0.2f, 2.6f}),
                   placed({0, -size.y / 2 + 0.1f, size.z / 2 + 1.3f}),
                   {0.35f, 0.26f, 0.18f}});
  parts.push_back({gf::meshes::box({0.9f, 3.2f, 0.9f}),
                   placed({size.x * 0.3f, size.y / 2 + size.z * 0.25f, 0}),
                   {0.45f, 0.2f, 0.15f}});
  gf::GameObject& h = building(world, root, name, at, size, parts);
  facade(world, h, size);
}

// A round hay bale lying on its side, solid.
void hayBale(gf::World& world, gf::GameObject& root, const std::string& name, glm::vec3 at, float yaw) {
  gf::GameObject& b =
      block(world, root, name, {at.x, 0.7f, at.z}, {1.3f, 1.4f, 1.4f}, {0.78f, 0.66f, 0.34f}, yaw);
  b.getComponent<gf::MeshRenderer>()->mesh =
      gf::meshes::compound({{gf::meshes::cylinder(0.7f, 1.3f, 14),
                             glm::rotate(glm::mat4(1), glm::radians(90.f), glm::vec3(0, 0, 1)),
                             {1, 1, 1}}});
}

// Solid trunks for the trees inside the walls, so nothing walks through them.
void trunk(gf::World& world, gf::GameObject& root, const std::string& name, glm::vec3 foot) {
  gf::GameObject& t = world.createObject(name, &root);
  t.transform().localPosition = foot + glm::vec3(0, 2, 0);
  t.addComponent<gf::BoxCollider>()->size = {0.7f, 4, 0.7f};
}

}  // namespace

gf::GameObject& buildTownTerrain(gf::World& world) {
  const Palette p{{0.27f, 0.26f, 0.25f}, {0.45f, 0.42f, 0.40f}, {0.62f, 0.55f, 0.48f}, {0.45f, 0.2f, 0.16f},
                  {0.5f, 0.45f, 0.3f},   {0.1f, 0.1f, 0.12f},   {0.55f, 0.5f, 0.32f}};
  gf::GameObject& root = world.createObject("Tarrain_obj1");
  groundAndWalls(world, root, p);
  streets(world, root, p);

  // The four big inner blocks: apartment houses and a shop.
  house(world, root, "HouseNE", {kInner, 0, kInner}, {16, 9, 16}, p);
  house(world, root, "HouseNW", {-kInner, 0, kInner}, {14, 7, 16}, p);
  house(world, root, "HouseSE", {kInner, 0, -kInner}, {16, 6, 12}, p);
  house(world, root, "ShopSW", {-kInner, 0, -kInner}, {18, 5, 14}, p);
  // The outer ring: smaller houses.
  int n = 0;
  for (float a : {-kInner, kInner}) {
    house(world, root, "HouseEast" + std::to_string(n), {kOuter, 0, a}, {10, 5, 12}, p);
    house(world, root, "HouseWest" + std::to_string(n), {-kOuter, 0, a}, {10, 5, 12}, p);
    house(world, root, "HouseNorth" + std::to_string(n), {a, 0, kOuter}, {12, 5, 10}, p);
    house(world, root, "HouseSouth" + std::to_string(n), {a, 0, -kOuter}, {12, 6, 10}, p);
    ++n;
  }
  // Corner yards with crates, and cars parked at the street edges (clear of
  // the spawn points, which are on the street middles).
  for (float x : {-kOuter, kOuter})
    for (float z : {-kOuter, kOuter}) {
      const std::string at = std::to_string(static_cast<int>(x)) + "_" + std::to_string(static_cast<int>(z));
      block(world, root, "Crate" + at, {x, 0.75f, z}, {1.5f, 1.5f, 1.5f}, p.prop, 15);
      block(world, root, "CrateStack" + at, {x + 2.5f, 1, z - 1}, {2, 2, 2}, p.prop, -10);
    }
  const Color carColor{0.2f, 0.3f, 0.55f};
  vehicle(world, root, "CarA", {kGridSpacing + 2.5f, 0.75f, 30}, {2, 1.5f, 4.2f}, carColor, 0.55f);
  vehicle(world, root, "CarB", {-kGridSpacing - 2.5f, 0.75f, -30}, {2, 1.5f, 4.2f}, {0.55f, 0.15f, 0.12f},
          0.55f);
  vehicle(world, root, "CarC", {30, 0.75f, -kGridSpacing + 2.5f}, {4.2f, 1.5f, 2}, {0.8f, 0.8f, 0.75f},
          0.55f);
  vehicle(world, root, "Van", {-30, 1.1f, kGridSpacing - 2.5f}, {4.8f, 2.2f, 2.2f}, {0.9f, 0.9f, 0.9f},
          0.75f);
  vehicle(world, root, "Bus", {-8, 1.5f, 30}, {2.6f, 3, 9}, {0.85f, 0.65f, 0.1f}, 1);
  lampPosts(world, root, {0.2f, 0.2f, 0.22f}, {1, 0.85f, 0.55f});
  horizon(world, root, false);
  return root;
}

gf::GameObject& buildFarmTerrain(gf::World& world) {
  const Palette p{{0.15f, 0.27f, 0.1f}, {0.1f, 0.19f, 0.08f},  {0.55f, 0.18f, 0.14f}, {0.3f, 0.3f, 0.32f},
                  {0.8f, 0.7f, 0.35f},  {0.26f, 0.19f, 0.12f}, {0, 0, 0, 0}};
  gf::GameObject& root = world.createObject("Tarrain_obj2");
  groundAndWalls(world, root, p);  // the walls are dark hedgerows here
  streets(world, root, p);
  horizon(world, root, true);

  const Color barnRed{0.5f, 0.14f, 0.11f};
  const Color weathered{0.4f, 0.3f, 0.2f};
  const Color tin{0.28f, 0.29f, 0.3f};
  barn(world, root, "BarnNE", {kInner, 0, kInner}, {20, 8, 12}, barnRed, tin, 0.55f);
  barn(world, root, "BarnSW", {-kInner, 0, -kInner}, {12, 8, 20}, barnRed, tin, 0.55f);
  barn(world, root, "Stable", {kInner, 0, -kInner}, {22, 4, 8}, weathered, {0.24f, 0.2f, 0.17f}, 0.4f);
  farmhouse(world, root, "FarmHouse", {-kInner, 0, kInner}, {12, 6, 10});

  // Crops fill the blocks around the buildings and the outer ring, fenced
  // along the tracks with a gate in each long side.
  const Color wheat{0.7f, 0.58f, 0.27f};
  const Color corn{0.24f, 0.4f, 0.12f};
  const Color cabbage{0.3f, 0.46f, 0.22f};
  const Color tilled{0.3f, 0.2f, 0.12f};
  std::vector<gf::meshes::MeshPart> crops;
  unsigned seed = 1;
  for (float z : {-1.f, 1.f}) {
    cropField(crops, {kOuter, 0, z * kInner}, {15, 29}, z > 0 ? 1.6f : 0.9f, z > 0 ? corn : wheat, seed++);
    cropField(crops, {-kOuter, 0, z * kInner}, {15, 29}, z > 0 ? 0.9f : 0.35f, z > 0 ? wheat : cabbage,
              seed++);
  }
  for (float x : {-1.f, 1.f}) {
    cropField(crops, {x * kInner, 0, kOuter}, {29, 15}, x > 0 ? 0.9f : 1.6f, x > 0 ? wheat : corn, seed++);
    cropField(crops, {x * kInner, 0, -kOuter}, {29, 15}, x > 0 ? 0.15f : 0.9f, x > 0 ? tilled : wheat,
              seed++);
  }
  cropField(crops, {kInner, 0, 8.5f}, {29, 7}, 0.35f, cabbage, seed++);
  cropField(crops, {kInner, 0, 31.5f}, {29, 6}, 0.9f, wheat, seed++);
  cropField(crops, {-31, 0, -kInner}, {6, 29}, 1.6f, corn, seed++);
  cropField(crops, {-9, 0, -kInner}, {6, 29}, 0.15f, tilled, seed++);
  cropField(crops, {kInner, 0, -31}, {29, 7}, 0.9f, wheat, seed++);
  cropField(crops, {-kInner, 0, 8.5f}, {22, 6}, 0.35f, cabbage, seed++);
  gf::GameObject& fields = world.createObject("Fields", &root);
  auto* look = fields.addComponent<gf::MeshRenderer>();
  look->mesh = gf::meshes::compound(crops);
  look->material = std::make_shared<gf::Material>("Fields", Color{1, 1, 1});
  look->castShadows = false;  // rows this fine only speckle in the shadow map

  const Color wood{0.42f, 0.31f, 0.2f};
  constexpr float kTrack = kGridSpacing + kStreetHalfWidth + 0.8f;  // outer field edge by the track
  constexpr float kNear = kStreetHalfWidth + 0.8f;
  constexpr float kFar = kGridSpacing - kStreetHalfWidth - 0.8f;
  constexpr float kGate = 2;
  int n = 0;
  auto fenceLine = [&](glm::vec3 from, glm::vec3 to) {
    const glm::vec3 middle = (from + to) / 2.f;
    const glm::vec3 gap = glm::normalize(to - from) * kGate;
    fence(world, root, "Fence" + std::to_string(n++), from, middle - gap, wood);
    fence(world, root, "Fence" + std::to_string(n++), middle + gap, to, wood);
  };
  for (float s : {-1.f, 1.f})
    for (float t : {-1.f, 1.f}) {
      fenceLine({s * kTrack, 0, t * kNear}, {s * kTrack, 0, t * kFar});
      fenceLine({t * kNear, 0, s * kTrack}, {t * kFar, 0, s * kTrack});
    }

  // Silos and a stand of trees in the four corners; trees round the
  // farmhouse yard.
  const Color silo{0.62f, 0.64f, 0.66f};
  std::vector<gf::meshes::MeshPart> trees;
  for (float x : {-kOuter, kOuter})
    for (float z : {-kOuter, kOuter}) {
      const std::string at = std::to_string(static_cast<int>(x)) + "_" + std::to_string(static_cast<int>(z));
      gf::GameObject& s = world.createObject("Silo" + at, &root);
      s.transform().localPosition = {x, 6, z};
      s.addComponent<gf::BoxCollider>()->size = {5, 12, 5};
      auto* body = s.addComponent<gf::MeshRenderer>();
      body->mesh = gf::meshes::cylinder(2.5f, 12, 16);
      body->material = std::make_shared<gf::Material>("Silo", silo);
      decoration(world, s, "Dome", {0, 6, 0}, gf::meshes::sphere(2.5f), silo);
      for (int k = 0; k < 2; ++k) {
        const glm::vec3 foot{x + (k == 0 ? -6.f : 5.f) * (x > 0 ? 1 : -1), 0,
                             z + (k == 0 ? 5.f : -6.f) * (z > 0 ? 1 : -1)};
        tree(trees, foot, 9 + 2.f * k, k == 1, seed++);
        trunk(world, root, "Trunk" + std::to_string(seed), foot);
      }
    }
  for (glm::vec3 foot :
       {glm::vec3{-31, 0, 13}, glm::vec3{-9, 0, 28}, glm::vec3{-31, 0, 31}, glm::vec3{-9, 0, 14}}) {
    tree(trees, foot, 11, false, seed++);
    trunk(world, root, "Trunk" + std::to_string(seed), foot);
  }
  gf::GameObject& grove = world.createObject("Trees", &root);
  auto* leaves = grove.addComponent<gf::MeshRenderer>();
  leaves->mesh = gf::meshes::compound(trees);
  leaves->material = std::make_shared<gf::Material>("Trees", Color{1, 1, 1});

  // Hay by the barn doors and in the stable's paddock.
  int bale = 0;
  for (glm::vec3 at : {glm::vec3{7, 0, 17}, glm::vec3{7, 0, 23}, glm::vec3{-20, 0, -6.5f},
                       glm::vec3{-17, 0, -6.5f}, glm::vec3{14, 0, -11}, glm::vec3{26, 0, -10}}) {
    hayBale(world, root, "Hay" + std::to_string(bale), at, 35.f * bale);
    ++bale;
  }

  vehicle(world, root, "Tractor", {kGridSpacing + 2.5f, 1.2f, -30}, {2.2f, 2.4f, 3.8f}, {0.15f, 0.5f, 0.2f},
          0.4f);
  block(world, root, "Trailer", {-30, 0.8f, -kGridSpacing - 2.5f}, {5, 1.6f, 2.2f}, {0.5f, 0.35f, 0.2f});
  block(world, root, "WoodPile", {30, 0.5f, kGridSpacing + 2.5f}, {3, 1, 1.5f}, {0.45f, 0.3f, 0.18f});
  lampPosts(world, root, {0.35f, 0.25f, 0.15f}, {1, 0.7f, 0.4f});
  return root;
}

}  // namespace gf::content::play
