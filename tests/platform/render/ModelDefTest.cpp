/*
 * Checks models made of jointed parts: how a state name finds its clip, how a clip is sampled into
 * a pose, and how a pose becomes one matrix for each part. Most tests parse JSON written inline,
 * and a table of faulty documents checks that each is refused with a message naming the fault. The
 * last group loads models by name through ModelLibrary, whose directory is shared state, so a test
 * that points it at a scratch folder has to set it back afterwards.
 */
#include "platform/render/ModelDef.h"

#include "platform/core/AssetRoot.h"
#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>

namespace gf {
namespace {

// A two-part arm: shoulder at the origin, elbow 1 m below, and clips keyed
// by the elbow's bend.
const char* kArm = R"({
  "name": "arm",
  "parts": [
    {"name": "upper", "joint": [0, 0, 0], "shapes": [{"box": [0.1, 1, 0.1], "at": [0, -0.5, 0]}]},
    {"name": "lower", "parent": "upper", "joint": [0, -1, 0], "shapes": [{"box": [0.1, 1, 0.1]}]}
  ],
  "clips": {
    "Idle": {"keys": [{"t": 0, "joints": {"lower": [0, 0, 0]}}]},
    "Wave": {"loop": true, "keys": [{"t": 0.25, "joints": {"lower": [40, 0, 0]}},
                                    {"t": 0.75, "joints": {"lower": [80, 0, 0]}}]},
    "Strike": {"loop": false, "keys": [{"t": 0, "root": [0, 0, 0], "joints": {"lower": [0, 0, 0]}},
                                       {"t": 0.5, "root": [0, 0, 1], "joints": {"lower": [90, 0, 0]}}]}
  },
  "aliases": {"Attack": "Strike"},
  "fallback": "Idle"
})";

// Parses the text anew on each call, so tests don't share a model. EXPECT is used because ASSERT
// can't appear in a function that returns a value.
std::shared_ptr<ModelDef> arm() {
  std::string error;
  auto m = ModelDef::parse(kArm, error);
  EXPECT_TRUE(m) << error;
  return m;
}

// The angle of the elbow's rotation, in degrees. It tells how far the joint is bent but not about
// which axis.
float bendOf(const ModelDef& m, const Pose& p) {
  return glm::degrees(glm::angle(p.rotations[static_cast<size_t>(m.partIndex("lower"))]));
}

TEST(PoseTable, StateNamesResolveByFullNameShortNameAliasThenFallback) {
  auto m = arm();
  struct Case {
    const char* state;
    const char* clip;
  };
  // "BaseLayer.Attack" takes the longest way: the part after the dot is no clip's name, but it is
  // an alias, which leads to Strike. "Unknown" and the empty name match nothing and end at the
  // fallback, Idle.
  const Case cases[] = {{"Wave", "Wave"},     {"BaseLayer.Wave", "Wave"}, {"BaseLayer.Attack", "Strike"},
                        {"Attack", "Strike"}, {"Unknown", "Idle"},        {"", "Idle"}};
  for (const Case& c : cases) {
    const PoseClip* found = m->findClip(c.state);
    const PoseClip* expected = m->findClip(c.clip);
    // Without this check, two failed lookups would both be null and count as equal.
    ASSERT_NE(expected, nullptr) << c.clip;
    EXPECT_EQ(found, expected) << c.state;
  }
}

TEST(PoseTable, WithoutFallbackAnUnknownStateHasNoClip) {
  ModelDef m;
  m.addPart({"root", -1, {}, nullptr, nullptr, nullptr, nullptr});
  m.setClip("Idle", {{PoseKey{0, {}, {}, {}}}, true});
  EXPECT_EQ(m.findClip("Run"), nullptr);
  // Sampling a null clip is allowed and still gives one rotation for each part, so a caller can
  // pose a model whose state has no clip.
  EXPECT_EQ(m.sample(nullptr, 0.3f).rotations.size(), 1u);  // rest pose
}

