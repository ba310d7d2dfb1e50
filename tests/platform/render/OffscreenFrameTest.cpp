#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/input/InputService.h"
#include "platform/render/Camera.h"
#include "platform/render/FrameReadout.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ModelDef.h"
#include "platform/render/ModelRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Renderer.h"
#include "platform/render/ShadowStillness.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiService.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <vector>

namespace gf {
namespace {

constexpr int kWidth = 320, kHeight = 180;

struct Rgb {
  int r, g, b;
  int luma() const { return (r * 3 + g * 6 + b) / 10; }
};

// A world with a renderer drawing offscreen; tests skip when this machine
// cannot give a GL 3.3 context.
class OffscreenFrame : public testing::Test {
 protected:
  void SetUp() override {
    world.addService<RenderSettings>();
    world.addService<UiService>();
    RendererOptions o;
    o.offscreen = true;
    o.width = kWidth;
    o.height = kHeight;
    renderer = &world.addService<Renderer>(o);
    if (!renderer->ok()) GTEST_SKIP() << "no offscreen GL context here: " << renderer->error();
    GameObject& cam = world.createObject("Camera");
    cam.transform().localPosition = {0, 1, -5};
    camera = cam.addComponent<Camera>();
    camera->clearColor = {0, 0, 0, 1};
  }

  // One frame through the world (so services lay out the UI), then read back.
  void frame() {
    world.step(1.f / 60.f);
    int w = 0, h = 0;
    ASSERT_TRUE(renderer->readPixels(pixels, w, h));
    ASSERT_EQ(w, kWidth);
    ASSERT_EQ(h, kHeight);
  }
  // x from the left, y from the top.
  Rgb at(int x, int y) const {
    const size_t i = (static_cast<size_t>(y) * kWidth + x) * 4;
    return {pixels[i], pixels[i + 1], pixels[i + 2]};
  }
  MeshRenderer& addBox(glm::vec3 at, std::shared_ptr<Material> material) {
    GameObject& g = world.createObject("Box");
    g.transform().localPosition = at;
    auto* r = g.addComponent<MeshRenderer>();
    r->mesh = meshes::box({1.5f, 1.5f, 1.5f});
    r->material = std::move(material);
    return *r;
  }

