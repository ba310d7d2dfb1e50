/*
 * Writes small JSON prefabs to a temporary folder, loads them into the PrefabLibrary and checks
 * the object trees built from them, or the errors for faulty ones. Part is a component with a
 * field of each kind the tests need, and its reflection is what connects JSON keys to C++ members.
 * The path is always file, then load, then buildTemplate, sceneTemplate or spawn on the fixture's
 * world. The library is shared by the whole process, so the fixture empties it after each test.
 */
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/PrefabLibrary.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace prefabprobe {

enum class Mood { Calm, Angry };
// These names are the text a prefab file uses for the values, and the list shown in the error for
// a wrong one.
GF_ENUM_NAMES(Mood, {"Calm", 0}, {"Angry", 1})

struct Step {
  std::string name;
  float at = 0;
  gf::ObjRef where;
  // Step is a plain record, not a component; describing it here lets a list of steps be read from
  // JSON, object references included.
  static void reflect(gf::RecordBuilder<Step>& b) {
    b.field("name", &Step::name).field("at", &Step::at).field("where", &Step::where);
  }
};

class Part : public gf::Component {
  GF_COMPONENT(Part, gf::Component)
 public:
  int count = 1;
  float weight = 1;
  glm::vec3 offset{0};
  gf::Color tint{1, 1, 1, 1};
  Mood mood = Mood::Calm;
  std::vector<Step> steps;
  // Three kinds of reference with different rules: target holds an object, other only a Part, and
  // any a component of whatever type. A path in the file is checked against the kind of field it
  // fills.
  gf::ObjRef target;
  gf::Ref<Part> other;
  gf::Ref<gf::Component> any;
  // A key missing here is an unknown field to the loader. The property doubled is computed from
  // count and its setter turns down each value, which gives the tests a field that can be read but
  // not set from a file.
  static void reflect(gf::ClassBuilder<Part>& c) {
    c.field("count", &Part::count)
        .field("weight", &Part::weight)
        .field("offset", &Part::offset)
        .field("tint", &Part::tint)
        .field("mood", &Part::mood)
        .field("steps", &Part::steps)
        .field("target", &Part::target)
        .field("other", &Part::other)
        .field("any", &Part::any)
        .property(
            "doubled", [](Part& p) { return gf::Value{p.count * 2}; },
            [](Part& p, const gf::Value& v) { return false; });
  }
};

}  // namespace prefabprobe

namespace {

namespace fs = std::filesystem;
using prefabprobe::Part;

class PrefabLibraryTest : public ::testing::Test {
 protected:
  // The process id in the folder name keeps test programs running side by side apart. The folder
  // is removed first in case an earlier process with the same id left one behind.
  PrefabLibraryTest() : dir_(fs::temp_directory_path() / ("gf_prefabs_" + std::to_string(::getpid()))) {
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    // Many tests provoke errors on purpose, so the log's echo is off while they run and on again
    // afterwards.
    gf::Log::setEcho(false);
  }
  ~PrefabLibraryTest() override {
    gf::PrefabLibrary::clear();
    fs::remove_all(dir_);
    gf::Log::setEcho(true);
  }
  void file(const std::string& name, const std::string& text) {
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before load reads it.
    std::ofstream(dir_ / (name + ".json")) << text;
  }
  std::vector<std::string> load() {
    std::vector<std::string> errors;
    gf::PrefabLibrary::loadAll(dir_, errors);
    return errors;
  }
  // Counted before and after a build to show how many objects it left in the world.
  size_t objectCount() const { return world.allObjects().size(); }

  fs::path dir_;
  gf::World world;
};

// Covers most value forms in one file. Paths such as Arm/Hand start at the prefab's root, an empty
// path is the root itself, and Arm:Part names a component on the object. Text after # only tells
// apart two components of the same type. The tint has three numbers so that the default for alpha
// is used.
constexpr const char* kBody = R"({
  "format": 1,
  "name": "Body",
  "tag": "Enemy",
  "components": {
    "Part": {"count": 3, "offset": [1, 2, 3], "tint": [0.5, 0.25, 0], "mood": "Angry", "target": "Arm/Hand",
             "other": "Arm", "steps": [{"name": "swing", "at": 0.5, "where": "Arm"}]},
    "Part#spare": {"weight": 2, "any": "Arm:Part"}
  },
  "children": [
    {"name": "Arm", "position": [0.5, 1, 0], "rotation": [0, 90, 0],
     "components": {"Part": {"other": ""}}, "children": [{"name": "Hand", "active": false}]}
  ]
})";