TEST(PoseTable, LoopingClipInterpolatesAndWrapsPastItsLastKey) {
  auto m = arm();
  const PoseClip* wave = m->findClip("Wave");
  struct Case {
    float t;
    float bend;
  };
  // Keys at 0.25 (40°) and 0.75 (80°); from 0.75 it wraps over 1.0 back to 0.25.
  const Case cases[] = {{0.25f, 40}, {0.5f, 60},   {0.75f, 80}, {1.0f, 60},
                        {2.5f, 60},  {0.125f, 50}, {3.25f, 40}};
  // At 1.0 the pose is halfway through the gap from 0.75 round to 0.25, so 80 and 40 give 60. At
  // 0.125 it is three quarters through the same gap: 80 - 0.75 * 40 = 50. Whole turns drop out, so
  // 3.25 equals 0.25.
  for (const Case& c : cases) EXPECT_NEAR(bendOf(*m, m->sample(wave, c.t)), c.bend, 0.05f) << "t=" << c.t;
}

TEST(PoseTable, OneShotClipHoldsItsLastKey) {
  auto m = arm();
  const PoseClip* strike = m->findClip("Strike");
  // Halfway between the keys at 0 and 0.5 the bend is half of 90.
  EXPECT_NEAR(bendOf(*m, m->sample(strike, 0.25f)), 45, 0.05f);
  // With "loop" false the time is held at the last key, so the bend and the root's shift stay the
  // same however late the clip is sampled.
  for (float t : {0.5f, 1.f, 1.7f, 40.f}) {
    const Pose p = m->sample(strike, t);
    EXPECT_NEAR(bendOf(*m, p), 90, 0.05f) << t;
    EXPECT_FLOAT_EQ(p.rootOffset.z, 1);
  }
}

TEST(PoseTable, PartMatricesChainThroughParents) {
  auto m = arm();
  // Time 1 lies past the last key at 0.5, so the pose is the final one: bent 90 degrees with the
  // root at z = 1.
  const Pose p = m->sample(m->findClip("Strike"), 1);
  std::vector<glm::mat4> mats;
  m->partMatrices(p, mats);
  ASSERT_EQ(mats.size(), 2u);
  // The root moved 1 m forward; the elbow hangs 1 m below it and bends 90°.
  const glm::vec3 elbow(mats[1] * glm::vec4(0, 0, 0, 1));
  EXPECT_NEAR(glm::distance(elbow, glm::vec3(0, -1, 1)), 0, 1e-5f);
  // A w of 0 transforms a direction, leaving out the translation. The forearm pointed straight
  // down, so after a right-angle bend nothing of it is left along Y.
  const glm::vec3 forearm(mats[1] * glm::vec4(0, -1, 0, 0));
  EXPECT_NEAR(std::abs(forearm.y), 0, 1e-5f);
}

TEST(PoseTable, MovedPartsSlideOffTheirJointAndCarryTheirChildren) {
  std::string error;
  // A magazine under a gun, with a cartridge on top of it; the reload drops
  // the magazine 0.2 m and brings it back.
  auto m = ModelDef::parse(R"({
    "parts": [{"name": "gun"}, {"name": "mag", "parent": "gun", "joint": [0, -0.1, 0]},
              {"name": "round", "parent": "mag", "joint": [0, 0.05, 0]}],
    "clips": {"Reload": {"loop": false, "keys": [{"t": 0}, {"t": 0.5, "moves": {"mag": [0, -0.2, 0]}},
                                                 {"t": 1}]}}})",
                           error);
  ASSERT_TRUE(m) << error;
  const PoseClip* reload = m->findClip("Reload");
  struct Case {
    float t;
    float magY;
  };
  // The magazine's joint is at -0.1, and a move is added to that. Halfway to the key at 0.5 the
  // move is -0.1, giving -0.2; at the key it is -0.2, giving -0.3. The key at 1 names no move,
  // which counts as zero and brings the magazine back.
  const Case cases[] = {{0, -0.1f}, {0.25f, -0.2f}, {0.5f, -0.3f}, {1, -0.1f}};
  std::vector<glm::mat4> mats;
  for (const Case& c : cases) {
    m->partMatrices(m->sample(reload, c.t), mats);
    // Matrices come in the order of the parts, and column 3 holds the position: 0 is the gun, 1
    // the magazine and 2 the round.
    EXPECT_NEAR(mats[1][3].y, c.magY, 1e-5f) << "t=" << c.t;
    EXPECT_NEAR(mats[2][3].y, c.magY + 0.05f, 1e-5f) << "the round rides on the magazine, t=" << c.t;
    EXPECT_NEAR(mats[0][3].y, 0, 1e-6f) << "the gun stays, t=" << c.t;
  }
}