  World world;
  Renderer* renderer = nullptr;
  Camera* camera = nullptr;
  std::vector<unsigned char> pixels;
};

TEST_F(OffscreenFrame, LitSceneWithFiguresAndUiIsNotBlank) {
  GameObject& sun = world.createObject("Sun");
  sun.transform().setEulerAngles({40, 30, 0});
  auto* l = sun.addComponent<Light>();
  l->lightType = LightType::Directional;
  l->shadows = true;
  GameObject& ground = world.createObject("Ground");
  ground.addComponent<MeshRenderer>()->mesh = meshes::plane({30, 30}, 4, {0.3f, 0.35f, 0.2f, 1});
  addBox({0, 0.75f, 0}, std::make_shared<Material>("box", Color{0.8f, 0.3f, 0.2f, 1}));
  GameObject& figure = world.createObject("Figure");
  figure.transform().localPosition = {2, 0, 1};
  auto* model = figure.addComponent<ModelRenderer>();
  model->model = ModelLibrary::get("zombie");
  model->state = "Walk";
  GameObject& canvas = world.createObject("UI");
  canvas.addComponent<RectTransform>();
  canvas.addComponent<Canvas>();
  GameObject& label = world.createObject("Label", &canvas);
  label.addComponent<RectTransform>()->sizeDelta = {300, 60};
  label.addComponent<Text>()->text = "Gravefire";

  frame();
  std::set<int> colours;
  int darkest = 255, brightest = 0;
  for (int y = 0; y < kHeight; y += 3)
    for (int x = 0; x < kWidth; x += 3) {
      const Rgb c = at(x, y);
      colours.insert((c.r << 16) | (c.g << 8) | c.b);
      darkest = std::min(darkest, c.luma());
      brightest = std::max(brightest, c.luma());
    }
  EXPECT_GT(colours.size(), 50u);
  EXPECT_GT(brightest - darkest, 60);
  const RenderStats& s = renderer->stats();
  EXPECT_GT(s.instances, 10);  // the box, the ground and the figure's parts
  EXPECT_GT(s.uiQuads, 5);     // the label's glyphs
}

// A sunlit box on the ground, seen from above and to the side, so part of
// the frame is the box's shadow, cast towards the camera.
void sunlitBox(World& world, Camera& camera) {
  GameObject& sun = world.createObject("Sun");
  sun.transform().setEulerAngles({45, 200, 0});
  auto* l = sun.addComponent<Light>();
  l->lightType = LightType::Directional;
  l->shadows = true;
  world.createObject("Ground").addComponent<MeshRenderer>()->mesh =
      meshes::plane({30, 30}, 4, {0.5f, 0.5f, 0.5f, 1});
  GameObject& box = world.createObject("Box");
  box.transform().localPosition = {0, 1, 0};
  auto* r = box.addComponent<MeshRenderer>();
  r->mesh = meshes::box({2, 2, 2});
  r->material = std::make_shared<Material>("red", Color{0.8f, 0.2f, 0.2f, 1});
  camera.transform().localPosition = {0, 6, -7};
  camera.transform().setEulerAngles({40, 0, 0});
}

TEST_F(OffscreenFrame, ALowerRenderScaleDrawsTheSceneInBlocksUnderASharpUi) {
  sunlitBox(world, *camera);
  auto* settings = world.service<RenderSettings>();
  settings->fog = false;
  // Pixels that differ from their right neighbour inside 2 × 2 blocks.
  const auto splitBlocks = [&] {
    int split = 0;
    for (int y = 0; y + 1 < kHeight; y += 2)
      for (int x = 0; x + 1 < kWidth; x += 2) {
        const Rgb a = at(x, y), b = at(x + 1, y), c = at(x, y + 1);
        split += a.r != b.r || a.g != b.g || a.b != b.b || a.r != c.r || a.g != c.g || a.b != c.b;
      }
    return split;
  };
  frame();
  EXPECT_EQ(renderer->stats().sceneWidth, kWidth);
  EXPECT_GT(splitBlocks(), 20) << "a full-size frame has edges inside blocks";
  settings->quality.renderScale = 0.5f;
  frame();
  EXPECT_EQ(renderer->stats().sceneWidth, kWidth / 2);
  EXPECT_EQ(renderer->stats().sceneHeight, kHeight / 2);
  EXPECT_EQ(splitBlocks(), 0);

  // The interface is still drawn at the screen's own size: a thin bar one
  // pixel high keeps its one row.
  GameObject& canvas = world.createObject("UI");
  canvas.addComponent<RectTransform>();
  canvas.addComponent<Canvas>();
  GameObject& bar = world.createObject("Bar", &canvas);
  auto* rect = bar.addComponent<RectTransform>();
  rect->sizeDelta = {kWidth, 1};
  rect->anchoredPosition = {0, 0.5f};
  bar.addComponent<Image>()->color = {0, 1, 0, 1};
  frame();
  int greenRows = 0;
  for (int y = 0; y < kHeight; ++y) greenRows += at(kWidth / 2, y).g > 200 && at(kWidth / 2, y).r < 60;
  EXPECT_EQ(greenRows, 1);
}

TEST_F(OffscreenFrame, ShadowsOffLightTheGroundTheBoxShaded) {
  sunlitBox(world, *camera);
  auto* settings = world.service<RenderSettings>();
  settings->fog = false;
  settings->ambientIntensity = 0.3f;
  // Ground in the box's shadow: grey and dark (the box is red).
  const auto shadedGround = [&] {
    int n = 0;
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) {
        const Rgb c = at(x, y);
        n += c.luma() < 70 && std::abs(c.r - c.g) < 12;
      }
    return n;
  };
  frame();
  const int shadowed = shadedGround();
  EXPECT_EQ(renderer->stats().shadowMapSize, 1024);
  settings->quality.shadowMapSize = 0;
  frame();
  EXPECT_EQ(renderer->stats().shadowMapSize, 0);
  const int unshadowed = shadedGround();
  EXPECT_GT(shadowed, unshadowed + 300) << "with shadows " << shadowed << ", without " << unshadowed;
  // And back, at another size.
  settings->quality.shadowMapSize = 512;
  frame();
  EXPECT_EQ(renderer->stats().shadowMapSize, 512);
  EXPECT_GT(shadedGround(), unshadowed + 300);
}

// The shadow map keeps casters that hold still in a layer it draws only
// when they, the sun or the view's place change; these check that what it
// shows is always what drawing every caster afresh would show.
class CachedShadows : public OffscreenFrame {
 protected:
  void SetUp() override {
    OffscreenFrame::SetUp();
    if (IsSkipped()) return;
    sunlitBox(world, *camera);
    box = world.find("Box");
    world.service<RenderSettings>()->fog = false;
    world.service<RenderSettings>()->ambientIntensity = 0.3f;
  }
  // Enough frames for everything standing to count as still.
  void settle() {
    for (uint32_t i = 0; i <= ShadowStillness::kSightingsToHold; ++i) frame();
  }
  // Dark grey ground pixels: the box's shadow (the box is red, the sky blue).
  std::vector<bool> shadowMask() const {
    std::vector<bool> mask;
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) {
        const Rgb c = at(x, y);
        mask.push_back(c.luma() < 45 && std::abs(c.r - c.g) < 12 && std::abs(c.b - c.r) < 12);
      }
    return mask;
  }
  // One frame, and whether it drew the still layer anew (reading the
  // pixels back draws the same frame once more).
  bool frameRedrawingStill() {
    world.step(1.f / 60.f);
    const bool redrawn = renderer->stats().stillShadowsRedrawn;
    int w = 0, h = 0;
    EXPECT_TRUE(renderer->readPixels(pixels, w, h));
    return redrawn;
  }
  static int differing(const std::vector<unsigned char>& a, const std::vector<unsigned char>& b) {
    int n = 0;
    for (size_t i = 0; i + 3 < a.size() && i + 3 < b.size(); i += 4)
      n += a[i] != b[i] || a[i + 1] != b[i + 1] || a[i + 2] != b[i + 2];
    return n;
  }
  GameObject* box = nullptr;
};