TEST_F(PrefabLibraryTest, ATemplateCarriesEveryValueReferenceAndObjectOfItsFile) {
  file("Body", kBody);
  ASSERT_TRUE(load().empty());
  gf::GameObject* body = gf::PrefabLibrary::buildTemplate(world, "Body");
  ASSERT_NE(body, nullptr);
  EXPECT_TRUE(body->isTemplate());
  EXPECT_EQ(body->tag, "Enemy");
  // The first entry is the one written as Part, the second the one written as Part#spare.
  std::vector<Part*> parts = body->getComponents<Part>();
  ASSERT_EQ(parts.size(), 2u) << "\"Part#spare\" is a second Part";
  const Part& p = *parts[0];
  EXPECT_EQ(p.count, 3);
  EXPECT_EQ(p.offset, glm::vec3(1, 2, 3));
  EXPECT_FLOAT_EQ(p.tint.a, 1) << "alpha defaults to opaque";
  EXPECT_EQ(p.mood, prefabprobe::Mood::Angry);
  gf::GameObject* arm = body->find("Arm");
  ASSERT_NE(arm, nullptr);
  EXPECT_EQ(p.target.get(), body->find("Arm/Hand"));
  EXPECT_EQ(p.other.get(), arm->getComponent<Part>());
  ASSERT_EQ(p.steps.size(), 1u);
  EXPECT_EQ(p.steps[0].where.get(), arm);
  EXPECT_FLOAT_EQ(parts[1]->weight, 2);
  EXPECT_EQ(parts[1]->any.get(), arm->getComponent<Part>()) << "\":Part\" picks the component";
  // The root carries two Parts; a reference that names only the object gets the first.
  EXPECT_EQ(arm->getComponent<Part>()->other.get(), parts[0]) << "\"\" is the prefab's root";
  EXPECT_FLOAT_EQ(arm->transform().localEulerAngles().y, 90);
  EXPECT_FALSE(body->find("Arm/Hand")->activeSelf());
}

TEST_F(PrefabLibraryTest, AVariantOverridesRemovesAndAddsOverItsBase) {
  file("Body", kBody);
  // Merging goes by key and by child name. Part gets a new count but keeps its other values, null
  // takes the spare away, Arm exists in the base and is only moved, and Tail is new and therefore
  // added.
  file("Brute", R"({
    "format": 1, "extends": "Body",
    "components": {"Part": {"count": 9}, "Part#spare": null},
    "children": [{"name": "Arm", "position": [2, 0, 0]}, {"name": "Tail"}]
  })");
  ASSERT_TRUE(load().empty());
  gf::GameObject* brute = gf::PrefabLibrary::buildTemplate(world, "Brute");
  ASSERT_NE(brute, nullptr);
  EXPECT_EQ(brute->name, "Brute") << "a variant is named after its file";
  std::vector<Part*> parts = brute->getComponents<Part>();
  ASSERT_EQ(parts.size(), 1u);
  EXPECT_EQ(parts[0]->count, 9);
  EXPECT_EQ(parts[0]->offset, glm::vec3(1, 2, 3)) << "what the variant leaves alone is the base's";
  EXPECT_EQ(brute->find("Arm")->transform().localPosition, glm::vec3(2, 0, 0));
  // Naming Arm again changes its position without replacing it, so its child from the base is
  // still there.
  EXPECT_NE(brute->find("Arm/Hand"), nullptr);
  EXPECT_NE(brute->find("Tail"), nullptr);
}

TEST_F(PrefabLibraryTest, PlacedAndNamedPrefabsResolveInTheirOwnScope) {
  file("Body", kBody);
  // Uses Body in both possible ways. As the value of target, {"prefab": "Body"} is a reference to
  // the shared template; as a child, it places a copy of the whole tree under the name Mount.
  file("Rider", R"({
    "format": 1,
    "components": {"Part": {"target": {"prefab": "Body"}, "other": "Mount"}},
    "children": [{"prefab": "Body", "name": "Mount", "position": [0, 0, 5]}]
  })");
  ASSERT_TRUE(load().empty());
  gf::GameObject* rider = gf::PrefabLibrary::buildTemplate(world, "Rider");
  ASSERT_NE(rider, nullptr);
  gf::GameObject* mount = rider->find("Mount");
  ASSERT_NE(mount, nullptr);
  EXPECT_EQ(mount->transform().localPosition, glm::vec3(0, 0, 5));
  // Paths inside the placed prefab stay relative to its own root.
  EXPECT_EQ(mount->getComponent<Part>()->target.get(), rider->find("Mount/Arm/Hand"));
  EXPECT_EQ(rider->getComponent<Part>()->other.get(), mount->getComponent<Part>());
  // A named prefab is the scene's one template of it, shared.
  gf::GameObject* shared = gf::PrefabLibrary::sceneTemplate(world, "Body");
  // The rider was built before this test asked for the shared template, so building it must
  // already have created the one that is returned here.
  EXPECT_EQ(rider->getComponent<Part>()->target.get(), shared);
  EXPECT_EQ(gf::PrefabLibrary::sceneTemplate(world, "Body"), shared);
}