TEST(ModelParse, MalformedModelsSayWhatIsWrong) {
  struct Case {
    const char* json;
    const char* mentions;
  };
  // A part without a usable name is reported by its place, counted from 1. 1e39 is a valid number
  // in JSON but exceeds the largest float, about 3.4e38, so it has to be refused before it is
  // narrowed.
  const Case cases[] = {
      {"[1, 2]", "JSON object"},
      {"{ not json", "line 1, column 4 (byte 4): is not valid JSON"},
      {"{\n  \"parts\": [\n    {\"name\": \"a\",}\n  ]\n}", "line 3, column"},
      // Type faults name the part or clip they are in.
      {R"({"parts": [{"name": "arm", "material": 5}]})", "part arm: a value has the wrong type"},
      {R"({"parts": [{"name": 7}]})", "part 1: a value has the wrong type"},
      {R"({"parts": [3]})", "part 1 is not an object"},
      {R"({"parts": [{"name": "a"}], "clips": {"Walk": {"keys": [{"t": "soon"}]}}})",
       "clip Walk: \"t\" must be a number"},
      // Numbers that would be infinite as floats.
      {R"({"parts": [{"name": "a", "joint": [0, 1e39, 0]}]})", "part a: \"joint\" must be"},
      {R"({"parts": [{"name": "a", "shapes": [{"sphere": 1e39}]}]})", "part a: \"sphere\" needs"},
      {R"({"parts": [{"name": "a", "shapes": [{"box": 1, "color": [1, -1e300, 0]}]}]})",
       "part a: bad \"color\""},
      {R"({"parts": [{"name": "a"}], "clips": {"Walk": {"loop": "yes", "keys": [{}]}}})", "clip Walk: "},
      {R"({"parts": [{"name": "a"}], "fallback": 1})", "model: a value has the wrong type"},
      {R"({"parts": []})", "parts"},
      {R"({"parts": [{"name": "a", "parent": "b"}, {"name": "b"}]})", "must come before"},
      {R"({"parts": [{"name": "a"}, {"name": "a"}]})", "twice"},
      {R"({"parts": [{"name": "a", "shapes": [{"blob": 1}]}]})", "shape"},
      {R"({"parts": [{"name": "a"}], "clips": {"Idle": {"keys": [{"joints": {"b": [0, 0, 0]}}]}}})",
       "unknown joint b"},
      {R"({"parts": [{"name": "a"}], "clips": {"Idle": {"keys": [{"joints": {"a": [0, 0]}}]}}})", "degrees"},
      {R"({"parts": [{"name": "a"}], "clips": {"Idle": {"keys": []}}})", "no keys"},
      {R"({"parts": [{"name": "a"}], "clips": {"Idle": {"keys": [{"moves": {"b": [0, 0, 0]}}]}}})",
       "unknown moved part b"},
      {R"({"parts": [{"name": "a"}], "clips": {"Idle": {"keys": [{"moves": {"a": "up"}}]}}})", "metres"},
      {R"({"parts": [{"name": "a"}], "aliases": {"Run": "Walk"}})", "alias Run"},
      {R"({"parts": [{"name": "a"}], "fallback": "Idle"})", "fallback"},
      {R"({"parts": [{"name": "a", "shapes": [{"sphere": 1, "scale": [1, 0, 1]}]}]})", "part a: \"scale\""},
      {R"({"parts": [{"name": "a", "farShapes": [{"blob": 1}]}]})", "shape"},
      {R"({"parts": [{"name": "a"}], "farBeyond": -3})", "farBeyond"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_EQ(ModelDef::parse(c.json, error), nullptr) << c.json;
    // Only part of the message is compared, and the full text is printed when it doesn't match.
    EXPECT_NE(error.find(c.mentions), std::string::npos) << c.json << " -> " << error;
  }
}

TEST(ModelParse, AModelPastItsSizeOrDepthIsRefused) {
  auto manyShapes = [](int parts, int shapesEach) {
    nlohmann::json doc;
    for (int p = 0; p < parts; ++p) {
      // Each part gets its own name, because a repeated name is a fault in itself and would hide
      // the limit being tested.
      nlohmann::json part = {{"name", "p" + std::to_string(p)}, {"shapes", nlohmann::json::array()}};
      for (int s = 0; s < shapesEach; ++s) part["shapes"].push_back({{"sphere", 0.1}});
      doc["parts"].push_back(part);
    }
    return doc.dump();
  };
  struct Case {
    const char* name;
    std::string json;
    const char* mentions;
  };
  // The brackets in the last case are balanced and so form valid JSON; the refusal must therefore
  // name the depth and not a syntax error.
  const Case cases[] = {
      {"too many shapes", manyShapes(1, 20000), "20000 shapes; a model may have at most"},
      {"too many parts", manyShapes(300, 0), "300 parts; a model may have at most"},
      {"nested 30000 deep", std::string(30000, '[') + std::string(30000, ']'), "nested more than 64 levels"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_EQ(ModelDef::parse(c.json, error), nullptr) << c.name;
    EXPECT_NE(error.find(c.mentions), std::string::npos) << c.name << " -> " << error;
  }
  std::string error;
  // Four parts with 60 shapes each, 240 in total, must still load, so the limits can't be
  // tightened below that unnoticed.
  EXPECT_TRUE(ModelDef::parse(manyShapes(4, 60), error)) << error;
}

TEST(ModelParse, AHugeSegmentCountIsCapped) {
  // 1e20 is beyond an int: it is capped as a number, never converted first.
  for (const char* count : {"100000000", "1e20", "2.5e9"}) {
    std::string error;
    auto m = ModelDef::parse(
        std::string(R"({"parts": [{"name": "a", "shapes": [{"sphere": 1, "segments": )") + count + "}]}]}",
        error);
    ASSERT_TRUE(m) << count << ": " << error;
    // The model is accepted and its sphere kept small. This differs from Mesh::fromData, which
    // refuses a count that is out of range.
    EXPECT_LT(m->parts[0].mesh->vertices.size(), 5000u) << count;
  }
}

TEST(ModelParse, AMiddleLevelIsTheShapesWithFewerSidesOrThePartsOwn) {
  std::string error;
  // A middle mesh is derived only where it would be coarser. In "round" the sphere's 8 segments
  // exceed the 4 asked for; in "square" the capsule already has 4 and a box has no segments to
  // reduce, so no middle mesh is made. "given" brings its own shapes, and "bare" has none to work
  // from.
  auto m = ModelDef::parse(R"({"middleSegments": 4, "middleBeyond": 6, "farBeyond": 12, "parts": [
      {"name": "round", "shapes": [{"sphere": 0.2, "segments": 8}, {"capsule": [0.1, 0.4], "segments": 3}]},
      {"name": "square", "shapes": [{"box": 0.2}, {"capsule": [0.1, 0.4], "segments": 4}]},
      {"name": "given", "shapes": [{"sphere": 0.2, "segments": 8}], "middleShapes": [{"box": 0.3}]},
      {"name": "bare"},
      {"name": "limb", "middleRings": 1, "shapes": [{"capsule": [0.1, 0.4], "segments": 6}]}]})",
                           error);
  ASSERT_TRUE(m) << error;
  EXPECT_FLOAT_EQ(m->middleBeyond, 6);
  const ModelPart& round = m->parts[0];
  ASSERT_TRUE(round.middleMesh);
  EXPECT_LT(round.middleMesh->triangleCount(), round.mesh->triangleCount());
  // The same place and size: only the sides are fewer.
  for (int axis = 0; axis < 3; ++axis) {
    // The tolerance of 0.03 allows for the rougher outline of a shape with fewer sides.
    EXPECT_NEAR(round.middleMesh->boundsMax()[axis], round.mesh->boundsMax()[axis], 0.03f) << axis;
    EXPECT_NEAR(round.middleMesh->boundsMin()[axis], round.mesh->boundsMin()[axis], 0.03f) << axis;
  }
  EXPECT_FALSE(m->parts[1].middleMesh) << "nothing to coarsen: the part draws its own mesh";
  ASSERT_TRUE(m->parts[2].middleMesh);
  // Two triangles on each of a box's six faces, which shows that the given box was used and not a
  // coarser sphere.
  EXPECT_EQ(m->parts[2].middleMesh->triangleCount(), 12u) << "the designer's own middle shapes";
  EXPECT_FALSE(m->parts[3].middleMesh);
  // A limb whose ends hide in its joints keeps its sides and drops rings.
  const ModelPart& limb = m->parts[4];
  ASSERT_TRUE(limb.middleMesh);
  EXPECT_LT(limb.middleMesh->triangleCount(), limb.mesh->triangleCount());
  EXPECT_FLOAT_EQ(limb.middleMesh->boundsMax().y, limb.mesh->boundsMax().y) << "as long as before";
}