TEST_F(CachedShadows, AStillCasterThatMovesTakesItsShadowAlong) {
  settle();
  const std::vector<bool> before = shadowMask();
  const int shadowBefore = static_cast<int>(std::count(before.begin(), before.end(), true));
  ASSERT_GT(shadowBefore, 300) << "the box casts a shadow to begin with";
  // Held still so long, the box is in the cached layer: nothing to redraw.
  EXPECT_FALSE(frameRedrawingStill());
  const std::vector<unsigned char> cached = pixels;

  box->transform().localPosition = glm::vec3(3, 1, 0);
  EXPECT_TRUE(frameRedrawingStill()) << "the layer drops the box that moved";
  const std::vector<unsigned char> moved = pixels;
  const std::vector<bool> after = shadowMask();
  int stillShaded = 0;
  for (size_t i = 0; i < before.size(); ++i) stillShaded += before[i] && after[i];
  EXPECT_LT(stillShaded, shadowBefore / 4) << "the old shadow is gone";
  EXPECT_GT(std::count(after.begin(), after.end(), true), 300) << "and one is cast where the box is";
  EXPECT_GT(differing(cached, moved), 300);

  // Still again, the box goes back into the layer: the same frame as while
  // it was drawn on top of it.
  settle();
  EXPECT_EQ(differing(moved, pixels), 0);
}

