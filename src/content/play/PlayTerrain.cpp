#include "content/play/PlayTerrain.h"

#include "content/common/TerrainPieces.h"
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
  return root;
}

gf::GameObject& buildFarmTerrain(gf::World& world) {
  const Palette p{{0.15f, 0.27f, 0.1f}, {0.42f, 0.32f, 0.22f}, {0.55f, 0.18f, 0.14f}, {0.3f, 0.3f, 0.32f},
                  {0.8f, 0.7f, 0.35f},  {0.26f, 0.19f, 0.12f}, {0, 0, 0, 0}};
  gf::GameObject& root = world.createObject("Tarrain_obj2");
  groundAndWalls(world, root, p);
  streets(world, root, p);

  house(world, root, "BarnNE", {kInner, 0, kInner}, {20, 8, 12}, p);
  house(world, root, "BarnSW", {-kInner, 0, -kInner}, {12, 8, 20}, p);
  house(world, root, "FarmHouse", {-kInner, 0, kInner}, {12, 6, 10}, p);
  house(world, root, "Stable", {kInner, 0, -kInner}, {22, 4, 8}, p);
  // Silos in the four corners.
  const Color silo{0.7f, 0.72f, 0.75f};
  for (float x : {-kOuter, kOuter})
    for (float z : {-kOuter, kOuter}) {
      const std::string at = std::to_string(static_cast<int>(x)) + "_" + std::to_string(static_cast<int>(z));
      gf::GameObject& s = world.createObject("Silo" + at, &root);
      s.transform().localPosition = {x, 6, z};
      s.addComponent<gf::BoxCollider>()->size = {5, 12, 5};
      auto* look = s.addComponent<gf::MeshRenderer>();
      look->mesh = gf::meshes::cylinder(2.5f, 12, 16);
      look->material = std::make_shared<gf::Material>("Silo", silo);
      decoration(world, s, "Dome", {0, 6, 0}, gf::meshes::sphere(2.5f), silo);
    }
  // Fences along the outer blocks and hay bales in the fields.
  int n = 0;
  for (float a : {-kInner, kInner}) {
    block(world, root, "FenceEast" + std::to_string(n), {kOuter - 4, 0.6f, a}, {0.3f, 1.2f, 14}, p.wall);
    block(world, root, "FenceWest" + std::to_string(n), {-kOuter + 4, 0.6f, a}, {0.3f, 1.2f, 14}, p.wall);
    block(world, root, "FenceNorth" + std::to_string(n), {a, 0.6f, kOuter - 4}, {14, 1.2f, 0.3f}, p.wall);
    block(world, root, "FenceSouth" + std::to_string(n), {a, 0.6f, -kOuter + 4}, {14, 1.2f, 0.3f}, p.wall);
    for (int k = 0; k < 3; ++k) {
      const float along = a - 4 + 4.f * k;
      block(world, root, "Hay" + std::to_string(n) + "_" + std::to_string(k), {kOuter + 2, 0.6f, along},
            {1.8f, 1.2f, 1.8f}, p.prop, 20.f * k);
      block(world, root, "HayN" + std::to_string(n) + "_" + std::to_string(k), {along, 0.6f, kOuter + 2},
            {1.8f, 1.2f, 1.8f}, p.prop, -15.f * k);
    }
    ++n;
  }
  vehicle(world, root, "Tractor", {kGridSpacing + 2.5f, 1.2f, -30}, {2.2f, 2.4f, 3.8f}, {0.15f, 0.5f, 0.2f},
          0.4f);
  block(world, root, "Trailer", {-30, 0.8f, -kGridSpacing - 2.5f}, {5, 1.6f, 2.2f}, {0.5f, 0.35f, 0.2f});
  block(world, root, "WoodPile", {30, 0.5f, kGridSpacing + 2.5f}, {3, 1, 1.5f}, {0.45f, 0.3f, 0.18f});
  lampPosts(world, root, {0.35f, 0.25f, 0.15f}, {1, 0.7f, 0.4f});
  return root;
}

}  // namespace gf::content::play