TEST(ModelParse, MalformedMiddleLevelsSayWhatIsWrong) {
  // Unlike a shape's own segment count, a "middleSegments" of 1e20 is refused and not capped. The
  // two distances must differ: 14 and 14 is an error, since the middle level would then never be
  // drawn.
  const struct {
    const char* json;
    const char* mentions;
  } cases[] = {
      {R"({"parts": [{"name": "a"}], "middleSegments": "few"})", "\"middleSegments\" must be"},
      {R"({"parts": [{"name": "a"}], "middleSegments": 2})", "\"middleSegments\" must be"},
      {R"({"parts": [{"name": "a"}], "middleSegments": 1e20})", "\"middleSegments\" must be"},
      {R"({"parts": [{"name": "a", "middleRings": 0}]})", "part a: \"middleRings\" must be"},
      {R"({"parts": [{"name": "a"}], "middleBeyond": -1})", "\"middleBeyond\" must be a distance"},
      {R"({"parts": [{"name": "a"}], "middleBeyond": 14, "farBeyond": 14})", "nearer than \"farBeyond\""},
      {R"({"parts": [{"name": "a", "middleShapes": [{"blob": 1}]}]})", "part a: a shape needs"},
      {R"({"parts": [{"name": "a", "middleShapes": {"box": 1}}]})", "\"middleShapes\" must be an array"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_EQ(ModelDef::parse(c.json, error), nullptr) << c.json;
    EXPECT_NE(error.find(c.mentions), std::string::npos) << c.json << " -> " << error;
  }
}

TEST(ModelLibrary, ShippedModelsLoadWithTheStatesTheGameUses) {
  auto zombie = ModelLibrary::get("zombie");
  ASSERT_TRUE(zombie);
  for (const char* s : {"Idle", "IdleOther", "Walk", "Run", "Attack", "Hit", "Death"})
    EXPECT_TRUE(zombie->hasClip(s)) << s;
  // Compares addresses, so both names must lead to the very same clip and not merely to similar
  // ones.
  EXPECT_EQ(zombie->findClip("BaseLayer.Dead"), zombie->findClip("Death"));
  EXPECT_EQ(zombie->findClip("Strike"), zombie->findClip("Attack"));
  for (const char* gun :
       {"fp_glock", "fp_mp5k", "fp_akm", "fp_m870", "fp_sniper", "fp_grenade_launcher", "fp_knife"}) {
    auto m = ModelLibrary::get(gun);
    ASSERT_TRUE(m) << gun;
    // Arms from the base model, the gun's own part after them.
    EXPECT_GE(m->partIndex("handR"), 0) << gun;
    // Dropping the first three characters, "fp_", gives the name of the gun's part: fp_akm needs a
    // part called akm, placed after the hand that comes from the base model.
    EXPECT_GT(m->partIndex(std::string(gun).substr(3)), m->partIndex("handR")) << gun;
    for (const char* s :
         {"Idle", "Walk", "Run", "Shot", "AimingShot", "Aiming", "AimingWalk", "Recharge", "Hide", "Get"})
      EXPECT_TRUE(m->hasClip(s)) << gun << " " << s;
  }
  auto grenadeHands = ModelLibrary::get("fp_grenade_hands");
  ASSERT_TRUE(grenadeHands);
  EXPECT_TRUE(grenadeHands->hasClip("Throw"));
}

TEST(ModelLibrary, AVariantRePlacesABasePartOfTheSameNameWhereItWas) {
  const auto dir = std::filesystem::temp_directory_path() / "gf_model_variant_test";
  std::filesystem::create_directories(dir);
  // The stream is a temporary, so the file is flushed and closed at the end of the statement,
  // before the library reads it.
  std::ofstream(dir / "arms.json")
      << R"({"parts": [{"name": "gun", "shapes": [{"box": 0.1}]}, {"name": "hand", "parent": "gun", "joint": [0, 0, 0.1]},
      {"name": "finger", "parent": "hand", "joint": [0, 0, 0.02]}]})";
  std::ofstream(dir / "rifle.json") << R"({"extends": "arms",
      "parts": [{"name": "hand", "parent": "gun", "joint": [0, 0, 0.3]}, {"name": "barrel", "parent": "gun"}]})";
  ModelLibrary::setDirectory(dir.string());
  auto rifle = ModelLibrary::get("rifle");
  // Set back before the first ASSERT, which would otherwise leave the test early with the library
  // still pointing at the scratch folder.
  ModelLibrary::setDirectory((assetRoot() / "render" / "models").string());
  ASSERT_TRUE(rifle);
  // The base has gun 0, hand 1 and finger 2. The variant's hand takes over place 1 with its own
  // joint, and barrel is added as 3, so there are four parts and not five. Parents are stored as
  // indices, so the finger's parent, 1, stays right only because the hand keeps its place.
  ASSERT_EQ(rifle->parts.size(), 4u);
  EXPECT_EQ(rifle->partIndex("hand"), 1);
  EXPECT_EQ(rifle->parts[1].joint.z, 0.3f);
  EXPECT_EQ(rifle->parts[static_cast<size_t>(rifle->partIndex("finger"))].parent, 1);
  EXPECT_EQ(rifle->partIndex("barrel"), 3);
  std::filesystem::remove_all(dir);
}