TEST_F(CachedShadows, TheLayerSlidesWithTheViewAsIfDrawnAfresh) {
  settle();
  // The camera steps sideways and turns a little: within the layer's margin.
  camera->transform().localPosition = glm::vec3(1.3f, 6, -6.2f);
  camera->transform().setEulerAngles({40, 6, 0});
  EXPECT_FALSE(frameRedrawingStill());
  const std::vector<unsigned char> slid = pixels;
  // Another map size and back makes the layer draw anew from here.
  world.service<RenderSettings>()->quality.shadowMapSize = 512;
  frame();
  world.service<RenderSettings>()->quality.shadowMapSize = 1024;
  EXPECT_TRUE(frameRedrawingStill());
  EXPECT_EQ(differing(slid, pixels), 0);

  // Far off, the layer is drawn again for the new place.
  camera->transform().localPosition = glm::vec3(-30, 6, -7);
  EXPECT_TRUE(frameRedrawingStill());
}

TEST_F(OffscreenFrame, AmbientIntensityBrightensWhatNoLightReaches) {
  addBox({0, 1, 0}, std::make_shared<Material>("grey", Color{0.7f, 0.7f, 0.7f, 1}));
  auto* settings = world.service<RenderSettings>();
  settings->fog = false;
  settings->ambientIntensity = 0.1f;
  frame();
  const int dim = at(kWidth / 2, kHeight / 2).luma();
  settings->ambientIntensity = 1.5f;
  frame();
  const int bright = at(kWidth / 2, kHeight / 2).luma();
  EXPECT_GT(bright, dim + 40) << "dim " << dim << ", bright " << bright;
}

TEST_F(OffscreenFrame, SwitchingAPointLightOffDarkensItsSurroundings) {
  world.service<RenderSettings>()->ambientIntensity = 0.05f;
  addBox({0, 1, 0}, std::make_shared<Material>("white"));
  GameObject& lamp = world.createObject("Lamp");
  lamp.transform().localPosition = {0, 1, -2};
  auto* light = lamp.addComponent<Light>();
  light->range = 6;
  light->intensity = 2;
  frame();
  const int lit = at(kWidth / 2, kHeight / 2).luma();
  light->setEnabled(false);
  frame();
  EXPECT_GT(lit, at(kWidth / 2, kHeight / 2).luma() + 60);
}

TEST_F(OffscreenFrame, SeeThroughMaterialsShowWhatIsBehindThem) {
  auto red = std::make_shared<Material>("red", Color{1, 0, 0, 1});
  red->unlit = true;
  auto glass = std::make_shared<Material>("glass", Color{0, 0, 1, 0.5f});
  glass->unlit = true;
  world.service<RenderSettings>()->fog = false;
  addBox({0, 1, 3}, red);
  addBox({0, 1, 0}, glass);  // nearer, in front of the red one
  frame();
  const Rgb c = at(kWidth / 2, kHeight / 2);
  EXPECT_GT(c.r, 90);
  EXPECT_GT(c.b, 90);
}

TEST_F(OffscreenFrame, ShapesDrawnTogetherInDifferentColoursEachShowTheirOwn) {
  // One mesh in two materials alike but for their colour: one batch, and
  // each box its own colour to the pixel.
  world.service<RenderSettings>()->fog = false;
  const auto mesh = meshes::box({1.5f, 1.5f, 1.5f});
  const struct {
    float x;
    Color albedo;
    int screenX;
  } boxes[] = {{-1.5f, {0.8f, 0.1f, 0.2f, 1}, kWidth / 2 - 47},
               {1.5f, {0.1f, 0.6f, 0.3f, 1}, kWidth / 2 + 47}};
  for (const auto& b : boxes) {
    auto paint = std::make_shared<Material>("paint", b.albedo);
    paint->unlit = true;
    addBox({b.x, 1, 0}, paint).mesh = mesh;
  }
  frame();
  for (const auto& b : boxes) {
    const Rgb c = at(b.screenX, kHeight / 2);
    EXPECT_NEAR(c.r, b.albedo.r * 255, 1) << b.x;
    EXPECT_NEAR(c.g, b.albedo.g * 255, 1) << b.x;
    EXPECT_NEAR(c.b, b.albedo.b * 255, 1) << b.x;
  }
}

