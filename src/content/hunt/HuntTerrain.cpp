/*
 * Builds the hunt level's yard as one tree of objects: buildHuntTerrain makes the root "HuntYard"
 * and hands it to the builders above it, which hang their pieces below it. A typical piece is a
 * plain box from block, detailed by swapping in a compound mesh or by adding decorations placed in
 * the box's own space, measured from its centre. Where parts of different colours share a mesh,
 * the colours travel with the parts and the material is white. Only the ground and walls follow
 * kYardHalfSize; the pieces inside stand at fixed coordinates, so a change of yard size means
 * checking those as well.
 */
#include "content/hunt/HuntTerrain.h"

#include "content/common/TerrainPieces.h"
#include "content/hunt/HuntLayout.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace gf::content::hunt {
namespace {

using namespace gf::content::terrain;

const Color kConcrete{0.36f, 0.36f, 0.34f};
const Color kYardGround{0.2f, 0.22f, 0.16f};
const Color kWall{0.42f, 0.4f, 0.37f};
const Color kRust{0.45f, 0.24f, 0.14f};
const Color kShed{0.3f, 0.33f, 0.36f};
const Color kHedge{0.12f, 0.26f, 0.1f};
// Shared by the mossy courtyard slabs and the lumps on the hedges, so a change here shows in both.
const Color kMoss{0.18f, 0.3f, 0.12f};
const Color kStone{0.5f, 0.5f, 0.52f};
const Color kBark{0.22f, 0.16f, 0.11f};
// Used for the lamp's surface, its emission and the light it casts, so the fixture and its pool of
// light match.
const Color kLampGlow{0.75f, 0.9f, 1};

// Scales the three colour channels and keeps alpha. Nothing is clamped, so a factor above 1 can
// push a channel past 1.
Color darker(Color c, float f) {
  return {c.r * f, c.g * f, c.b * f, c.a};
}

std::string numbered(const char* base, int n) {
  return std::string(base) + std::to_string(n);
}

// The ground slab, the cracked concrete courtyard painted over it, and the
// four walls, capped with a darker coping.
void groundAndWalls(gf::World& world, gf::GameObject& root) {
  // Walls are 2 thick and centred on this line, so their inner faces stand at kYardHalfSize + 0.5.
  // The ground reaches 3 past the line, which is 2 beyond the walls' outer faces, and no edge
  // shows under them.
  const float outer = kYardHalfSize + 1.5f;
  const glm::vec3 groundSize{2 * outer + 6, 1, 2 * outer + 6};
  // The slab is 1 thick with its centre at -0.5, so its top is height 0, the level the other
  // pieces stand on.
  gf::GameObject& ground = block(world, root, "Ground", {0, -0.5f, 0}, groundSize, kYardGround);
  // A fine grid, so the floodlights throw pools of light on it.
  std::vector<gf::meshes::MeshPart> parts{
      {gf::meshes::box(groundSize), placed({0, -0.01f, 0}), kYardGround},
      {gf::meshes::plane({groundSize.x, groundSize.z}, 64), placed({0, 0.5f, 0}), kYardGround}};
  // Slabs of the courtyard, some tilted a little and some gone to moss.
  auto slab = gf::meshes::plane({3.8f, 3.8f}, 2);
  // Nine by nine slabs on a 4 unit grid, each 3.8 wide, leave cracks of 0.2 and cover about 18
  // units each way from the centre. The overgrowth tests its positions against nearly the same
  // square.
  for (int i = -4; i <= 4; ++i)
    for (int k = -4; k <= 4; ++k) {
      const int seed = (i * 7 + k * 13 + 40) % 9;
      const Color c = seed == 0 ? kMoss : seed < 3 ? Color{0.3f, 0.3f, 0.28f} : kConcrete;
      // Part heights count from the ground's centre at -0.5: the box top ends at -0.01, the fine
      // grid lies at 0 and the slabs at 0.02. Surfaces at the same height would flicker against
      // each other. The middle slab has seed 40 % 9 = 4, so it is plain concrete and not turned.
      parts.push_back({slab, placed({i * 4.f, 0.52f, k * 4.f}, (seed - 4) * 1.2f), c});
    }
  // Replaces the plain box that block made. The material turns white because each part now brings
  // its own colour.
  ground.getComponent<gf::MeshRenderer>()->mesh = gf::meshes::compound(parts);
  ground.getComponent<gf::MeshRenderer>()->material =
      std::make_shared<gf::Material>("YardGround", Color{1, 1, 1});

  // Reaches 1 past the wall line at both ends, as far as the outer face of the crossing wall, so
  // the corners close without a notch.
  const float length = 2 * outer + 2;
  struct Side {
    const char* name;
    glm::vec3 centre;
    glm::vec3 size;
  };
  for (const Side& s :
       {Side{"WallNorth", {0, 3, outer}, {length, 6, 2}}, Side{"WallSouth", {0, 3, -outer}, {length, 6, 2}},
        Side{"WallEast", {outer, 3, 0}, {2, 6, length}}, Side{"WallWest", {-outer, 3, 0}, {2, 6, length}}}) {
    gf::GameObject& wall = block(world, root, s.name, s.centre, s.size, kWall);
    // Half the wall's height plus half the coping's 0.3 rests the coping exactly on top. It is 0.3
    // wider than the wall, an overhang of 0.15 on each side.
    decoration(world, wall, "Coping", {0, s.size.y / 2 + 0.15f, 0},
               gf::meshes::box({s.size.x + 0.3f, 0.3f, s.size.z + 0.3f}), {0.25f, 0.25f, 0.24f})
        .castShadows = false;
  }
}

// A shed: walls and a low-pitched roof, with a roller door on its front.
void shed(gf::World& world, gf::GameObject& root, const std::string& name, glm::vec3 at, glm::vec3 size,
          float yaw) {
  // Only x and z of `at` count; the height comes from the size, so that the shed stands on the
  // ground.
  gf::GameObject& s = block(world, root, name, {at.x, size.y / 2, at.z}, size, kShed, yaw);
  decoration(world, s, "Roof", {0, size.y / 2 + 0.4f, 0}, gf::meshes::box({size.x + 1, 0.8f, size.z + 1}),
             kRust);
  // The door is 4 high, so lifting its middle 2 above the shed's bottom edge sets it on the ground
  // whatever the shed's height. The front is the shed's own +Z side, which turns with yaw.
  decoration(world, s, "Door", {0, -size.y / 2 + 2, size.z / 2 + 0.05f}, gf::meshes::box({4, 4, 0.1f}),
             {0.55f, 0.5f, 0.25f});
  // Ribs along the cladding.
  std::vector<gf::meshes::MeshPart> ribs;
  auto rib = gf::meshes::box({0.12f, size.y, 0.12f});
  // Ribs start 1 in from the corner and repeat every 2, on the front and the back: a shed 16 wide
  // gets eight on each, from -7 to 7. They share one box mesh and are merged below into a single
  // decoration.
  for (float x = -size.x / 2 + 1; x < size.x / 2; x += 2) {
    ribs.push_back({rib, placed({x, 0, size.z / 2 + 0.06f}), {0.22f, 0.24f, 0.27f}});
    ribs.push_back({rib, placed({x, 0, -size.z / 2 - 0.06f}), {0.22f, 0.24f, 0.27f}});
  }
  auto* look = decoration(world, s, "Ribs", {0, 0, 0}, gf::meshes::compound(ribs), {1, 1, 1})
                   .gameObject()
                   .getComponent<gf::MeshRenderer>();
  look->castShadows = false;
}

// A shipping container, stacked `high` deep; each tier its own colour.
void containers(gf::World& world, gf::GameObject& root, const std::string& name, glm::vec3 at, float yaw,
                int high) {
  const Color paints[] = {
      {0.55f, 0.12f, 0.1f}, {0.12f, 0.3f, 0.5f}, {0.6f, 0.45f, 0.1f}, {0.2f, 0.4f, 0.25f}};
  const glm::vec3 size{2.5f, 2.6f, 6.1f};
  // The whole stack is one object, however many tiers it has. The colour given here is only a
  // start, since the mesh and material are replaced below.
  gf::GameObject& stack = block(world, root, name, {at.x, size.y * high / 2, at.z},
                                {size.x, size.y * high, size.z}, paints[0], yaw);
  std::vector<gf::meshes::MeshPart> parts;
  for (int t = 0; t < high; ++t) {
    // Tiers are counted up from the bottom of the stack, whose centre is the origin: with two
    // tiers of 2.6 their middles lie at -1.3 and 1.3.
    const float y = -size.y * high / 2 + size.y * (t + 0.5f);
    // The position picks the first colour and each tier takes the next, so moving a stack can
    // repaint it. ContainersD at (33, 6) gives 39, so its three tiers use colours 3, 0 and 1.
    const Color paint = paints[(t + static_cast<int>(std::abs(at.x + at.z))) % 4];
    // Shaving 0.02 off each tier leaves a thin seam, so the faces of stacked tiers never share a
    // plane.
    parts.push_back({gf::meshes::box(size - glm::vec3(0.02f)), placed({0, y, 0}), paint});
    // Corrugation on both long sides.
    for (float z = -size.z / 2 + 0.4f; z < size.z / 2; z += 0.6f)
      for (float x : {-1.f, 1.f})
        parts.push_back({gf::meshes::box({0.06f, size.y - 0.3f, 0.25f}), placed({x * size.x / 2, y, z}),
                         darker(paint, 0.8f)});
  }
  auto* look = stack.getComponent<gf::MeshRenderer>();
  look->mesh = gf::meshes::compound(parts);
  look->material = std::make_shared<gf::Material>(name, Color{1, 1, 1});
}

// A round tank standing on the ground at `at`, whose y is ignored. It is put together by hand
// rather than with block, because its collider and its drawn shape differ.
void fuelTank(gf::World& world, gf::GameObject& root, const std::string& name, glm::vec3 at, float radius,
              float height) {
  gf::GameObject& t = world.createObject(name, &root);
  t.transform().localPosition = {at.x, height / 2, at.z};
  // A box stands in for the round body. At 1.8 times the radius its sides lie a little inside the
  // curve and its corners outside it: for radius 3 the sides are 2.7 from the middle and the
  // corners about 3.8.
  t.addComponent<gf::BoxCollider>()->size = {radius * 1.8f, height, radius * 1.8f};
  auto* look = t.addComponent<gf::MeshRenderer>();
  // The two rust bands are 0.05 wider than the shell so that they show on its surface. The cap is
  // 1 high and sits on top of `height`, above the collider.
  look->mesh = gf::meshes::compound(
      {{gf::meshes::cylinder(radius, height, 20), placed({0, 0, 0}), {0.62f, 0.6f, 0.55f}},
       {gf::meshes::cylinder(radius + 0.05f, 0.4f, 20), placed({0, height * 0.2f, 0}), kRust},
       {gf::meshes::cylinder(radius + 0.05f, 0.4f, 20), placed({0, -height * 0.3f, 0}), kRust},
       {gf::meshes::frustum(radius, radius * 0.3f, 1, 20),
        placed({0, height / 2 + 0.5f, 0}),
        {0.55f, 0.53f, 0.5f}}});
  look->material = std::make_shared<gf::Material>(name, Color{1, 1, 1});
}

// Low cover: concrete barriers in the open and hedges run wild.
void cover(gf::World& world, gf::GameObject& root) {
  struct Piece {
    glm::vec3 at;
    float yaw;
  };
  int n = 0;
  for (const Piece& p :
       {Piece{{-12, 0, 6}, 20}, Piece{{13, 0, 8}, -15}, Piece{{-4, 0, 18}, 0}, Piece{{6, 0, -22}, 80},
        Piece{{-18, 0, -8}, 95}, Piece{{20, 0, -12}, 40}, Piece{{-2, 0, 30}, 10}, Piece{{28, 0, 12}, 90}})
    block(world, root, numbered("Barrier", n++), p.at + glm::vec3(0, 0.55f, 0), {3.2f, 1.1f, 0.7f},
          {0.6f, 0.58f, 0.52f}, p.yaw);
  // Hedges are numbered from 0 again, under their own base name.
  n = 0;
  for (const Piece& p : {Piece{{-30, 0, -2}, 0}, Piece{{30, 0, 0}, 90}, Piece{{-8, 0, -32}, 90},
                         Piece{{14, 0, 30}, 0}, Piece{{-20, 0, 12}, 30}, Piece{{22, 0, -34}, 0}}) {
    gf::GameObject& h = block(world, root, numbered("Hedge", n++), p.at + glm::vec3(0, 0.8f, 0),
                              {5, 1.6f, 1.4f}, kHedge, p.yaw);
    // Lumps of growth over the top, so it reads as plants, not a box.
    std::vector<gf::meshes::MeshPart> tufts;
    // Five lumps, one unit apart along the hedge, alternate in size and colour. Their middles lie
    // at 0.75, just under the hedge's top at 0.8, so roughly the upper half of each rises above
    // the box.
    for (int k = 0; k < 5; ++k)
      tufts.push_back({gf::meshes::sphere(0.75f + 0.1f * (k % 2)),
                       placed({-2 + k * 1.f, 0.75f, 0.1f * (k % 3 - 1)}), k % 2 ? kHedge : kMoss});
    decoration(world, h, "Growth", {0, 0, 0}, gf::meshes::compound(tufts), {1, 1, 1}).castShadows = false;
  }
}

// The old graveyard in the north-west corner: rows of headstones leaning at
// odd angles, a fence of iron posts, a mausoleum and two dead trees.
void graveyard(gf::World& world, gf::GameObject& root) {
  gf::GameObject& yard = world.createObject("Graveyard", &root);
  int n = 0;
  for (int row = 0; row < 4; ++row)
    for (int col = 0; col < 6; ++col) {
      const glm::vec3 at{-38 + col * 3.f, 0, 20 + row * 4.f};
      // Spreads the stones over seven angles from -12 to 12 degrees in steps of 4, passed to block
      // as yaw. Row 1, column 2 gives 11 % 7 = 4, hence 4 degrees.
      const float lean = static_cast<float>((row * 5 + col * 3) % 7) * 4 - 12;
      gf::GameObject& stone =
          block(world, yard, numbered("Headstone", n++), at + glm::vec3(0, 0.55f, 0), {0.8f, 1.1f, 0.22f},
                (row + col) % 3 ? kStone : Color{0.4f, 0.42f, 0.4f}, lean);
      // The cylinder's axis is turned from upright to run through the stone's thickness. Its 0.4
      // radius and 0.22 length match the stone's half width and depth, so the upper half makes a
      // rounded top.
      decoration(world, stone, "Top", {0, 0.55f, 0}, gf::meshes::cylinder(0.4f, 0.22f, 12), kStone)
          .gameObject()
          .transform()
          .localRotation = glm::angleAxis(glm::radians(90.f), glm::vec3(1, 0, 0));
    }
  // Iron fence along the graveyard's south and east edges.
  std::vector<gf::meshes::MeshPart> posts;
  auto post = gf::meshes::box({0.08f, 1.6f, 0.08f});
  for (float x = -43; x <= -20; x += 0.6f)
    posts.push_back({post, placed({x, 0.8f, 17}), {0.08f, 0.08f, 0.09f}});
  for (float z = 17; z <= 43; z += 0.6f)
    posts.push_back({post, placed({-20, 0.8f, z}), {0.08f, 0.08f, 0.09f}});
  // The posts are merged into one mesh on an object with a renderer and no collider.
  gf::GameObject& fence = world.createObject("Fence", &yard);
  auto* look = fence.addComponent<gf::MeshRenderer>();
  look->mesh = gf::meshes::compound(posts);
  look->material = std::make_shared<gf::Material>("Fence", Color{1, 1, 1});
  // The fence is broken through where the path runs, so the graveyard can be crossed.
  block(world, yard, "FenceRailSouth", {-35, 1.4f, 17}, {16, 0.08f, 0.08f}, {0.08f, 0.08f, 0.09f});
  // The rails are shorter than the rows of posts: the south one spans x -43 to -27 and the east
  // one z 27 to 43, leaving the stretch round their shared corner without a rail.
  block(world, yard, "FenceRailEast", {-20, 1.4f, 35}, {0.08f, 0.08f, 16}, {0.08f, 0.08f, 0.09f});

  gf::GameObject& tomb = block(world, yard, "Mausoleum", {-36, 2.5f, 38}, {7, 5, 6}, {0.45f, 0.44f, 0.42f});
  // Four sides make the frustum a blunt pyramid. Its base sinks 0.2 into the walls, so no gap
  // shows at the eaves.
  decoration(world, tomb, "Roof", {0, 3.1f, 0}, gf::meshes::frustum(5, 0.5f, 1.6f, 4), {0.3f, 0.3f, 0.3f});
  decoration(world, tomb, "Door", {0, -1, -3.05f}, gf::meshes::box({1.8f, 3, 0.1f}), {0.05f, 0.05f, 0.06f});
  // The count runs on from the 24 headstones, so the trees are named DeadTree24 and DeadTree25.
  for (const glm::vec3 at : {glm::vec3{-26, 0, 30}, glm::vec3{-43, 0, 6}}) {
    gf::GameObject& tree =
        block(world, yard, numbered("DeadTree", n++), at + glm::vec3(0, 2.5f, 0), {0.6f, 5, 0.6f}, kBark);
    std::vector<gf::meshes::MeshPart> limbs;
    for (int k = 0; k < 4; ++k) {
      // Limbs climb the trunk 0.5 apart, each a quarter turn round from the last, and tip 50
      // degrees from upright. The shift by 1.1, half a limb's length, is applied first, so a limb
      // swings from its foot on the trunk and not from its middle.
      const glm::mat4 limb =
          glm::rotate(placed({0, 1.2f + 0.5f * k, 0}, 90.f * k + 20), glm::radians(50.f), glm::vec3(1, 0, 0));
      limbs.push_back({gf::meshes::cylinder(0.1f, 2.2f, 6), limb * placed({0, 1.1f, 0}), kBark});
    }
    decoration(world, tree, "Limbs", {0, 0, 0}, gf::meshes::compound(limbs), {1, 1, 1});
  }
}

// A fixed scatter, the same every run: the yard looks the same to every player.
struct Scatter {
  // Advances with every draw, so adding, removing or reordering a draw changes everything
  // scattered after it.
  uint32_t state;
  float next(float low, float high) {
    // Unsigned overflow wraps, which the generator relies on. The low 8 bits are dropped as the
    // least random, and the 24 left fit a float exactly, giving a fraction from 0 to just under 1.
    state = state * 1664525u + 1013904223u;
    return low + (high - low) * static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
  }
};

// The yard gone to seed: bare earth and weeds across the open ground, fewer
// in the courtyard's cracks. Paint and growth only; bodies walk through them.
void overgrowth(gf::World& world, gf::GameObject& root) {
  Scatter random{20240611u};
  std::vector<gf::meshes::MeshPart> parts;
  auto patch = gf::meshes::plane({1, 1}, 2);
  for (int i = 0; i < 26; ++i) {
    const float x = random.next(-40, 40), z = random.next(-40, 40);
    // Only a patch's middle is tested, so a wide one may still reach the courtyard. It then lies
    // at 0.012, above the ground but below the slabs at 0.02, and stays hidden under them.
    if (std::abs(x) < 19 && std::abs(z) < 19) continue;
    const float w = random.next(3, 8), d = random.next(3, 8);
    const float shade = random.next(0.8f, 1.1f);
    glm::mat4 at = glm::scale(placed({x, 0.012f, z}, random.next(0, 90)), glm::vec3(w, 1, d));
    parts.push_back({patch, at, {0.24f * shade, 0.2f * shade, 0.14f * shade}});
  }
  auto blade = gf::meshes::frustum(0.16f, 0, 1, 5);
  for (int i = 0; i < 520; ++i) {
    const float x = random.next(-43, 43), z = random.next(-43, 43);
    const bool courtyard = std::abs(x) < 18 && std::abs(z) < 18;
    // Keeps about a quarter of the tufts that land in the courtyard. The extra number is drawn
    // only there, because && stops early elsewhere.
    if (courtyard && random.next(0, 1) < 0.75f) continue;
    const float height = random.next(0.25f, courtyard ? 0.45f : 0.9f);
    const float dry = random.next(0, 1);
    // Runs from green at 0 to a straw colour at 1; the three blades of a tuft share the tint.
    const Color tint{0.14f + 0.22f * dry, 0.3f + 0.08f * dry, 0.08f + 0.02f * dry};
    for (int k = 0; k < 3; ++k) {
      const glm::mat4 lean = glm::rotate(placed({x + 0.1f * k, 0, z - 0.08f * k}, random.next(0, 360)),
                                         glm::radians(random.next(-18, 18)), glm::vec3(1, 0, 0));
      // Read from the right: the blade is raised to stand on its foot, stretched to its height,
      // then leaned and moved. Its foot therefore stays on the ground at any height or lean.
      parts.push_back({blade, glm::scale(lean, glm::vec3(1, height, 1)) * placed({0, 0.5f, 0}), tint});
    }
  }
  gf::GameObject& g = world.createObject("Overgrowth", &root);
  auto* look = g.addComponent<gf::MeshRenderer>();
  look->mesh = gf::meshes::compound(parts);
  look->material = std::make_shared<gf::Material>("Overgrowth", Color{1, 1, 1});
  look->castShadows = false;
}

// Floodlights on tall poles: cold pools of light over the courtyard and the
// ways in, the rest left dark.
void floodlights(gf::World& world, gf::GameObject& root) {
  const glm::vec3 spots[] = {{-10, 0, -10}, {10, 0, 10}, {-10, 0, 12},
                             {12, 0, -12},  {0, 0, 36},  {34, 0, -30}};
  int n = 0;
  for (const glm::vec3& at : spots) {
    gf::GameObject& pole = block(world, root, numbered("Floodlight", n++), at + glm::vec3(0, 4, 0),
                                 {0.3f, 8, 0.3f}, {0.18f, 0.18f, 0.2f});
    gf::GameObject& lamp = world.createObject("Lamp", &pole);
    // The pole's centre is 4 up, so the lamp hangs at 8.1, overlapping the pole's top.
    lamp.transform().localPosition = {0, 4.1f, 0};
    auto* look = lamp.addComponent<gf::MeshRenderer>();
    look->mesh = gf::meshes::box({0.9f, 0.4f, 0.6f});
    look->material = std::make_shared<gf::Material>("Lamp", kLampGlow);
    look->material->emissive = kLampGlow;
    // The light sits in the middle of this box, so the box must not cast shadows from it.
    look->castShadows = false;
    auto* light = lamp.addComponent<gf::Light>();
    light->lightType = gf::LightType::Point;
    light->color = kLampGlow;
    light->intensity = 1.6f;
    // From 8.1 up, a reach of 16 touches the ground out to about 13.8 units from the pole.
    light->range = 16;
  }
}

}  // namespace

