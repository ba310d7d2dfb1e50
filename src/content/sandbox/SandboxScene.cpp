/*
 * Builds a small outdoor scene entirely in code: hilly ground, props, a burning brazier, circling
 * figures, a camera carrying a gun model and an optional control panel. The terrain mesh and the
 * props standing on it both take their heights from sandboxGroundHeight, so a change to that
 * function moves them together. buildSandbox creates the sun and the viewer first, then applies
 * the dusk mood to them and hands them to the panel. The panel's callbacks outlive the building
 * code, so they hold Ref handles and look the world up again when they run. Two scenes are
 * registered from the same builder and differ in their options.
 */
#include "content/sandbox/SandboxScene.h"

#include "content/sandbox/SandboxViewer.h"
#include "content/sandbox/SandboxWalker.h"
#include "game/enemies/EnemyAI.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/PrefabLibrary.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ModelDef.h"
#include "platform/render/ModelRenderer.h"
#include "platform/render/ParticleLook.h"
#include "platform/render/RenderSettings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include <cmath>
#include <map>

namespace gf::content {
namespace {

constexpr float kHalfExtent = 60;  // the terrain spans -60..60 on X and Z
const Color kAccent{0.95f, 0.55f, 0.16f, 1};

// Dusk: a low orange sun under a violet sky, and a night variant the panel
// switches to.
struct Mood {
  // These three are intensities, not colours: at night the sun keeps its direction and tint and
  // drops from 0.9 to 0.12.
  float ambient, reflection, sun;
  Color fog;
  float fogDensity;
};
const Mood kDusk{0.85f, 1.f, 0.9f, {0.22f, 0.19f, 0.28f, 1}, 0.022f};
const Mood kNight{0.35f, 0.4f, 0.12f, {0.05f, 0.06f, 0.10f, 1}, 0.035f};

// Sun and camera may be null and the settings service may be absent; whatever is there gets
// updated. The panel relies on this when its Ref handles have gone empty.
void applyMood(World& world, const Mood& m, Light* sun, Camera* camera) {
  if (auto* rs = world.service<RenderSettings>()) {
    rs->ambientIntensity = m.ambient;
    rs->reflectionIntensity = m.reflection;
    rs->fogColor = m.fog;
    rs->fogDensity = m.fogDensity;
    // The two ambient tints are the same for both moods; what changes between them is the ambient
    // intensity.
    rs->ambientSkyColor = {0.36f, 0.38f, 0.56f, 1};
    rs->ambientGroundColor = {0.17f, 0.13f, 0.12f, 1};
  }
  if (sun) sun->intensity = m.sun;
  // The background takes the fog colour, so ground fading into the distance merges with the sky
  // instead of ending in a visible edge.
  if (camera) camera->clearColor = m.fog;
}

// Blends by height first, then lays rock over the result by slope, so a steep face turns to rock
// at any height.
Color groundColor(float height, float slope) {
  const Color moss{0.16f, 0.21f, 0.12f, 1}, dry{0.31f, 0.27f, 0.19f, 1}, rock{0.27f, 0.26f, 0.27f, 1};
  // Moss at height -0.5 and below, dry grass at 3 and above; a height of 1.25 gives 1.75 / 3.5 =
  // 0.5, an even mix.
  const float h = std::clamp((height + 0.5f) / 3.5f, 0.f, 1.f);
  Color c{moss.r + (dry.r - moss.r) * h, moss.g + (dry.g - moss.g) * h, moss.b + (dry.b - moss.b) * h, 1};
  // A slope of 0.25 or more is already pure rock, and 0.125 is half rock.
  const float s = std::clamp(slope * 4, 0.f, 1.f);
  return {c.r + (rock.r - c.r) * s, c.g + (rock.g - c.g) * s, c.b + (rock.b - c.b) * s, 1};
}

// The position is local to the parent, or a world position when there is none. Mesh and material
// are shared pointers, so callers can pass one mesh to many objects.
GameObject& meshObject(World& world, const std::string& name, std::shared_ptr<Mesh> mesh,
                       std::shared_ptr<Material> material, glm::vec3 position, GameObject* parent = nullptr) {
  GameObject& g = world.createObject(name, parent);
  g.transform().localPosition = position;
  auto* r = g.addComponent<MeshRenderer>();
  r->mesh = std::move(mesh);
  r->material = std::move(material);
  return g;
}

void buildTerrain(World& world) {
  meshes::HeightField field;
  field.cellSize = 2;
  // The extra one is for the closing edge: 120 units in cells of 2 make 60 cells, which need 61
  // height samples a side.
  field.columns = field.rows = static_cast<int>(2 * kHalfExtent / field.cellSize) + 1;
  field.heights.resize(static_cast<size_t>(field.columns) * field.rows);
  // Heights are stored row by row along Z. Column 0 samples x = -60, column 30 samples x = 0 and
  // column 60 samples x = 60.
  for (int z = 0; z < field.rows; ++z)
    for (int x = 0; x < field.columns; ++x)
      field.heights[static_cast<size_t>(z) * field.columns + x] =
          sandboxGroundHeight(x * field.cellSize - kHalfExtent, z * field.cellSize - kHalfExtent);
  auto mesh = meshes::terrain(field, groundColor);
  // The object is shifted by the same half extent that the sampling subtracts; without it the mesh
  // would not line up with the heights used to place the props.
  auto& g = meshObject(world, "Terrain", mesh, std::make_shared<Material>("ground"),
                       {-kHalfExtent, 0, -kHalfExtent});
  g.getComponent<MeshRenderer>()->castShadows = false;
}

void buildProps(World& world) {
  auto bark = std::make_shared<Material>("bark", Color{0.22f, 0.17f, 0.14f, 1});
  auto stone = std::make_shared<Material>("stone", Color{0.42f, 0.42f, 0.46f, 1});
  auto iron = std::make_shared<Material>("iron", Color{0.12f, 0.12f, 0.14f, 1});
  auto crateWood = std::make_shared<Material>("crate", Color{0.45f, 0.31f, 0.18f, 1});
  auto lampGlass = std::make_shared<Material>("lamp", Color{0.9f, 0.95f, 1, 1});
  lampGlass->emissive = {0.7f, 0.85f, 1.f, 1};
  // Unlit keeps the bulbs at full brightness whatever the mood, as a light source should look.
  lampGlass->unlit = true;

  // Dead trees: a leaning trunk with two bare branches.
  auto tree = meshes::compound({
      {meshes::frustum(0.22f, 0.1f, 4.f, 6), glm::translate(glm::mat4(1), {0, 2, 0}), {1, 1, 1, 1}},
      {meshes::frustum(0.08f, 0.02f, 1.8f, 5),
       glm::rotate(glm::translate(glm::mat4(1), {0.3f, 2.8f, 0}), -0.9f, glm::vec3(0, 0, 1)),
       {1, 1, 1, 1}},
      {meshes::frustum(0.07f, 0.02f, 1.4f, 5),
       glm::rotate(glm::translate(glm::mat4(1), {-0.25f, 3.3f, 0.1f}), 0.8f, glm::vec3(0.2f, 0, 1)),
       {1, 1, 1, 1}},
  });
  // These pairs are X and Z, so the y member of the vector is passed as the Z coordinate below.
  const glm::vec2 trees[] = {{-14, 8}, {-18, -6}, {16, 12}, {21, -9}, {-6, 22}, {9, -20}, {-25, 18}, {27, 4}};
  int i = 0;
  for (glm::vec2 t : trees) {
    auto& g =
        meshObject(world, "Tree" + std::to_string(i), tree, bark, {t.x, sandboxGroundHeight(t.x, t.y), t.y});
    // One mesh serves all the trees, so the tilt and turn vary by index to hide the repetition:
    // the tilt cycles through -4, 0 and 4 degrees, and tree 2 is turned by 94.
    g.transform().setEulerAngles({4.f * static_cast<float>(i % 3) - 4, 47.f * static_cast<float>(i), 0});
    ++i;
  }
  // A row of gravestones.
  auto grave = meshes::compound(
      {{meshes::box({0.6f, 0.9f, 0.16f}), glm::translate(glm::mat4(1), {0, 0.45f, 0})},
       {meshes::cylinder(0.3f, 0.16f, 8),
        glm::rotate(glm::translate(glm::mat4(1), {0, 0.9f, 0}), glm::half_pi<float>(), glm::vec3(1, 0, 0))}});
  for (int k = 0; k < 7; ++k) {
    const float x = -9.f + 3.f * static_cast<float>(k), z = 13;
    // Sunk by 0.05 so that a leaning stone does not show a gap under its raised edge.
    auto& g = meshObject(world, "Grave" + std::to_string(k), grave, stone,
                         {x, sandboxGroundHeight(x, z) - 0.05f, z});
    // The remainders give an uneven lean that is the same on each run: pitch stays within -4 to 4
    // degrees and roll within -3 to 3. Stone 1, for example, gets 3 and 2.
    g.transform().setEulerAngles(
        {static_cast<float>((k * 7) % 9) - 4, 180, static_cast<float>((k * 5) % 7) - 3});
  }
  // Crates under a spotlight.
  auto crate = meshes::box({1, 1, 1});
  for (int k = 0; k < 3; ++k) {
    // Crates 0 and 1 stand side by side at x = -12 and -10.9. Crate 2 goes to -11.5, across the
    // gap between them, and one unit higher.
    const glm::vec3 p{-12.f + (k == 2 ? 0.5f : static_cast<float>(k) * 1.1f), 0, -10};
    // The box is centred on its origin, so half its height is added to rest it on the ground.
    auto& g = meshObject(world, "Crate" + std::to_string(k), crate, crateWood,
                         {p.x, sandboxGroundHeight(p.x, p.z) + 0.5f + (k == 2 ? 1.f : 0.f), p.z});
    g.transform().setEulerAngles({0, 12.f * static_cast<float>(k), 0});
  }
  GameObject& spot = world.createObject("CrateSpot");
  spot.transform().localPosition = {-11, sandboxGroundHeight(-11, -10) + 6, -14};
  // Aim after placing: the direction is worked out from the position the light has at this moment.
  spot.transform().lookAt({-11.5f, 0.8f, -10});
  auto* sl = spot.addComponent<Light>();
  sl->lightType = LightType::Spot;
  sl->color = {1, 0.95f, 0.85f, 1};
  sl->intensity = 2.5f;
  sl->range = 16;
  sl->spotAngle = 40;

  // Lamp posts with cold lights.
  auto post =
      meshes::compound({{meshes::cylinder(0.07f, 3.6f, 6), glm::translate(glm::mat4(1), {0, 1.8f, 0})},
                        {meshes::box({0.7f, 0.08f, 0.08f}), glm::translate(glm::mat4(1), {0.3f, 3.55f, 0})}});
  const glm::vec2 lamps[] = {{8, 6}, {-8, -4}, {4, -14}};
  // The loop count is written by hand and has to match the number of entries in lamps.
  for (int k = 0; k < 3; ++k) {
    const glm::vec2 l = lamps[k];
    const float y = sandboxGroundHeight(l.x, l.y);
    auto& g = meshObject(world, "LampPost" + std::to_string(k), post, iron, {l.x, y, l.y});
    // Bulb and light are children of the post, so their offsets are measured from its foot. The
    // arm reaches to x = 0.65, which puts the bulb at 0.6 just under its outer end.
    meshObject(world, "Bulb", meshes::sphere(0.14f, 8, 5), lampGlass, {0.6f, 3.4f, 0}, &g);
    GameObject& light = world.createObject("LampLight", &g);
    light.transform().localPosition = {0.6f, 3.3f, 0};
    auto* pl = light.addComponent<Light>();
    pl->color = {0.55f, 0.7f, 1, 1};
    pl->intensity = 1.6f;
    pl->range = 11;
  }
}

void buildBrazier(World& world) {
  auto iron = std::make_shared<Material>("brazier", Color{0.14f, 0.12f, 0.11f, 1});
  auto embers = std::make_shared<Material>("embers", Color{1, 0.45f, 0.1f, 1});
  embers->emissive = {1.2f, 0.45f, 0.08f, 1};
  // The brazier stands at the origin, the centre the rings of figures are laid out around.
  const float y = sandboxGroundHeight(0, 0);
  auto bowl = meshes::compound(
      {{meshes::frustum(0.15f, 0.15f, 0.7f, 6), glm::translate(glm::mat4(1), {0, 0.35f, 0})},
       {meshes::frustum(0.3f, 0.6f, 0.35f, 10), glm::translate(glm::mat4(1), {0, 0.85f, 0})}});
  auto& b = meshObject(world, "Brazier", bowl, iron, {0, y, 0});
  // The bowl's rim is at 0.85 + 0.175 = 1.025, and the disc spans 0.98 to 1.04, so the embers show
  // just above the rim.
  meshObject(world, "Embers", meshes::cylinder(0.5f, 0.06f, 10), embers, {0, 1.01f, 0}, &b);

  GameObject& light = world.createObject("FireLight", &b);
  light.transform().localPosition = {0, 1.6f, 0};
  auto* l = light.addComponent<Light>();
  l->color = {1, 0.55f, 0.22f, 1};
  l->intensity = 2.4f;
  l->range = 12;

  GameObject& fire = world.createObject("Fire", &b);
  fire.transform().localPosition = {0, 1.05f, 0};
  fire.transform().setEulerAngles({-90, 0, 0});  // emit upwards
  auto* ps = fire.addComponent<ParticleSystem>();
  ps->startColor = {1, 0.5f, 0.12f, 0.9f};
  ps->startSize = 0.45f;
  ps->startSpeed = 1.4f;
  ps->startLifetime = 0.9f;
  // With a lifetime of 0.9 seconds about 40 flames are alive at once, rising about 1.3 units;
  // raising either the rate or the lifetime raises the number drawn.
  ps->emissionRate = 45;
  ps->shapeAngle = 18;
  // A fixed seed makes the flames play out the same way on each run.
  ps->randomSeed = 7;
  fire.addComponent<ParticleLook>()->blend = ParticleBlend::Additive;

  GameObject& smoke = world.createObject("Smoke", &b);
  smoke.transform().localPosition = {0, 1.8f, 0};
  smoke.transform().setEulerAngles({-90, 0, 0});
  auto* sm = smoke.addComponent<ParticleSystem>();
  sm->startColor = {0.25f, 0.24f, 0.27f, 0.45f};
  sm->startSize = 1.1f;
  sm->startSpeed = 0.9f;
  // Few but long-lived: 6 a second for 4 seconds keeps about 24 puffs in the air.
  sm->startLifetime = 4;
  sm->emissionRate = 6;
  sm->shapeAngle = 12;
  sm->randomSeed = 11;
  smoke.addComponent<ParticleLook>()->fadeOut = 0.8f;
}

void buildFigures(World& world, int count) {
  auto zombie = ModelLibrary::get("zombie");
  if (!zombie) {
    Log::error("Sandbox: the zombie model is missing; no figures");
    return;
  }
  // Rings round the brazier, inner ones walking, outer ones running the other way.
  int placed = 0;
  // Rings are added outwards until count figures are placed. Ring 0 has radius 4 and holds 6, ring
  // 1 has 6.2 and holds 9, ring 2 has 8.4 and holds 13, so 20 figures fill two rings and put 5 in
  // the third. A count of zero or less places none.
  for (int ring = 0; placed < count; ++ring) {
    const float radius = 4.f + 2.2f * static_cast<float>(ring);
    const int perRing = std::max(3, static_cast<int>(radius * 1.6f));
    for (int k = 0; k < perRing && placed < count; ++k, ++placed) {
      GameObject& g = world.createObject("Figure" + std::to_string(placed));
      auto* w = g.addComponent<SandboxWalker>();
      w->radius = radius;
      // Ring 2 and each third ring after it run; the rest walk.
      const bool runs = ring % 3 == 2;
      // The sign sets the direction and flips from ring to ring: 1.1, -1.1, 3.2, -1.1 for the
      // first four, so neighbouring rings pass each other.
      w->speed = (runs ? 3.2f : 1.1f) * (ring % 2 == 0 ? 1.f : -1.f);
      // Degrees, spaced for a full ring even when the last one is only partly filled. The extra 17
      // per ring keeps figures of neighbouring rings from standing in one line.
      w->angle =
          360.f * static_cast<float>(k) / static_cast<float>(perRing) + 17.f * static_cast<float>(ring);
      auto* m = g.addComponent<ModelRenderer>();
      m->model = zombie;
      m->state = runs ? "Run" : "Walk";
      m->cycleSeconds = runs ? 0.7f : 1.3f;
      // Keep this after radius, speed and angle are set, as the first position depends on them.
      w->update();  // on its circle from the first frame
    }
  }
}

// The four enemy kinds and a wave zombie, side by side facing the viewer.
void buildEnemyLineup(World& world) {
  const char* kinds[] = {"Enemy_Ghoul", "Enemy_Brute", "Enemy_Runner", "Enemy_Burner"};
  // The line stands at z = -10 and the camera at z = -16, so a half turn about Y makes the models
  // look back towards it.
  const glm::quat facingViewer = glm::angleAxis(glm::pi<float>(), glm::vec3(0, 1, 0));
  float x = -3.6f;
  for (const char* kind : kinds) {
    const glm::vec3 at{x, sandboxGroundHeight(x, -10), -10};
    GameObject* enemy = PrefabLibrary::spawn(world, kind, at, facingViewer);
    if (!enemy) {
      Log::errorf("Sandbox: the enemy {} cannot be shown", kind);
    } else if (auto* brain = enemy->getComponent<game::EnemyAI>()) {
      // They stand to be looked at, their animations played by hand.
      world.destroy(brain);
    }
    // Advances even when a spawn failed, which leaves a gap and keeps the others in place. The
    // four kinds stand at -3.6, -1.8, 0 and 1.8, and the wave zombie ends the row at 3.6.
    x += 1.8f;
  }
  if (auto zombie = ModelLibrary::get("zombie")) {
    GameObject& g = world.createObject("WaveZombie");
    g.transform().localPosition = {x, sandboxGroundHeight(x, -10), -10};
    g.transform().setRotation(facingViewer);
    auto* m = g.addComponent<ModelRenderer>();
    m->model = zombie;
    m->state = "Idle";
  }
}

// Anchor and pivot are both the parent's top left corner, so x runs right and y must be negative
// to go down: {16, -44} is 16 in and 44 below the top.
Text& label(World& world, GameObject& parent, const std::string& name, const std::string& text, int size,
            glm::vec2 position, glm::vec2 extent, FontStyle style = FontStyle::Normal) {
  GameObject& g = world.createObject(name, &parent);
  auto* rt = g.addComponent<RectTransform>();
  rt->anchorMin = rt->anchorMax = {0, 1};
  rt->pivot = {0, 1};
  rt->anchoredPosition = position;
  rt->sizeDelta = extent;
  auto* t = g.addComponent<Text>();
  t->text = text;
  t->fontSize = size;
  t->fontStyle = style;
  t->alignment = TextAnchor::MiddleLeft;
  t->color = {0.92f, 0.92f, 0.95f, 1};
  return *t;
}

// Placed from the top left corner like label. The width is fixed at 125, so the panel's two
// buttons at x = 16 and 157 leave 16 units between them.
Button& button(World& world, GameObject& parent, const std::string& name, const std::string& caption,
               glm::vec2 position, const std::shared_ptr<Sprite>& sprite) {
  GameObject& g = world.createObject(name, &parent);
  auto* rt = g.addComponent<RectTransform>();
  rt->anchorMin = rt->anchorMax = {0, 1};
  rt->pivot = {0, 1};
  rt->anchoredPosition = position;
  rt->sizeDelta = {125, 40};
  auto* img = g.addComponent<Image>();
  img->sprite = sprite;
  img->color = kAccent;
  auto* b = g.addComponent<Button>();
  // buildPanel looks this child up by the name "Text" to change the caption, so the two names have
  // to stay the same.
  GameObject& captionObj = world.createObject("Text", &g);
  captionObj.addComponent<RectTransform>()->stretchToParent();
  auto* t = captionObj.addComponent<Text>();
  t->text = caption;
  t->fontSize = 17;
  t->fontStyle = FontStyle::Bold;
  t->color = {0.08f, 0.08f, 0.1f, 1};
  return *b;
}

void buildPanel(World& world, SandboxViewer& viewer, Light& sun, Camera& camera) {
  GameObject& root = world.createObject("UI");
  root.addComponent<RectTransform>();
  root.addComponent<Canvas>();
  auto* scaler = root.addComponent<CanvasScaler>();
  scaler->referenceResolution = {1280, 720};
  // Halfway between matching width and matching height, so neither axis alone decides the scale
  // when the window is not 16:9.
  scaler->matchWidthOrHeight = 0.5f;

  auto rounded = Sprite::make("panel");
  rounded->cornerRadius = 14;
  auto pill = Sprite::make("button");
  pill->cornerRadius = 10;

  GameObject& panel = world.createObject("Panel", &root);
  auto* prt = panel.addComponent<RectTransform>();
  prt->anchorMin = prt->anchorMax = {0, 1};
  prt->pivot = {0, 1};
  prt->anchoredPosition = {20, -20};
  prt->sizeDelta = {300, 200};
  auto* bg = panel.addComponent<Image>();
  bg->sprite = rounded;
  bg->color = {0.07f, 0.08f, 0.11f, 0.86f};

  label(world, panel, "Title", "Gravefire sandbox", 22, {16, -10}, {270, 32}, FontStyle::Bold);
  // The starting text has to agree with the model buildSandbox gives the arms, since the label is
  // not rewritten until the first click.
  Text& gunLabel = label(world, panel, "GunLabel", "Gun: Glock", 17, {16, -44}, {270, 26});
  Text& moodLabel = label(world, panel, "MoodLabel", "Light: dusk", 17, {16, -68}, {270, 26});

  // Handles instead of plain pointers, because a listener may be called after its target has been
  // destroyed; each one is tested before use.
  Ref<Text> gunRef(gunLabel), moodRef(moodLabel);
  Ref<SandboxViewer> viewerRef(viewer);
  Button& next = button(world, panel, "NextGun", "Next gun", {16, -102}, pill);
  next.addListener([gunRef, viewerRef] {
    auto* v = viewerRef.get();
    if (!v) return;
    // Switch first, then read the name, so that the label shows the new gun.
    v->nextGun();
    // Built once, on the first click. A gun added to the viewer needs an entry here too, because
    // at() throws for a key it does not find.
    static const std::map<std::string, std::string> names = {
        {"fp_glock", "Glock"}, {"fp_mp5k", "MP5K"}, {"fp_akm", "AKM"}, {"fp_m870", "M870"}};
    if (auto* t = gunRef.get()) t->text = "Gun: " + names.at(v->gunName());
  });
  Ref<Light> sunRef(sun);
  Ref<Camera> camRef(camera);
  // On the heap so that the state lasts from click to click and is shared by any copies made of
  // the listener.
  auto night = std::make_shared<bool>(false);
  Button& mood = button(world, panel, "DayNight", "Night", {157, -102}, pill);
  Ref<Text> moodCaption(mood.gameObject().child("Text")->getComponent<Text>());
  mood.addListener([night, moodRef, moodCaption, sunRef, camRef] {
    *night = !*night;
    // This also writes the mood's own fog density over the value last chosen with the slider.
    applyMood(gf::world(), *night ? kNight : kDusk, sunRef.get(), camRef.get());
    // The label names the light now in force and the button the one it would switch to: after the
    // first click they read "Light: night" and "Dusk".
    if (auto* t = moodRef.get()) t->text = *night ? "Light: night" : "Light: dusk";
    if (auto* t = moodCaption.get()) t->text = *night ? "Dusk" : "Night";
  });

  label(world, panel, "FogLabel", "Fog", 15, {16, -152}, {50, 30});
  GameObject& fog = world.createObject("FogSlider", &panel);
  auto* frt = fog.addComponent<RectTransform>();
  frt->anchorMin = frt->anchorMax = {0, 1};
  frt->pivot = {0, 1};
  frt->anchoredPosition = {70, -155};
  frt->sizeDelta = {200, 24};
  auto* slider = fog.addComponent<Slider>();
  slider->minValue = 0;
  slider->maxValue = 0.06f;
  // Set after the range, which contains it, and before the listener is attached, so this first
  // value does not go through the callback. It matches the dusk mood the scene starts in.
  slider->setValue(kDusk.fogDensity);
  slider->addListener([](float v) {
    if (auto* rs = gf::world().service<RenderSettings>()) rs->fogDensity = v;
  });

  // A reload ring in the corner: a radial fill the viewer's shots refill.
  GameObject& ring = world.createObject("Ring", &root);
  // Anchored and pivoted at the bottom right, so the offset keeps the ring 30 units from both
  // edges.
  auto* rrt = ring.addComponent<RectTransform>();
  rrt->anchorMin = rrt->anchorMax = {1, 0};
  rrt->pivot = {1, 0};
  rrt->anchoredPosition = {-30, 30};
  rrt->sizeDelta = {70, 70};
  auto* ri = ring.addComponent<Image>();
  auto round = Sprite::make("ring");
  // Half the side of 70, which rounds the square into a full circle.
  round->cornerRadius = 35;
  ri->sprite = round;
  ri->color = {kAccent.r, kAccent.g, kAccent.b, 0.85f};
  ri->imageType = ImageType::Filled;
  ri->fillMethod = FillMethod::Radial360;
  // Draws seven tenths of the turn, 252 degrees.
  ri->setFillAmount(0.7f);

  // A crosshair.
  GameObject& cross = world.createObject("Crosshair", &root);
  auto* crt = cross.addComponent<RectTransform>();
  crt->sizeDelta = {6, 6};
  auto* ci = cross.addComponent<Image>();
  auto dot = Sprite::make("dot");
  dot->cornerRadius = 3;
  ci->sprite = dot;
  ci->color = {1, 1, 1, 0.8f};
  // Keeps the dot from catching clicks meant for something beneath it.
  ci->raycastTarget = false;
}

}  // namespace

// Depends on x and z alone, so separate calls for the same spot agree, and a prop can be placed
// without asking the mesh.
float sandboxGroundHeight(float x, float z) {
  // Rolling hills that flatten towards the middle, where the figures walk.
  const float d = std::sqrt(x * x + z * z);
  // 0 up to 14 units from the centre, 1 from 34 outwards; at 24 units the hills have half their
  // height.
  const float flat = std::clamp((d - 14.f) / 20.f, 0.f, 1.f);
  // The amplitudes add up to 2.75, so this sum stays within -2.75 to 2.75.
  const float hills = 1.6f * std::sin(x * 0.11f) * std::cos(z * 0.09f) +
                      0.8f * std::sin(x * 0.23f + z * 0.17f) + 0.35f * std::sin(x * 0.5f - z * 0.41f);
  // The first term is a ripple of at most 0.15 that remains in the middle. Adding 1.2 lifts the
  // hills, so the outer ground lies mostly above the centre, between about -2.3 and 5.7.
  return 0.15f * std::sin(x * 0.3f) * std::cos(z * 0.27f) + flat * (hills + 1.2f) * 1.4f;
}

// The sun and the viewer have to exist before applyMood and buildPanel at the end, which take them
// as arguments.
void buildSandbox(World& world, const SandboxOptions& options) {
  GameObject& sunObj = world.createObject("Sun");
  sunObj.transform().setEulerAngles({22, -60, 0});
  auto* sun = sunObj.addComponent<Light>();
  sun->lightType = LightType::Directional;
  sun->color = {1, 0.58f, 0.34f, 1};
  sun->shadows = true;

  buildTerrain(world);
  buildProps(world);
  buildBrazier(world);
  buildFigures(world, options.figures);
  if (options.enemyLineup) buildEnemyLineup(world);

  GameObject& viewerObj = world.createObject("Viewer");
  viewerObj.tag = "MainCamera";
  // Eye height is added to the ground under the camera, so it stays 1.7 above the surface if the
  // terrain changes.
  viewerObj.transform().localPosition = {0, sandboxGroundHeight(0, -16) + 1.7f, -16};
  auto* camera = viewerObj.addComponent<Camera>();
  camera->isMain = true;
  camera->fieldOfView = 62;
  camera->farClip = 250;
  auto* viewer = viewerObj.addComponent<SandboxViewer>();
  viewer->pitch = 6;

  // Arms and flash are children of the viewer, so they move and turn with the camera.
  GameObject& arms = world.createObject("Arms", &viewerObj);
  auto* armsModel = arms.addComponent<ModelRenderer>();
  armsModel->model = ModelLibrary::get("fp_glock");
  // Without this the arms, which have no body, would throw a shadow of their own on the scene.
  armsModel->castShadows = false;
  armsModel->cycleSeconds = 2.5f;
  viewer->arms = armsModel;

  GameObject& flash = world.createObject("MuzzleFlash", &viewerObj);
  flash.transform().localPosition = {0.15f, -0.1f, 0.8f};
  auto* fl = flash.addComponent<Light>();
  fl->color = {1, 0.75f, 0.35f, 1};
  fl->intensity = 3;
  fl->range = 7;
  // Off at the start; the viewer is given the pointer and so can turn it on.
  fl->setEnabled(false);
  viewer->muzzleLight = fl;
  auto* sparks = flash.addComponent<ParticleSystem>();
  sparks->loop = false;
  sparks->playOnAwake = false;
  sparks->duration = 0.1f;
  // No steady stream: each play gives one burst of 12 sparks, and nothing shows before the first
  // play. At speed 6 for 0.25 seconds they fly about 1.5 units.
  sparks->emissionRate = 0;
  sparks->burstCount = 12;
  sparks->startSize = 0.025f;
  sparks->startSpeed = 6;
  sparks->startLifetime = 0.25f;
  sparks->startColor = {1, 0.8f, 0.4f, 1};
  sparks->shapeAngle = 20;
  sparks->randomSeed = 3;
  flash.addComponent<ParticleLook>()->blend = ParticleBlend::Additive;
  viewer->sparks = sparks;

  // The sun's intensity and the camera's background are set here, not where the two are created.
  applyMood(world, kDusk, sun, camera);
  if (options.ui) buildPanel(world, *viewer, *sun, *camera);
}

void registerSandboxScene(World& world) {
  world.registerScene("Sandbox", 10, [](World& w) { buildSandbox(w, SandboxOptions{}); });
  world.registerScene("EnemyLineup", 11, [](World& w) {
    // No circling figures and no panel, but the terrain, props and brazier are still built behind
    // the row of enemies.
    buildSandbox(w, SandboxOptions{.figures = 0, .ui = false, .enemyLineup = true});
  });
}

}  // namespace gf::content