TEST_F(OffscreenFrame, TexturesAreUprightOnMeshes) {
  // Top half white, bottom half black, on a quad facing the camera.
  std::vector<uint8_t> px(4 * 4 * 4, 255);
  for (size_t i = 2 * 4 * 4; i < px.size(); i += 4) px[i] = px[i + 1] = px[i + 2] = 0;
  auto tex = std::make_shared<Texture>("halves", 4, 4, px);
  auto mat = std::make_shared<Material>("sign");
  mat->texture = tex;
  mat->unlit = true;
  world.service<RenderSettings>()->fog = false;
  GameObject& sign = world.createObject("Sign");
  sign.transform().localPosition = {0, 1, 0};
  sign.transform().setEulerAngles({-90, 0, 0});  // the plane's +Y turned towards the camera
  auto* r = sign.addComponent<MeshRenderer>();
  r->mesh = meshes::plane({3, 3});
  r->material = mat;
  frame();
  EXPECT_GT(at(kWidth / 2, kHeight / 2 - 25).luma(), 200);
  EXPECT_LT(at(kWidth / 2, kHeight / 2 + 25).luma(), 60);
}

TEST_F(OffscreenFrame, ALampLightsTheMiddleOfABigSlab) {
  // A 60 m slab has its vertices far outside the lamp's reach.
  world.service<RenderSettings>()->ambientIntensity = 0.05f;
  world.service<RenderSettings>()->fog = false;
  camera->transform().localPosition = {0, 6, -8};
  camera->transform().lookAt({0, 0, 0});
  GameObject& slab = world.createObject("Slab");
  slab.transform().localPosition = {0, -0.5f, 0};
  slab.addComponent<MeshRenderer>()->mesh = meshes::box({60, 1, 60});
  GameObject& lamp = world.createObject("Lamp");
  lamp.transform().localPosition = {0, 1, 0};
  auto* l = lamp.addComponent<Light>();
  l->range = 4;
  l->intensity = 2;
  frame();
  EXPECT_GT(at(kWidth / 2, kHeight / 2).luma(), 80);
  EXPECT_LT(at(kWidth / 2, kHeight - 3).luma(), 40);  // near the camera, out of reach
}

// Many lamps over one big slab: the slab is drawn a screen tile at a time
// with the lamps each tile can see, and every lamp still lights the ground
// under it, wherever on the screen it falls, while the ground between them
// stays dark.
TEST_F(OffscreenFrame, EveryLampOfManyLightsTheSlabUnderIt) {
  world.service<RenderSettings>()->ambientIntensity = 0.05f;
  world.service<RenderSettings>()->fog = false;
  camera->transform().localPosition = {0, 14, 0};
  camera->transform().setEulerAngles({90, 0, 0});
  GameObject& slab = world.createObject("Slab");
  slab.transform().localPosition = {0, -0.5f, 0};
  slab.addComponent<MeshRenderer>()->mesh = meshes::box({60, 1, 60});
  std::vector<glm::vec3> lamps;
  for (float x : {-9.f, -3.f, 3.f, 9.f})
    for (float z : {-4.f, 4.f}) lamps.push_back({x, 0.6f, z});
  for (const glm::vec3& at : lamps) {
    GameObject& lamp = world.createObject("Lamp");
    lamp.transform().localPosition = at;
    auto* l = lamp.addComponent<Light>();
    l->range = 1.8f;
    l->intensity = 2;
  }
  frame();
  const glm::mat4 vp = camera->projection(static_cast<float>(kWidth) / kHeight) * camera->view();
  for (const glm::vec3& lamp : lamps) {
    const glm::vec4 clip = vp * glm::vec4(lamp.x, 0, lamp.z, 1);
    const int x = static_cast<int>((clip.x / clip.w * 0.5f + 0.5f) * kWidth);
    const int y = static_cast<int>((0.5f - clip.y / clip.w * 0.5f) * kHeight);
    ASSERT_TRUE(x > 0 && x < kWidth && y > 0 && y < kHeight) << lamp.x << " " << lamp.z;
    EXPECT_GT(at(x, y).luma(), 60) << "the lamp at " << lamp.x << " " << lamp.z;
  }
  EXPECT_LT(at(kWidth / 2, kHeight / 2).luma(), 30) << "between the lamps";
  EXPECT_GT(renderer->stats().drawCalls, 8) << "the slab went tile by tile";
}