// The world creates the root, and the caller gets a reference to it for placing or finding the
// yard. Each call builds another whole yard.
gf::GameObject& buildHuntTerrain(gf::World& world) {
  gf::GameObject& root = world.createObject("HuntYard");
  groundAndWalls(world, root);
  shed(world, root, "ShedNorthEast", {26, 0, 26}, {16, 7, 12}, 0);
  shed(world, root, "ShedSouthWest", {-27, 0, -25}, {14, 6, 16}, 90);
  // The last number is the count of tiers, each 2.6 high, so the stack of three stands 7.8 tall,
  // above the 6 unit walls. A and B stand side by side with a gap of 1 between them.
  containers(world, root, "ContainersA", {14, 0, -20}, 0, 2);
  containers(world, root, "ContainersB", {17.5f, 0, -20}, 0, 1);
  containers(world, root, "ContainersC", {-15, 0, 24}, 90, 1);
  containers(world, root, "ContainersD", {33, 0, 6}, 0, 3);
  containers(world, root, "ContainersE", {-34, 0, 0}, 15, 2);
  containers(world, root, "ContainersF", {-4, 0, -30}, 90, 1);
  fuelTank(world, root, "TankA", {30, 0, -28}, 3, 7);
  fuelTank(world, root, "TankB", {37, 0, -19}, 2.3f, 5);
  cover(world, root);
  graveyard(world, root);
  overgrowth(world, root);
  floodlights(world, root);
  return root;
}

}  // namespace gf::content::hunt