TEST_F(PrefabLibraryTest, PrefabsThatNameThemselvesOrEachOtherShareTheSceneTemplates) {
  // A barrel whose blast is another barrel, and two kinds that spawn each other.
  file("Barrel", R"({"format": 1, "components": {"Part": {"target": {"prefab": "Barrel"}}}})");
  file("Hen", R"({"format": 1, "components": {"Part": {"target": {"prefab": "Egg"}}}})");
  file("Egg", R"({"format": 1, "components": {"Part": {"target": {"prefab": "Hen"}}}})");
  ASSERT_TRUE(load().empty());
  gf::GameObject* barrel = gf::PrefabLibrary::sceneTemplate(world, "Barrel");
  ASSERT_NE(barrel, nullptr);
  // A template must be known to the scene before its own references are filled in; otherwise
  // building Barrel would ask for Barrel again without end.
  EXPECT_EQ(barrel->getComponent<Part>()->target.get(), barrel);
  gf::GameObject* hen = gf::PrefabLibrary::sceneTemplate(world, "Hen");
  ASSERT_NE(hen, nullptr);
  gf::GameObject* egg = gf::PrefabLibrary::sceneTemplate(world, "Egg");
  // Building Hen needs Egg, and Egg needs Hen while that is still being built. Both must end up
  // with the finished shared objects, whichever is asked for first.
  EXPECT_EQ(hen->getComponent<Part>()->target.get(), egg);
  EXPECT_EQ(egg->getComponent<Part>()->target.get(), hen);
  const size_t objects = objectCount();
  gf::GameObject* own = gf::PrefabLibrary::buildTemplate(world, "Barrel");
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(own->getComponent<Part>()->target.get(), barrel) << "a template of its own names the shared one";
  // Barrel is a single object, so one more in the world means its reference reused the shared
  // template and built no further barrel.
  EXPECT_EQ(objectCount(), objects + 1);
}

TEST_F(PrefabLibraryTest, ASpawnedCopyIsLiveKeepsItsNameAndPlaceAndPointsIntoItself) {
  file("Body", kBody);
  ASSERT_TRUE(load().empty());
  gf::GameObject& holder = world.createObject("Holder");
  holder.transform().setPosition({10, 0, 0});
  gf::GameObject* copy = gf::PrefabLibrary::spawn(world, "Body", &holder);
  ASSERT_NE(copy, nullptr);
  EXPECT_FALSE(copy->isTemplate());
  // Unlike World::instantiate, spawning adds no "(Clone)" to the name.
  EXPECT_EQ(copy->name, "Body");
  EXPECT_EQ(copy->parent(), &holder);
  // Body's file gives its root no position, so the copy sits exactly where its parent is.
  EXPECT_EQ(copy->transform().position(), glm::vec3(10, 0, 0));
  // The copy's reference must lead to its own Arm, not to the Arm of the template it was made
  // from.
  EXPECT_EQ(copy->getComponent<Part>()->other.get(), copy->find("Arm")->getComponent<Part>());
}

struct BadPrefab {
  const char* name;
  // File name without extension, mapped to the JSON text; more than one entry where prefabs refer
  // to each other.
  std::map<std::string, std::string> files;
  std::string expected;  // file: pointer: reason
};

