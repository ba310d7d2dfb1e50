/*
 * Checks the geometry that the mesh builders produce. Named builder cases run through shared
 * tests: indices and normals for closed and open shapes alike, and outward winding for the closed
 * ones. Single tests then pin down sizes, terrain layout, compound parts, mirroring and the
 * version number that rises after an edit. The last test builds meshes from JSON and checks which
 * subdivision counts are refused, and with what message.
 */
#include "platform/render/Mesh.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include <functional>
#include <string>

namespace gf {
namespace {

struct BuilderCase {
  std::string name;
  std::function<std::shared_ptr<Mesh>()> build;
};

// GoogleTest finds this overload through the argument's namespace and prints the name in place of
// the object's raw bytes.
void PrintTo(const BuilderCase& c, std::ostream* os) {
  *os << c.name;
}

// The fixtures hold nothing. Being separate types, they let the closed shapes run through both
// sets of tests while the open ones skip the winding test, which has no meaning for them.
class MeshBuilders : public testing::TestWithParam<BuilderCase> {};
// Closed shapes round their origin: every face must look away from it.
class ClosedMeshBuilders : public testing::TestWithParam<BuilderCase> {};

TEST_P(MeshBuilders, IndicesStayInRangeAndNormalsAreUnitLength) {
  auto mesh = GetParam().build();
  ASSERT_FALSE(mesh->vertices.empty());
  ASSERT_FALSE(mesh->indices.empty());
  EXPECT_EQ(mesh->indices.size() % 3, 0u);
  for (uint32_t i : mesh->indices) ASSERT_LT(i, mesh->vertices.size());
  for (const Vertex& v : mesh->vertices) EXPECT_NEAR(glm::length(v.normal), 1.f, 1e-4f);
}

TEST_P(ClosedMeshBuilders, FacesWindOutwards) {
  auto mesh = GetParam().build();
  int degenerate = 0;
  for (size_t i = 0; i < mesh->indices.size(); i += 3) {
    const glm::vec3 a = mesh->vertices[mesh->indices[i]].position;
    const glm::vec3 b = mesh->vertices[mesh->indices[i + 1]].position;
    const glm::vec3 c = mesh->vertices[mesh->indices[i + 2]].position;
    const glm::vec3 face = glm::cross(b - a, c - a);
    // The cross product's length is twice the triangle's area. Near zero its direction means
    // nothing, so such a triangle is counted instead of tested.
    if (glm::length(face) < 1e-7f) {
      ++degenerate;
      continue;
    }
    // The shapes surround the origin, so a face's centre also serves as its outward direction. A
    // positive dot product means the corners run counter-clockwise seen from outside.
    EXPECT_GT(glm::dot(face, (a + b + c) / 3.f), 0) << "triangle " << i / 3;
  }
  // Collapsed triangles are not tolerated either: the cone has radius 0 at one end and must not
  // emit slivers at its tip.
  EXPECT_EQ(degenerate, 0);
}

// Each case stores a function and not a finished mesh, so a mesh is built only inside the test
// that asks for it.
const BuilderCase kClosed[] = {{"box",
                                [] {
                                  return meshes::box({1, 2, 3});
                                }},
                               {"sphere", [] { return meshes::sphere(0.5f, 10, 6); }},
                               {"capsule", [] { return meshes::capsule(0.3f, 1.8f, 8); }},
                               {"cylinder", [] { return meshes::cylinder(0.4f, 1.f, 7); }},
                               {"cone", [] { return meshes::frustum(0.5f, 0, 1.f, 9); }}};
const BuilderCase kOpen[] = {{"plane",
                              [] {
                                return meshes::plane({4, 2}, 3);
                              }},
                             {"terrain", [] {
                                meshes::HeightField f;
                                f.columns = 5;
                                f.rows = 4;
                                f.cellSize = 2;
                                // One height for each grid point, 5 columns by 4 rows.
                                for (int i = 0; i < 20; ++i) f.heights.push_back(static_cast<float>(i % 3));
                                return meshes::terrain(f);
                              }}};
std::string caseName(const testing::TestParamInfo<BuilderCase>& info) {
  return info.param.name;
}
INSTANTIATE_TEST_SUITE_P(Closed, MeshBuilders, testing::ValuesIn(kClosed), caseName);
INSTANTIATE_TEST_SUITE_P(Open, MeshBuilders, testing::ValuesIn(kOpen), caseName);
INSTANTIATE_TEST_SUITE_P(Closed, ClosedMeshBuilders, testing::ValuesIn(kClosed), caseName);

TEST(MeshBuilders, BoxBoundsMatchItsSize) {
  auto box = meshes::box({2, 4, 6});
  // The argument is the full size, centred on the origin, so {2, 4, 6} reaches from -1, -2, -3 to
  // 1, 2, 3. Six faces of two triangles make the 12.
  EXPECT_EQ(box->boundsMin(), glm::vec3(-1, -2, -3));
  EXPECT_EQ(box->boundsMax(), glm::vec3(1, 2, 3));
  EXPECT_EQ(box->triangleCount(), 12u);
}

TEST(MeshBuilders, TerrainFollowsItsHeightsAndFacesUp) {
  meshes::HeightField f;
  f.columns = 3;
  f.rows = 2;
  f.cellSize = 1.5f;
  f.heights = {0, 1, 2, 0, 1, 2};
  auto t = meshes::terrain(f, [](float h, float) { return Color{h, 0, 0, 1}; });
  ASSERT_EQ(t->vertices.size(), 6u);
  // Vertices run row by row. Number 5 is column 2 of row 1, so x is 2 * 1.5 = 3, z is 1 * 1.5 and
  // y is its height, 2.
  EXPECT_EQ(t->vertices[5].position, glm::vec3(3, 2, 1.5f));
  // The colour function receives the height first and its result is not clamped: vertex 2 has
  // height 2 and so red 2.
  EXPECT_FLOAT_EQ(t->vertices[2].color.r, 2);
  for (const Vertex& v : t->vertices) EXPECT_GT(v.normal.y, 0);
  for (size_t i = 0; i < t->indices.size(); i += 3) {
    const glm::vec3 a = t->vertices[t->indices[i]].position, b = t->vertices[t->indices[i + 1]].position,
                    c = t->vertices[t->indices[i + 2]].position;
    EXPECT_GT(glm::cross(b - a, c - a).y, 0);
  }
}

TEST(MeshBuilders, TerrainWithTooFewHeightsIsEmptyNotOutOfBounds) {
  meshes::HeightField f;
  f.columns = 4;
  f.rows = 4;
  // A 4 by 4 grid needs 16 heights; with 3 the builder must return a mesh without vertices.
  f.heights = {1, 2, 3};
  EXPECT_TRUE(meshes::terrain(f)->vertices.empty());
}

TEST(MeshBuilders, CompoundPlacesAndTintsItsParts) {
  auto part = meshes::box({1, 1, 1});
  auto c = meshes::compound(
      {{part, glm::translate(glm::mat4(1), {5, 0, 0}), {1, 0, 0, 1}}, {part, glm::mat4(1), {0, 1, 0, 1}}});
  EXPECT_EQ(c->vertices.size(), 2 * part->vertices.size());
  EXPECT_EQ(c->indices.size(), 2 * part->indices.size());
  // The unit box reaches 0.5 from its centre, and the first part is moved by 5. Parts are appended
  // in order, so the front vertex has the first tint and the back vertex the second.
  EXPECT_FLOAT_EQ(c->boundsMax().x, 5.5f);
  EXPECT_EQ(c->vertices.front().color, (Color{1, 0, 0, 1}));
  EXPECT_EQ(c->vertices.back().color, (Color{0, 1, 0, 1}));
}

TEST(MeshBuilders, MirroredPartKeepsItsFacesOutwards) {
  // A scale of -1 on one axis turns the triangles inside out, so the builder has to reverse their
  // corner order to keep them facing outwards.
  auto c = meshes::compound({{meshes::box({1, 1, 1}), glm::scale(glm::mat4(1), {-1, 1, 1})}});
  for (size_t i = 0; i < c->indices.size(); i += 3) {
    const glm::vec3 a = c->vertices[c->indices[i]].position, b = c->vertices[c->indices[i + 1]].position,
                    d = c->vertices[c->indices[i + 2]].position;
    // The sum of the corners is three times the centre. Only the sign matters, so it isn't
    // divided.
    EXPECT_GT(glm::dot(glm::cross(b - a, d - a), a + b + d), 0);
  }
}

TEST(MeshBuilders, EditsChangeTheVersionTheRendererWatches) {
  auto m = meshes::plane({1, 1});
  const uint64_t before = m->version();
  m->vertices[0].position.y = 3;
  // Vertices can be changed directly, so markChanged has to follow an edit. After it the version
  // is higher and the bounds take in the raised vertex.
  m->markChanged();
  EXPECT_GT(m->version(), before);
  EXPECT_FLOAT_EQ(m->boundsMax().y, 3);
  // Two meshes built from the same arguments still have different ids.
  EXPECT_NE(meshes::plane({1, 1})->id(), m->id());
}

}  // namespace
}  // namespace gf

