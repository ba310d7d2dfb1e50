#include "platform/script/ScriptRunner.h"

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/prefs/PreferenceStore.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

class Gauge : public gf::Component {
  GF_COMPONENT(Gauge, gf::Component)
 public:
  static inline gf::Ref<Gauge> instance;
  float level = 0.5f;
  int ticks = 0;
  std::string label = "idle";
  gf::ObjRef target;
  std::vector<int> table{3, 5, 8};

  void awake() override { instance = this; }
  void update() override { ++ticks; }
  void Fill(float amount) { level += amount; }
  static void reflect(gf::ClassBuilder<Gauge>& c) {
    c.staticRef("instance", &instance)
        .field("level", &Gauge::level)
        .field("ticks", &Gauge::ticks)
        .field("label", &Gauge::label)
        .field("target", &Gauge::target)
        .field("table", &Gauge::table)
        .op("Fill", &Gauge::Fill);
  }
};

class Runner : public ::testing::Test {
 protected:
  void SetUp() override {
    store = gf::PreferenceStore::openInMemory();
    gf::setCurrentPrefs(store.get());
    gf::Log::setEcho(false);
    world.registerScene("Bench", 0, [](gf::World& w) {
      auto& dial = w.createObject("Panel");
      auto& g = *w.createObject("Dial", &dial).addComponent<Gauge>();
      g.target = &dial;
    });
    world.loadSceneNow("Bench");
  }
  void TearDown() override {
    gf::setCurrentPrefs(nullptr);
    gf::Log::setEcho(true);
  }
  std::string run(const std::string& script, int expectedFailures) {
    std::ostringstream out;
    gf::ScriptHooks hooks;
    hooks.freshProfile = [] { gf::prefs().deleteAll(); };
    gf::ScriptRunner runner(world, hooks, out);
    EXPECT_EQ(runner.runText(script), expectedFailures) << out.str();
    return out.str();
  }
  std::unique_ptr<gf::PreferenceStore> store;
  gf::World world;
};

TEST_F(Runner, ExpectationsPassAcrossQueriesTargetsAndFields) {
  const std::string out = run(R"(
pref set Doller int 1000
pref set Ratio float 0.25
pref set Name text "Ash \"the\" one"
expect pref Doller == 1000
expect pref Ratio ~= 0.25
expect pref Name == "Ash \"the\" one"
expect pref Missing == <absent>
expect has Doller == true
pref delete Doller
expect has Doller == false
expect field @Gauge level ~= 0.5
expect field Gauge.instance label == "idle"
expect field Panel/Dial:Gauge table[2] == 8
expect field @Gauge table.count == 3
expect field @Gauge target.name == "Panel"
expect field @Gauge target.active == true
call @Gauge Fill 0.25
expect field @Gauge level ~= 0.75
set @Gauge label "busy"
expect field @Gauge[-1] label contains "us"
frames 3
expect field @Gauge ticks >= 3
run 1
expect time ~= {time}
expect field @Gauge ticks > 60
expect count Gauge == 1
expect scene == "Bench"
expect exists Panel/Dial == true
expect active Nowhere == false
)",
                              0);
  EXPECT_NE(out.find("ok line 5: expect pref Doller == 1000"), std::string::npos) << out;
  EXPECT_NE(out.find("21 passed, 0 failed"), std::string::npos) << out;
}

TEST_F(Runner, FaultsAreReportedWithTheirLineAndTheScriptGoesOn) {
  const struct {
    const char* line;
    const char* says;
  } cases[] = {
      {"expect field @Gauge level == 3",
       "FAIL line 1: expect field @Gauge level == 3 (expected == 3, actual 0.5)"},
      {"teleport home", "FAIL line 1: unknown command 'teleport'"},
      {"expect field @Nobody level == 1", "FAIL line 1:"},
      {"expect field @Gauge depth == 1", "FAIL line 1:"},
      {"call @Gauge Explode", "FAIL line 1:"},
      {"call @Gauge Fill", "FAIL line 1:"},
      {"load Nowhere", "FAIL line 1: no scene 'Nowhere'"},
      {"press Fire", "FAIL line 1: input is not available"},
      {"until field @Gauge ticks > 100000 within 0.1", "FAIL line 1:"},
  };
  for (const auto& c : cases) {
    const std::string out = run(std::string(c.line) + "\nexpect field @Gauge label == \"idle\"\n", 1);
    EXPECT_NE(out.find(c.says), std::string::npos) << c.line << "\n" << out;
    EXPECT_NE(out.find("ok line 2:"), std::string::npos) << "the script went on after: " << c.line;
  }
}

TEST_F(Runner, ProfileFreshEmptiesTheStoreInUse) {
  gf::prefs().setInt("LIFE", 3);
  run("profile fresh\nexpect has LIFE == false\n", 0);
  EXPECT_FALSE(gf::prefs().hasKey("LIFE"));
}

TEST(ScriptWords, QuotesEscapesAndComments) {
  const auto w = gf::splitWords(R"(expect text "A \"b\"\nc" == {pref X}  # note)");
  ASSERT_EQ(w.size(), 5u);
  EXPECT_TRUE(gf::isQuoted(w[2]));
  EXPECT_EQ(gf::unquote(w[2]), "A \"b\"\nc");
  EXPECT_EQ(w[4], "{pref X}");
}

}  // namespace