TEST_F(PrefabLibraryTest, AFaultyPrefabIsRefusedWholeWithItsFilePlaceAndReason) {
  // Each expected text is a part of the first error: file, JSON pointer to the faulty place,
  // reason. For a prefab placed inside itself, /children/0/children/0/prefab means the first child
  // of the first child. The cycle case names no file, as A and B are equally at fault.
  const BadPrefab cases[] = {
      {"truncated", {{"A", R"({"format": 1, "components": {"Part": )"}}, "A.json: line 1, column"},
      {"no format", {{"A", R"({"name": "A"})"}}, "A.json: /format: expected \"format\": 1"},
      {"unknown key", {{"A", R"({"format": 1, "colour": 1})"}}, "A.json: /colour: unknown key 'colour'"},
      {"unknown component",
       {{"A", R"({"format": 1, "children": [{"name": "B", "components": {"Bolt": {}}}]})"}},
       "A.json: /children/0/components/Bolt: unknown component 'Bolt'"},
      {"unknown field",
       {{"A", R"({"format": 1, "components": {"Part": {"size": 2}}})"}},
       "A.json: /components/Part/size: unknown field 'size' of Part"},
      {"computed field",
       {{"A", R"({"format": 1, "components": {"Part": {"doubled": 2}}})"}},
       "A.json: /components/Part/doubled: 'doubled' of Part is worked out while the game runs"},
      {"wrong type",
       {{"A", R"({"format": 1, "components": {"Part": {"count": 2.5}}})"}},
       "A.json: /components/Part/count: expected a whole number, found 2.5"},
      {"bad enum",
       {{"A", R"({"format": 1, "components": {"Part": {"mood": "Sad"}}})"}},
       "A.json: /components/Part/mood: expected one of Calm, Angry"},
      {"bad record field",
       {{"A", R"({"format": 1, "components": {"Part": {"steps": [{"name": "x", "when": 1}]}}})"}},
       "A.json: /components/Part/steps/0/when: unknown field 'when'"},
      {"dangling reference",
       {{"A", R"({"format": 1, "components": {"Part": {"target": "Nowhere"}}})"}},
       "A.json: /components/Part/target: no object 'Nowhere' in this prefab"},
      {"reference without the component",
       {{"A", R"({"format": 1, "components": {"Part": {"other": "B"}}, "children": [{"name": "B"}]})"}},
       "A.json: /components/Part/other: object 'B' has no Part"},
      {"component of an unknown type",
       {{"A", R"({"format": 1, "components": {"Part": {"any": ":Bolt"}}})"}},
       "A.json: /components/Part/any: no component type named 'Bolt'"},
      {"component of another type",
       {{"A", R"({"format": 1, "components": {"Part": {"other": ":Transform"}}})"}},
       "A.json: /components/Part/other: Transform is not a Part, which this field holds"},
      {"component for an object field",
       {{"A", R"({"format": 1, "components": {"Part": {"target": ":Part"}}})"}},
       "A.json: /components/Part/target: ':Part' names a component; this field holds an object"},
      {"unknown prefab",
       {{"A", R"({"format": 1, "components": {"Part": {"target": {"prefab": "Z"}}}})"}},
       "A.json: /components/Part/target: no usable prefab named 'Z'"},
      {"extends cycle",
       {{"A", R"({"format": 1, "extends": "B"})"}, {"B", R"({"format": 1, "extends": "A"})"}},
       "\"extends\" goes round in a cycle"},
      {"placed inside itself",
       {{"A", R"({"format": 1, "children": [{"name": "C", "children": [{"prefab": "A"}]}]})"}},
       "A.json: /children/0/children/0/prefab: prefab 'A' is placed inside itself"},
  };
  for (const BadPrefab& c : cases) {
    SCOPED_TRACE(c.name);
    // All cases write to the same folder, so the last case's files must go or they would be loaded
    // and reported again.
    for (const auto& e : fs::directory_iterator(dir_)) fs::remove(e.path());
    for (const auto& [name, text] : c.files) file(name, text);
    const std::vector<std::string> errors = load();
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors[0].find(c.expected), std::string::npos) << errors[0];
    // The message holds the full path, so a file can be found even if another folder has one of
    // the same name.
    EXPECT_NE(errors[0].find(dir_.string()), std::string::npos) << "names the file in full: " << errors[0];
    EXPECT_FALSE(gf::PrefabLibrary::has("A"));
    // Taken after loading and before the build, so a tree started and then given up would show as
    // extra objects.
    const size_t before = objectCount();
    EXPECT_EQ(gf::PrefabLibrary::buildTemplate(world, "A"), nullptr);
    EXPECT_EQ(objectCount(), before) << "nothing of a refused prefab is built";
  }
}

TEST_F(PrefabLibraryTest, OneFaultyFileLeavesTheOthersUsable) {
  file("Body", kBody);
  file("Broken", R"({"format": 1, "components": {"Nope": {}}})");
  // Exactly one error: the unknown component is reported once, and Body adds none of its own.
  EXPECT_EQ(load().size(), 1u);
  EXPECT_TRUE(gf::PrefabLibrary::has("Body"));
  EXPECT_FALSE(gf::PrefabLibrary::has("Broken"));
}

}  // namespace
