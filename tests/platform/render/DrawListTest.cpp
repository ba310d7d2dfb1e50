/*
 * Builds draw lists from small worlds and checks how objects are grouped into batches, which level
 * of detail is drawn, what casts shadows and which lights are kept. The fixture's helpers add
 * objects with a box or a light and hand back the component for the test to adjust.
 * DrawList::build then takes the world, the camera position, a limit on lights and, in two tests,
 * a view-projection matrix. A changed component or material shows in the list after the next
 * build, so tests build again after each change.
 */
#include "platform/render/DrawList.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ModelRenderer.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

namespace gf {
namespace {

class DrawListTest : public testing::Test {
 protected:
  // Boxes made here share the fixture's one mesh, so they fall into one batch unless the test
  // gives them different materials.
  MeshRenderer& box(glm::vec3 at) {
    GameObject& g = world.createObject("Box");
    g.transform().localPosition = at;
    auto* r = g.addComponent<MeshRenderer>();
    r->mesh = mesh;
    return *r;
  }
  Light& light(glm::vec3 at, float range) {
    GameObject& g = world.createObject("Light");
    g.transform().localPosition = at;
    auto* l = g.addComponent<Light>();
    l->range = range;
    return *l;
  }
  World world;
  std::shared_ptr<Mesh> mesh = meshes::box({1, 1, 1});
  DrawList list;
};

TEST_F(DrawListTest, OneBatchPerMeshAndMaterialWithEveryInstance) {
  for (int i = 0; i < 5; ++i) box({static_cast<float>(i), 0, 0});
  box({0, 0, 0}).material = std::make_shared<Material>("other", Color{1, 1, 1, 1}, Shading::Smooth);
  box({0, 0, 0}).setEnabled(false);
  list.build(world, {0, 0, 0}, 16);
  // Five boxes share mesh and material, the sixth has its own material and the disabled one is
  // left out: batches of 5 and 1, 6 instances in all.
  ASSERT_EQ(list.batches.size(), 2u);
  EXPECT_EQ(list.batches[0].instances.size(), 5u);
  EXPECT_EQ(list.batches[1].instances.size(), 1u);
  EXPECT_EQ(list.instanceCount, 6);
}

TEST_F(DrawListTest, AFigureDrawsItsMiddleAndFarMeshesItsMaterialOverridesAndItsScale) {
  auto model = std::make_shared<ModelDef>("figure");
  auto skin = std::make_shared<Material>("skin");
  auto farMesh = meshes::box({0.5f, 0.5f, 0.5f});
  auto middleMesh = meshes::box({0.8f, 0.8f, 0.8f});
  // The last two arguments are the far mesh and then the middle mesh. Both have the same type, so
  // swapping them would still compile.
  model->addPart({"body", -1, {}, mesh, skin, farMesh, middleMesh});
  model->middleBeyond = 4;
  model->farBeyond = 10;
  GameObject& g = world.createObject("Figure");
  auto* r = g.addComponent<ModelRenderer>();
  r->model = model;
  r->scale = {1, 2, 1};
  auto painted = std::make_shared<Material>("skin", Color{0.7f, 0.2f, 0.1f, 1});
  // The override is looked up by the name of the material a part wears, and the result tells
  // whether some part wears it.
  EXPECT_TRUE(r->overrideMaterial("skin", painted));
  EXPECT_FALSE(r->overrideMaterial("cloth", painted)) << "no part wears it";

  // Levels change strictly beyond their limits: with middleBeyond 4 and farBeyond 10, a distance
  // of 4 still draws the full mesh and 10 still the middle one, while 5 and 20 have moved on.
  const struct {
    float distance;
    const std::shared_ptr<Mesh>& drawn;
  } cases[] = {{3, mesh}, {4, mesh}, {5, middleMesh}, {10, middleMesh}, {20, farMesh}};
  for (const auto& c : cases) {
    list.build(world, {0, 0, c.distance}, 16);
    // One batch draws the figure; its shadow comes from the stand-in at
    // every distance, near ones drawing it into the shadow map only.
    const DrawBatch* drawn = nullptr;
    const DrawBatch* shadow = nullptr;
    for (const DrawBatch& b : list.batches) {
      // Shadow-only instances don't count as drawn, so a second batch with real instances means
      // the figure is drawn twice.
      if (!b.instances.empty()) {
        EXPECT_EQ(drawn, nullptr) << c.distance;
        drawn = &b;
      }
      if (b.castShadows && b.instances.size() + b.shadowOnly.size() == 1) shadow = &b;
    }
    ASSERT_NE(drawn, nullptr) << c.distance;
    EXPECT_EQ(drawn->mesh, c.drawn) << c.distance;
    // Drawn in the override's colour, whichever alike material leads the batch.
    EXPECT_TRUE(paintsAlike(*drawn->material, *painted));
    EXPECT_EQ(drawn->instances[0].albedo, glm::vec4(0.7f, 0.2f, 0.1f, 1)) << c.distance;
    // Column 1 of the matrix is where the Y axis ends up, so its length is the vertical scale: 2
    // for a scale of {1, 2, 1}.
    EXPECT_FLOAT_EQ(glm::length(glm::vec3(drawn->instances[0].model[1])), 2) << "drawn twice as tall";
    ASSERT_NE(shadow, nullptr) << c.distance;
    EXPECT_EQ(shadow->mesh, farMesh) << c.distance;
    // At distance 20 the far mesh is itself drawn, so its ordinary instance casts the shadow. At 3
    // it is not drawn, and the caster sits in shadowOnly instead.
    const DrawInstance& caster = shadow->instances.empty() ? shadow->shadowOnly[0] : shadow->instances[0];
    EXPECT_FLOAT_EQ(glm::length(glm::vec3(caster.model[1])), 2) << "its shadow as tall";
  }
}

TEST_F(DrawListTest, DifferentlyPaintedFiguresShareTheirShadowDraws) {
  auto model = std::make_shared<ModelDef>("figure");
  auto skin = std::make_shared<Material>("skin");
  model->addPart({"body", -1, {}, mesh, skin, meshes::box({0.5f, 0.5f, 0.5f}), nullptr});
  model->farBeyond = 10;
  for (float x : {0.f, 1.f}) {
    GameObject& g = world.createObject("Figure");
    g.transform().localPosition = {x, 0, 0};
    auto* r = g.addComponent<ModelRenderer>();
    r->model = model;
    r->overrideMaterial("skin", std::make_shared<Material>("skin", Color{x, 0.5f, 0.5f, 1}));
  }
  // At 5 the full mesh is drawn and the far mesh only casts; at 20 the far mesh does both. Either
  // way two figures with different paint must end in one drawn batch and one shadow batch holding
  // two casters.
  for (float distance : {5.f, 20.f}) {
    list.build(world, {0, 0, distance}, 16);
    size_t drawn = 0, shadowBatches = 0, casters = 0;
    for (const DrawBatch& b : list.batches) {
      drawn += b.instances.empty() ? 0 : 1;
      if (!b.castShadows) continue;
      ++shadowBatches;
      casters += b.instances.size() + b.shadowOnly.size();
    }
    EXPECT_EQ(drawn, 1u) << "the paints drawn together, at " << distance;
    EXPECT_EQ(shadowBatches, 1u) << distance;
    EXPECT_EQ(casters, 2u) << distance;
  }
}

TEST_F(DrawListTest, MaterialsAlikeButForTheirColourShareABatchAndKeepTheirColours) {
  const auto texture = std::make_shared<Texture>("stripes", 1, 1, std::vector<uint8_t>{255, 0, 0, 255});
  // Each call makes a new material, so first and second are separate objects with equal contents.
  // Sharing a batch therefore has to depend on what a material holds and not on its address.
  auto base = [&] {
    auto m = std::make_shared<Material>("paint", Color{0.2f, 0.3f, 0.4f, 1});
    m->emissive = {0.1f, 0, 0, 1};
    return m;
  };
  using Tex = std::shared_ptr<Texture>;
  struct Case {
    const char* what;
    // A plain function pointer accepts only lambdas without captures, which is why the texture is
    // passed in as an argument.
    void (*change)(Material&, const Tex&);
    bool shared;
  };
  // Of these changes only the albedo's colour may differ within a batch. Its alpha may not: going
  // from 1 to 0.5 splits the batch even though the colour is the same.
  const Case cases[] = {
      {"another colour",
       [](Material& m, const Tex&) {
         m.albedo = {0.9f, 0.1f, 0.5f, 1};
       },
       true},
      {"another glow",
       [](Material& m, const Tex&) {
         m.emissive = {0, 0.2f, 0, 1};
       },
       false},
      {"a texture", [](Material& m, const Tex& t) { m.texture = t; }, false},
      {"smooth shading", [](Material& m, const Tex&) { m.shading = Shading::Smooth; }, false},
      {"unlit", [](Material& m, const Tex&) { m.unlit = true; }, false},
      {"see-through", [](Material& m, const Tex&) { m.albedo.a = 0.5f; }, false},
  };
  for (const Case& c : cases) {
    World w;
    DrawList l;
    auto first = base(), second = base();
    c.change(*second, texture);
    // The order first, second, first tells the outcomes apart. A shared batch lists the albedos in
    // that same order, while split batches put both firsts before the second.
    for (const auto& m : {first, second, first}) {
      GameObject& g = w.createObject("Box");
      auto* r = g.addComponent<MeshRenderer>();
      r->mesh = mesh;
      r->material = m;
    }
    l.build(w, {0, 0, 0}, 16);
    ASSERT_EQ(l.batches.size(), c.shared ? 1u : 2u) << c.what;
    // Every instance carries the albedo of the material it was drawn with.
    std::vector<glm::vec4> colours;
    for (const DrawBatch& b : l.batches)
      for (const DrawInstance& inst : b.instances) colours.push_back(inst.albedo);
    const auto albedo = [](const Material& m) {
      return glm::vec4(m.albedo.r, m.albedo.g, m.albedo.b, m.albedo.a);
    };
    const std::vector<glm::vec4> expected =
        c.shared ? std::vector{albedo(*first), albedo(*second), albedo(*first)}
                 : std::vector{albedo(*first), albedo(*first), albedo(*second)};
    EXPECT_EQ(colours, expected) << c.what;
  }
}

TEST_F(DrawListTest, ABatchSplitsWhenAMaterialInItStopsBeingAlike) {
  auto first = std::make_shared<Material>("paint");
  auto second = std::make_shared<Material>("paint", Color{0.5f, 0.5f, 0.5f, 1});
  box({0, 0, 0}).material = first;
  box({1, 0, 0}).material = second;
  list.build(world, {0, 0, 0}, 16);
  ASSERT_EQ(list.batches.size(), 1u);
  // The material is edited in place and its pointer stays the same, so the second build has to
  // compare contents again instead of reusing the earlier grouping.
  first->emissive = {1, 0, 0, 1};
  list.build(world, {0, 0, 0}, 16);
  ASSERT_EQ(list.batches.size(), 2u);
  for (const DrawBatch& b : list.batches) {
    ASSERT_EQ(b.instances.size(), 1u);
    EXPECT_EQ(b.material->albedo.r, b.instances[0].albedo.r) << "drawn in its own material's look";
  }
}

TEST_F(DrawListTest, ANarrowViewKeepsTheDetailOfTheDistanceItMagnifiesTo) {
  auto model = std::make_shared<ModelDef>("figure");
  auto farMesh = meshes::box({0.5f, 0.5f, 0.5f});
  auto middleMesh = meshes::box({0.9f, 0.9f, 0.9f});
  model->addPart({"body", -1, {}, mesh, nullptr, farMesh, middleMesh});
  model->middleBeyond = 4;
  model->farBeyond = 10;
  GameObject& g = world.createObject("Figure");
  g.transform().localPosition = {0, 0, 20};
  g.addComponent<ModelRenderer>()->model = model;
  // Looking down +Z from the origin, as Camera::view() sets it up.
  const glm::mat4 view = glm::scale(glm::mat4(1), {1, 1, -1});
  // The figure stands 20 away. Compared with 60 degrees, a 20 degree view magnifies by tan 30 /
  // tan 10, about 3.3, so it looks as if it were near 6, between the limits 4 and 10. A 6 degree
  // view magnifies about 11 times, which brings it to about 1.8, inside the full mesh's range.
  const struct {
    float fieldOfView;
    const std::shared_ptr<Mesh>& drawn;
  } cases[] = {{60, farMesh}, {20, middleMesh}, {6, mesh}};
  for (const auto& c : cases) {
    // glm::perspective looks along negative Z, so the view flips Z to bring the figure in front of
    // the camera.
    const glm::mat4 vp = glm::perspective(glm::radians(c.fieldOfView), 16.f / 9.f, 0.1f, 100.f) * view;
    list.build(world, {0, 0, 0}, 16, &vp);
    const DrawBatch* drawn = nullptr;
    for (const DrawBatch& b : list.batches)
      if (b.visibleCount > 0) drawn = &b;
    ASSERT_NE(drawn, nullptr) << c.fieldOfView;
    EXPECT_EQ(drawn->mesh, c.drawn) << c.fieldOfView;
  }
}

TEST_F(DrawListTest, InstancesOutOfViewGoBehindTheVisibleOnes) {
  box({0, 0, 10});   // ahead
  box({0, 0, -10});  // behind the camera
  box({0, 0, 20});   // ahead
  // Looking down +Z from the origin, as Camera::view() sets it up.
  const glm::mat4 view = glm::scale(glm::mat4(1), {1, 1, -1});
  const glm::mat4 vp = glm::perspective(glm::radians(60.f), 1.f, 0.1f, 100.f) * view;
  list.build(world, {0, 0, 0}, 16, &vp);
  ASSERT_EQ(list.batches.size(), 1u);
  const DrawBatch& b = list.batches[0];
  // The box behind the camera was created second but must come last: the first visibleCount
  // instances are the ones in view, and the rest follow them.
  EXPECT_EQ(b.visibleCount, 2u);
  EXPECT_EQ(b.instances.size(), 3u);  // all still cast shadows
  // Column 3 of the matrix is the instance's position.
  for (size_t i = 0; i < b.visibleCount; ++i) EXPECT_GT(b.instances[i].model[3].z, 0);
  EXPECT_LT(b.instances[2].model[3].z, 0);
}

TEST_F(DrawListTest, KeepsTheLightsNearestTheCameraAndTheShadowedSun) {
  // The lights stand at x = 0, 10, 20, 30, 40 and 50. With a limit of 4 the ones at 40 and 50 have
  // to go, hence the bound of 35 below.
  for (int i = 0; i < 6; ++i) light({static_cast<float>(i) * 10, 0, 0}, 2);
  GameObject& s1 = world.createObject("Sun1");
  s1.addComponent<Light>()->lightType = LightType::Directional;
  GameObject& s2 = world.createObject("Sun2");
  auto* shadowed = s2.addComponent<Light>();
  shadowed->lightType = LightType::Directional;
  shadowed->shadows = true;
  list.build(world, {0, 0, 0}, 4);
  ASSERT_EQ(list.lights.size(), 4u);
  for (const LightItem& l : list.lights) EXPECT_LT(l.position.x, 35);
  ASSERT_TRUE(list.hasSun);
  // The light with shadows was created after the other directional one, so creation order must not
  // decide which becomes the sun.
  EXPECT_TRUE(list.sun.shadows);
}

TEST_F(DrawListTest, LightingPathFollowsTheMeshesSizeAndDetail) {
  struct Case {
    const char* what;
    std::shared_ptr<Mesh> mesh;
    bool probe, pixel;
  };
  meshes::HeightField field;
  field.columns = field.rows = 41;
  // The terrain needs one height for each grid point, 41 by 41 or 1681, since too few would give
  // an empty mesh.
  field.heights.assign(41 * 41, 0.f);
  const Case cases[] = {{"a figure's part", meshes::box({0.2f, 0.4f, 0.2f}), true, false},
                        {"a ground slab", meshes::box({50, 1, 50}), false, true},
                        {"a fine terrain", meshes::terrain(field), false, false}};
  for (const Case& c : cases) {
    DrawList l;
    World w;
    GameObject& g = w.createObject("Thing");
    g.addComponent<MeshRenderer>()->mesh = c.mesh;
    l.build(w, {0, 0, 0}, 16);
    ASSERT_EQ(l.batches.size(), 1u) << c.what;
    EXPECT_EQ(l.batches[0].probeLit, c.probe) << c.what;
    EXPECT_EQ(l.batches[0].pixelLit, c.pixel) << c.what;
  }
}

TEST_F(DrawListTest, ProbesSumOnlyTheLightsInRangeAndPointAtThem) {
  box({0, 0, 0});
  light({0, 2, 0}, 5).color = {1, 0, 0, 1};
  light({30, 0, 0}, 5).color = {0, 1, 0, 1};  // too far to reach
  list.build(world, {0, 0, 0}, 16);
  // Using at() makes an empty list throw here instead of reading past its end.
  const DrawInstance& inst = list.batches.at(0).instances.at(0);
  ASSERT_TRUE(list.batches[0].probeLit);
  // The red light is 2 away with a range of 5 and must add red. The green one is 30 away with the
  // same range, so green stays exactly 0. The direction runs from the box up to the red light, so
  // its y is 1.
  EXPECT_GT(inst.probeColor.r, 0.2f);
  EXPECT_FLOAT_EQ(inst.probeColor.g, 0);
  EXPECT_NEAR(inst.probeDirection.y, 1, 1e-4f);
}

}  // namespace
}  // namespace gf
