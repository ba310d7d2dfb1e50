/*
 * Builds the scene out of simple generated meshes in one pass. buildBackdrop sets ambient light
 * and fog, hangs ground, stones, chapel, trees, lanterns and lights under one root object, and
 * adds the main camera beside that root. Visible objects are made through prop, which gives each
 * its own material, while parts merged into a single mesh are positioned with placed. The
 * gravestones alone draw random numbers, so their layout depends on the seed and on the order of
 * the draws.
 */
#include "content/home/HomeBackdrop.h"

#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>
#include <string>

namespace gf::content::home {
namespace {

// The graveyard's own generator: the same layout every visit, and the game's
// seeded draws are left untouched.
class Scatter {
 public:
  explicit Scatter(unsigned seed) : engine_(seed) {}
  float range(float a, float b) { return std::uniform_real_distribution<float>(a, b)(engine_); }
  // Half-open like an array index: range(0, 5) gives 0 to 4, so b must be greater than a. Two ints
  // pick this overload and two floats the one above; a mix such as range(0, 0.5f) is ambiguous and
  // does not compile.
  int range(int a, int b) { return std::uniform_int_distribution<int>(a, b - 1)(engine_); }

 private:
  std::mt19937 engine_;
};

// Makes a visible object at `at`, relative to `parent`. The material is new for each call, so
// callers may change shading or glow on the returned object without touching another prop.
gf::GameObject& prop(gf::World& world, gf::GameObject& parent, const std::string& name, glm::vec3 at,
                     std::shared_ptr<gf::Mesh> mesh, Color color, float yawDegrees = 0) {
  gf::GameObject& g = world.createObject(name, &parent);
  g.transform().localPosition = at;
  g.transform().localRotation = glm::angleAxis(glm::radians(yawDegrees), glm::vec3(0, 1, 0));
  auto* look = g.addComponent<gf::MeshRenderer>();
  look->mesh = std::move(mesh);
  look->material = std::make_shared<gf::Material>(name, color);
  return g;
}

// The matrix is move * yaw * tilt, so a part is tilted about its own z axis first, then turned
// about y, and moved last. Both turns happen about the part's own origin and leave `at` as given.
glm::mat4 placed(glm::vec3 at, float yawDegrees = 0, float tiltDegrees = 0) {
  glm::mat4 m = glm::translate(glm::mat4(1), at);
  m = glm::rotate(m, glm::radians(yawDegrees), glm::vec3(0, 1, 0));
  return glm::rotate(m, glm::radians(tiltDegrees), glm::vec3(0, 0, 1));
}

// Rolling ground, darker towards the hills at the back.
void ground(gf::World& world, gf::GameObject& root) {
  gf::meshes::HeightField field;
  // 61 samples 2 units apart span 120 units, and the x offset of -60 given to the prop below is
  // half of that.
  field.columns = 61;
  field.rows = 61;
  field.cellSize = 2;
  field.heights.resize(static_cast<size_t>(field.columns) * field.rows);
  for (int r = 0; r < field.rows; ++r)
    for (int c = 0; c < field.columns; ++c) {
      // Low waves of at most 0.5 either way, plus a rise that grows with the square of the row:
      // about 2.2 at row 30 and 8.7 at row 60, so the front stays nearly flat.
      const float x = c * 0.21f, z = r * 0.17f;
      const float back = static_cast<float>(r) / field.rows;
      field.heights[static_cast<size_t>(r) * field.columns + c] =
          0.5f * std::sin(x) * std::cos(z) + back * back * 9.f;
    }
  auto mesh = gf::meshes::terrain(field, [](float height, float slope) {
    // The waves can take the height below zero near the front, hence the clamp. Steep places lose
    // the grass colour altogether and turn brown.
    const float t = std::clamp(height / 9.f, 0.f, 1.f);
    Color grass{0.16f - 0.06f * t, 0.2f - 0.07f * t, 0.12f, 1};
    if (slope > 0.35f) grass = {0.2f, 0.16f, 0.13f, 1};
    return grass;
  });
  gf::GameObject& g = prop(world, root, "Ground", {-60, -0.6f, -10}, mesh, {1, 1, 1, 1});
  g.getComponent<gf::MeshRenderer>()->material->shading = gf::Shading::Smooth;
}

void gravestones(gf::World& world, gf::GameObject& root, Scatter& random) {
  const Color stone{0.42f, 0.42f, 0.45f, 1};
  // All stones and mounds are gathered here and become one mesh on one object, instead of up to
  // three objects for each grave.
  std::vector<gf::meshes::MeshPart> parts;
  for (int row = 0; row < 4; ++row)
    for (int col = 0; col < 7; ++col) {
      // Leaves about one spot in five of the 28 empty. The skip comes before the other draws, so
      // adding, removing or reordering a draw in this loop changes every grave after it.
      if (random.range(0, 5) == 0) continue;
      // Columns run from x -13 to 12.8, each moved by up to 0.6, and rows from z 6 to 19.5.
      const glm::vec3 at{-13.f + col * 4.3f + random.range(-0.6f, 0.6f), 0, 6.f + row * 4.5f};
      const float yaw = random.range(-12.f, 12.f), tilt = random.range(-9.f, 9.f);
      const float shade = random.range(0.75f, 1.05f);
      const Color tint{shade, shade, shade, 1};
      if (random.range(0, 4) == 0) {
        // A stone cross.
        parts.push_back(
            {gf::meshes::box({0.3f, 1.9f, 0.3f}), placed(at + glm::vec3(0, 0.95f, 0), yaw, tilt), tint});
        parts.push_back(
            {gf::meshes::box({1.1f, 0.28f, 0.3f}), placed(at + glm::vec3(0, 1.35f, 0), yaw, tilt), tint});
      } else {
        // The slab is 1.3 high and centred at half of that. The cylinder below sits at the slab's
        // top with a radius of 0.55, half the slab's width, which rounds off the head. Its quarter
        // turn about x stands rightmost in the product and so acts before the yaw.
        parts.push_back(
            {gf::meshes::box({1.1f, 1.3f, 0.3f}), placed(at + glm::vec3(0, 0.65f, 0), yaw, tilt), tint});
        parts.push_back({gf::meshes::cylinder(0.55f, 0.3f, 12),
                         placed(at + glm::vec3(0, 1.3f, 0), yaw, 0) *
                             glm::rotate(glm::mat4(1), glm::radians(90.f), {1, 0, 0}),
                         tint});
      }
      // A low mound in front of the stone.
      parts.push_back({gf::meshes::box({1.2f, 0.25f, 2.2f}),
                       placed(at + glm::vec3(0, 0.05f, -1.3f), yaw),
                       {0.22f, 0.17f, 0.14f, 1}});
    }
  prop(world, root, "Gravestones", {0, 0, 0}, gf::meshes::compound(parts), stone);
}

// Every length is multiplied by `size`, so a tree keeps its proportions at any scale.
void deadTree(gf::World& world, gf::GameObject& root, const std::string& name, glm::vec3 at, float size) {
  const Color bark{0.14f, 0.11f, 0.1f, 1};
  std::vector<gf::meshes::MeshPart> parts;
  parts.push_back(
      {gf::meshes::frustum(0.45f * size, 0.18f * size, 6 * size, 7), placed({0, 3 * size, 0}), {1, 1, 1, 1}});
  // Each row holds yaw in degrees, tilt in degrees and the height on the trunk before scaling.
  const float branches[][3] = {{0, 35, 4.2f}, {120, -40, 3.4f}, {230, 30, 5.1f}, {300, -25, 2.6f}};
  for (const auto& b : branches) {
    glm::mat4 m = placed({0, b[2] * size, 0}, b[0], b[1]);
    // Applied after the turns, this moves the branch along its own tilted axis. 1.2 is a little
    // less than half its length of 2.6, so the thick end stays sunk in the trunk.
    m = glm::translate(m, {0, 1.2f * size, 0});
    parts.push_back({gf::meshes::frustum(0.14f * size, 0.03f * size, 2.6f * size, 5), m, {1, 1, 1, 1}});
  }
  prop(world, root, name, at, gf::meshes::compound(parts), bark);
}

void chapel(gf::World& world, gf::GameObject& root) {
  const Color wall{0.22f, 0.21f, 0.23f, 1};
  std::vector<gf::meshes::MeshPart> parts;
  parts.push_back({gf::meshes::box({9, 7, 12}), placed({0, 3.5f, 0}), {1, 1, 1, 1}});
  // The roof is 4.5 high around y 9.2, so it starts at 6.95, just under the wall top at 7. The
  // spire likewise starts at 13, where the tower ends.
  parts.push_back(
      {gf::meshes::frustum(7.5f, 0.2f, 4.5f, 4), placed({0, 9.2f, 0}, 45), {0.55f, 0.5f, 0.55f, 1}});
  parts.push_back({gf::meshes::box({3.2f, 13, 3.2f}), placed({0, 6.5f, -6.5f}), {1.05f, 1.05f, 1.05f, 1}});
  parts.push_back(
      {gf::meshes::frustum(2.6f, 0.1f, 5, 4), placed({0, 15.5f, -6.5f}, 45), {0.55f, 0.5f, 0.55f, 1}});
  // The window below is a child of the chapel and turns with it. Its x of -4.55 is in the chapel's
  // frame, just outside the wall at -4.5.
  gf::GameObject& c = prop(world, root, "Chapel", {14, 3.5f, 32}, gf::meshes::compound(parts), wall, -25);
  // Candle light in its windows.
  gf::GameObject& window =
      prop(world, c, "Window", {-4.55f, 3.2f, 0}, gf::meshes::box({0.1f, 2.2f, 1.2f}), {1, 0.7f, 0.3f, 1});
  auto* glow = window.getComponent<gf::MeshRenderer>()->material.get();
  glow->unlit = true;
  glow->emissive = {1, 0.6f, 0.2f, 1};
  auto* light = window.addComponent<gf::Light>();
  light->lightType = gf::LightType::Point;
  light->color = {1, 0.6f, 0.3f, 1};
  light->intensity = 2.5f;
  light->range = 9;
}

// `at` is the foot of the post, which is raised by half its height of 2.6. The flame is placed
// from the post's middle, so it ends up 1.3 + 1.45 = 2.75 above the foot.
void lantern(gf::World& world, gf::GameObject& root, const std::string& name, glm::vec3 at) {
  gf::GameObject& post = prop(world, root, name, at + glm::vec3(0, 1.3f, 0),
                              gf::meshes::box({0.14f, 2.6f, 0.14f}), {0.08f, 0.08f, 0.09f, 1});
  gf::GameObject& flame =
      prop(world, post, "Flame", {0, 1.45f, 0}, gf::meshes::sphere(0.22f, 10, 6), {1, 0.75f, 0.35f, 1});
  auto* material = flame.getComponent<gf::MeshRenderer>()->material.get();
  material->unlit = true;
  material->emissive = {1, 0.65f, 0.25f, 1};
  // Keeps the flame out of the shadows that the moonlight throws.
  flame.getComponent<gf::MeshRenderer>()->castShadows = false;
  auto* light = flame.addComponent<gf::Light>();
  light->lightType = gf::LightType::Point;
  light->color = {1, 0.62f, 0.3f, 1};
  light->intensity = 3;
  light->range = 11;
}

void sky(gf::World& world, gf::GameObject& root) {
  gf::GameObject& moon = prop(world, root, "Moon", {-15.5f, 12.5f, 19}, gf::meshes::sphere(1.1f, 24, 16),
                              {0.95f, 0.9f, 0.78f, 1});
  auto* material = moon.getComponent<gf::MeshRenderer>()->material.get();
  material->unlit = true;
  material->emissive = {0.6f, 0.55f, 0.45f, 1};
  material->shading = gf::Shading::Smooth;
  moon.getComponent<gf::MeshRenderer>()->castShadows = false;

  // The moon mesh lights nothing itself. This separate light is directional, so its angles matter
  // and its position does not.
  gf::GameObject& light = world.createObject("Moonlight", &root);
  light.transform().setEulerAngles({28, 150, 0});
  auto* moonlight = light.addComponent<gf::Light>();
  moonlight->lightType = gf::LightType::Directional;
  moonlight->color = {0.62f, 0.66f, 0.95f, 1};
  moonlight->intensity = 0.55f;
  moonlight->shadows = true;

  gf::GameObject& sunset = world.createObject("AfterGlow", &root);
  // The yaw is 180 degrees from the moonlight's, so this weaker warm light reaches the sides the
  // moon leaves dark.
  sunset.transform().setEulerAngles({8, -30, 0});
  auto* glow = sunset.addComponent<gf::Light>();
  glow->lightType = gf::LightType::Directional;
  glow->color = {0.95f, 0.45f, 0.3f, 1};
  glow->intensity = 0.35f;
}

}  // namespace

void buildBackdrop(gf::World& world) {
  // Without the render settings service the scene is still built, just without this ambient light
  // and fog.
  if (auto* settings = world.service<gf::RenderSettings>()) {
    settings->ambientIntensity = 0.55f;
    settings->reflectionIntensity = 0.4f;
    settings->ambientSkyColor = {0.38f, 0.3f, 0.5f, 1};
    settings->ambientGroundColor = {0.16f, 0.12f, 0.12f, 1};
    settings->fog = true;
    settings->fogColor = {0.26f, 0.17f, 0.24f, 1};
    settings->fogDensity = 0.022f;
  }
  gf::GameObject& root = world.createObject("Backdrop");
  Scatter random(7);
  ground(world, root);
  gravestones(world, root, random);
  chapel(world, root);
  deadTree(world, root, "TreeLeft", {-17, 0, 16}, 1.3f);
  deadTree(world, root, "TreeRight", {22, 0, 12}, 1.0f);
  deadTree(world, root, "TreeBack", {-4, 2, 40}, 1.6f);
  lantern(world, root, "LanternLeft", {-6, 0, 4});
  lantern(world, root, "LanternRight", {9, 0, 9});
  sky(world, root);

  gf::GameObject& cam = world.createObject("MainCamera");
  cam.transform().setPosition({0, 4.2f, -9});
  // The position has to be set first, since the direction to the target is taken from where the
  // camera stands.
  cam.transform().lookAt({1, 3.5f, 20});
  auto* camera = cam.addComponent<gf::Camera>();
  camera->isMain = true;
  camera->fieldOfView = 55;
  camera->clearColor = {0.3f, 0.18f, 0.26f, 1};
}

}  // namespace gf::content::home