TEST(ModelLibrary, BrokenModelFilesAreNullWithTheReasonLogged) {
  const auto dir = std::filesystem::temp_directory_path() / "gf_model_library_test";
  std::filesystem::create_directories(dir);
  // This model extends itself, so loading has to give up after some depth instead of following the
  // chain for ever.
  std::ofstream(dir / "loop.json") << R"({"extends": "loop", "parts": [{"name": "a"}]})";
  std::ofstream(dir / "bad.json") << R"({"parts": [{"name": "a"}], "clips": {"Idle": {"keys": []}}})";
  std::ofstream(dir / "child.json") << R"({"extends": "bad"})";
  // A folder with a model's file name, to check that it is reported as a folder.
  std::filesystem::create_directories(dir / "hollow.json");
  std::ofstream(dir / "unseen.json") << R"({"parts": [{"name": "a"}, {"name": "b", "parent": "a"}]})";
  std::ofstream(dir / "hollow_child.json") << R"({"extends": "hollow"})";
  ModelLibrary::setDirectory(dir.string());
  struct Case {
    const char* model;
    const char* reason;
  };
  // A child whose base fails is refused for the base's reason: "child" reports the missing keys of
  // "bad", and "hollow_child" names hollow.json. "unseen" parses, but neither of its parts has a
  // shape.
  const Case cases[] = {{"no_such_model", "cannot read"},
                        {"loop", "too deeply"},
                        {"bad", "no keys"},
                        {"child", "no keys"},
                        {"hollow", "hollow.json: cannot read the file (it is a folder"},
                        {"hollow_child", "hollow.json: cannot read the file (it is a folder"},
                        {"unseen", "unseen.json: draws nothing"}};
  for (const Case& c : cases) {
    // Cleared for each case so that the counts below cover this model only; "bad" and "child" log
    // the same reason.
    Log::clear();
    EXPECT_EQ(ModelLibrary::get(c.model), nullptr) << c.model;
    EXPECT_EQ(Log::count(std::string("Model ") + c.model + " is unusable"), 1) << c.model;
    EXPECT_EQ(Log::count(c.reason), 1) << c.model;
    // The failure is remembered, so asking again, as a game might do on each spawn, doesn't fill
    // the log.
    ModelLibrary::get(c.model);  // said once only
    EXPECT_EQ(Log::count(c.reason), 1) << c.model;
  }
  // The loop uses only EXPECT, so a failed check doesn't keep this line from running.
  ModelLibrary::setDirectory((assetRoot() / "render" / "models").string());
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace gf