TEST_F(OffscreenFrame, UiIsDrawnOverTheScene) {
  addBox({0, 1, 0}, std::make_shared<Material>("white"));
  GameObject& canvas = world.createObject("UI");
  canvas.addComponent<RectTransform>();
  canvas.addComponent<Canvas>();
  GameObject& panel = world.createObject("Panel", &canvas);
  panel.addComponent<RectTransform>()->stretchToParent();
  auto* image = panel.addComponent<Image>();
  image->color = {0, 0, 1, 1};
  frame();
  const Rgb c = at(kWidth / 2, kHeight / 2);
  EXPECT_GT(c.b, 200);
  EXPECT_LT(c.r, 40);
  // Half a horizontal fill leaves the right side to the scene.
  image->imageType = ImageType::Filled;
  image->setFillAmount(0.5f);
  frame();
  EXPECT_GT(at(kWidth / 4, kHeight / 2).b, 200);
  EXPECT_LT(at(kWidth * 3 / 4, kHeight / 8).b, 200);
}

TEST_F(OffscreenFrame, OpenSurfacesShowTheirFrontAndHideTheirBack) {
  // A red ground plane under a camera looking down at it, then turned over.
  camera->transform().localPosition = {0, 9, -20};
  camera->transform().lookAt({0, 0, 0});
  world.service<RenderSettings>()->fog = false;
  GameObject& ground = world.createObject("Ground");
  auto* r = ground.addComponent<MeshRenderer>();
  r->mesh = meshes::plane({60, 60}, 2);
  r->material = std::make_shared<Material>("red", Color{1, 0, 0, 1});
  r->material->unlit = true;
  frame();
  Rgb c = at(kWidth / 2, kHeight * 3 / 4);
  EXPECT_GT(c.r, 200);
  EXPECT_LT(c.g, 60);
  ground.transform().setEulerAngles({180, 0, 0});
  frame();
  c = at(kWidth / 2, kHeight * 3 / 4);
  EXPECT_LT(c.r, 150) << "the plane's back face was drawn";
}

TEST_F(OffscreenFrame, RadialFillSweepsClockwiseFromTwelve) {
  GameObject& canvas = world.createObject("UI");
  canvas.addComponent<RectTransform>();
  canvas.addComponent<Canvas>();
  GameObject& ring = world.createObject("Ring", &canvas);
  ring.addComponent<RectTransform>()->sizeDelta = {160, 160};
  auto* image = ring.addComponent<Image>();
  image->color = {0, 1, 0, 1};
  image->imageType = ImageType::Filled;
  image->fillMethod = FillMethod::Radial360;
  image->setFillAmount(0.25f);
  frame();
  const int cx = kWidth / 2, cy = kHeight / 2;
  EXPECT_GT(at(cx + 30, cy - 30).g, 200);  // upper right: the first quarter
  EXPECT_LT(at(cx - 30, cy - 30).g, 100);  // upper left: the last quarter
  EXPECT_LT(at(cx + 30, cy + 30).g, 100);  // lower right: the second quarter
}

TEST_F(OffscreenFrame, ButtonsLookDimmerWhenNotInteractable) {
  GameObject& canvas = world.createObject("UI");
  canvas.addComponent<RectTransform>();
  canvas.addComponent<Canvas>();
  GameObject& g = world.createObject("Button", &canvas);
  g.addComponent<RectTransform>()->sizeDelta = {200, 80};
  g.addComponent<Image>()->color = {1, 1, 1, 1};
  auto* button = g.addComponent<Button>();
  frame();
  const int normal = at(kWidth / 2, kHeight / 2).luma();
  button->interactable = false;
  frame();
  EXPECT_LT(at(kWidth / 2, kHeight / 2).luma(), normal - 30);
}