TEST(MeshData, SubdivisionsAreWholeCountsInTheirRange) {
  struct Case {
    const char* json;
    const char* refusal;  // nullptr: built
  };
  // The limits are inclusive, so 64 segments are accepted. 3e9 is a whole number but far too
  // large, and 7.5 and the string "8" are not whole numbers at all. Leaving the counts out is
  // allowed, as the first case shows.
  const Case cases[] = {
      {R"({"sphere": {"radius": 1}})", nullptr},
      {R"({"cylinder": {"radius": 1, "height": 2, "segments": 64}})", nullptr},
      {R"({"sphere": {"radius": 1, "segments": 30000, "rings": 30000}})",
       "\"segments\": expected a whole number"},
      {R"({"capsule": {"radius": 1, "height": 2, "segments": 3e9}})",
       "\"segments\": expected a whole number"},
      {R"({"sphere": {"radius": 1, "segments": 7.5}})", "\"segments\": expected a whole number"},
      {R"({"sphere": {"radius": 1, "rings": 1}})", "\"rings\": expected a whole number from 2 to 64"},
      {R"({"sphere": {"radius": 1, "rings": "8"}})", "\"rings\": expected a whole number"},
  };
  for (const Case& c : cases) {
    std::string error;
    // A refusal is a null mesh with the reason in error. The test looks for part of the message,
    // so the text around it may change.
    auto mesh = gf::Mesh::fromData(nlohmann::ordered_json::parse(c.json), error);
    if (!c.refusal) {
      ASSERT_TRUE(mesh) << c.json << ": " << error;
      EXPECT_GT(mesh->triangleCount(), 0u) << c.json;
    } else {
      EXPECT_FALSE(mesh) << c.json;
      EXPECT_NE(error.find(c.refusal), std::string::npos) << c.json << ": " << error;
    }
  }
}