TEST_F(OffscreenFrame, TextGrowsWithTheCanvasScaler) {
  // Rows holding a lit pixel of a white label, at scale factors 1 and 2.
  auto labelRows = [&](float factor) {
    GameObject& canvas = world.createObject("UI");
    canvas.addComponent<RectTransform>();
    canvas.addComponent<Canvas>();
    auto* scaler = canvas.addComponent<CanvasScaler>();
    scaler->uiScaleMode = ScaleMode::ConstantPixelSize;
    scaler->scaleFactor = factor;
    GameObject& label = world.createObject("Label", &canvas);
    label.addComponent<RectTransform>()->sizeDelta = {100, 40};
    label.addComponent<Text>()->text = "H";
    frame();
    world.destroy(&canvas);
    int rows = 0;
    for (int y = 0; y < kHeight; ++y) {
      bool lit = false;
      for (int x = 0; x < kWidth && !lit; ++x) lit = at(x, y).luma() > 128;
      rows += lit ? 1 : 0;
    }
    return rows;
  };
  const int single = labelRows(1);
  const int twice = labelRows(2);
  EXPECT_GT(single, 8);
  EXPECT_NEAR(twice, 2 * single, 3);
}

TEST_F(OffscreenFrame, EventsReachTheHandlersAndAQuitEndsTheLoop) {
  int events = 0;
  std::vector<bool> focus;
  renderer->setEventHandler([&](const void* e) {
    if (static_cast<const SDL_Event*>(e)->type == SDL_USEREVENT) ++events;
  });
  renderer->setFocusHandler([&](bool on) { focus.push_back(on); });
  SDL_Event user{};
  user.type = SDL_USEREVENT;
  SDL_PushEvent(&user);
  SDL_Event lost{};
  lost.type = SDL_WINDOWEVENT;
  lost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  SDL_PushEvent(&lost);
  lost.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
  SDL_PushEvent(&lost);
  world.step(1.f / 60.f);
  EXPECT_EQ(events, 1);
  EXPECT_EQ(focus, (std::vector<bool>{false, true}));
  EXPECT_FALSE(world.quitRequested());
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  world.step(1.f / 60.f);
  EXPECT_TRUE(world.quitRequested());
}

// The frame readout: its button shows light text in the top-left corner of
// an empty dusk sky, and hides it again.
TEST_F(OffscreenFrame, TheFrameStatsButtonShowsAndHidesTheReadout) {
  auto& input = world.addService<InputService>();
  auto brightestInCorner = [&] {
    int brightest = 0;
    for (int y = 0; y < 60; ++y)
      for (int x = 0; x < 160; ++x) brightest = std::max(brightest, at(x, y).luma());
    return brightest;
  };
  frame();
  const int sky = brightestInCorner();
  EXPECT_LT(sky, 100);
  input.press(FrameReadout::kButton);
  frame();
  EXPECT_GT(brightestInCorner(), 150);
  EXPECT_GT(renderer->stats().simulationMs, 0);
  frame();
  EXPECT_GT(brightestInCorner(), 150);
  input.press(FrameReadout::kButton);
  frame();
  EXPECT_EQ(brightestInCorner(), sky);
}

TEST_F(OffscreenFrame, WithoutACameraTheFrameIsDarkAndNothingFails) {
  world.destroy(&camera->gameObject());
  frame();
  EXPECT_LT(at(kWidth / 2, kHeight / 2).luma(), 30);
}

TEST_F(OffscreenFrame, ScreenshotWritesAPngAndReportsABadPath) {
  const auto dir = std::filesystem::temp_directory_path() / "gf_render_shot";
  std::filesystem::create_directories(dir);
  const auto file = dir / "frame.png";
  std::filesystem::remove(file);
  std::string why;
  ASSERT_TRUE(renderer->screenshot(file.string(), why)) << why;
  std::ifstream in(file, std::ios::binary);
  char sig[8] = {};
  in.read(sig, 8);
  EXPECT_EQ(std::string(sig + 1, 3), "PNG");
  EXPECT_FALSE(std::filesystem::exists(file.string() + ".part"));

  EXPECT_FALSE(renderer->screenshot((dir / "missing" / "x.png").string(), why));
  EXPECT_NE(why.find("no such directory"), std::string::npos) << why;
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace gf
