/*
 * Drives gf::ScriptRunner with whole scripts against a small live world and checks both the
 * failure count it returns and the text it prints. The Runner fixture loads a scene holding one
 * Gauge, a component whose reflected fields and Fill operation the scripts use by name. Most tests
 * go through run(), which makes a fresh runner over the same world and preference store, so
 * changes made by one script last for the next within a test. The final test checks gf::splitWords
 * alone.
 */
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
      // The variable dial is the parent object Panel, while the Gauge sits on its child Dial. The
      // gauge's target is therefore Panel.
      auto& dial = w.createObject("Panel");
      auto& g = *w.createObject("Dial", &dial).addComponent<Gauge>();
      g.target = &dial;
    });
    world.loadSceneNow("Bench");
  }
  void TearDown() override {
    // The current store is a global setting but the store belongs to the fixture, so it is unset
    // before the store is destroyed.
    gf::setCurrentPrefs(nullptr);
    gf::Log::setEcho(true);
  }
  std::string run(const std::string& script, int expectedFailures) {
    std::ostringstream out;
    gf::ScriptHooks hooks;
    // `profile fresh` does its work through this hook, which looks up the store when it runs, not
    // when it is made.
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
      {"frametime nan", "FAIL line 1: frametime must be a positive number of seconds"},
      {"frametime inf", "FAIL line 1: frametime must be a positive number of seconds"},
      {"frametime -0.5", "FAIL line 1: frametime must be a positive number of seconds"},
      {"run nan", "FAIL line 1: run 'nan': a duration is a finite number of seconds"},
      {"run inf", "FAIL line 1: run 'inf':"},
      {"run -5", "FAIL line 1: run '-5':"},
      {"run 1e30", "FAIL line 1: run '1e30': a duration is at most"},
      {"until field @Gauge ticks > 0 within inf", "FAIL line 1: within 'inf':"},
      {"until field @Gauge ticks > 0 within nan", "FAIL line 1: within 'nan':"},
      {"until field @Gauge ticks > 0 within -1", "FAIL line 1: within '-1':"},
      {"axis Movement nan 0", "FAIL line 1: axis takes finite numbers"},
      {"axis Movement 0 inf", "FAIL line 1: axis takes finite numbers"},
      {"pref set Sensitivity float nan", "FAIL line 1: 'nan' is not a finite number"},
  };
  for (const auto& c : cases) {
    const std::string out = run(std::string(c.line) + "\nexpect field @Gauge label == \"idle\"\n", 1);
    EXPECT_NE(out.find(c.says), std::string::npos) << c.line << "\n" << out;
    EXPECT_NE(out.find("ok line 2:"), std::string::npos) << "the script went on after: " << c.line;
  }
}

// 5,000 picks of six characters make about 30,000 characters and fit in 65,536; 100,000 picks make
// about 600,000 and do not. The 40,000 braces fit, so there the nesting limit has to answer. In
// the last case the inner count is 3 and table[3] is one past the last element, so the failure
// starts inside a nested query and must still count once.
TEST_F(Runner, NoLineCanExhaustTheStack) {
  auto repeated = [](const std::string& part, size_t n) {
    std::string out;
    for (size_t i = 0; i < n; ++i) out += part;
    return out;
  };
  const struct {
    std::string line;
    int failures;
    const char* says;
  } cases[] = {
      // A long chain of picks is fine as long as the line fits.
      {"expect field @Gauge" + repeated(">Gauge", 5000) + " level ~= 0.5", 0, "ok line 1:"},
      {"expect field @Gauge" + repeated(">Gauge", 100000) + " level ~= 0.5", 1,
       "FAIL line 1: the line is longer than 65536 characters"},
      {"print " + repeated("{", 20000) + repeated("}", 20000), 1, "FAIL line 1: '{' nested deeper than 32"},
      {"print " + repeated("{", 20000), 1, "FAIL line 1: unbalanced '{'"},
      {"expect field @Gauge ticks == {field @Gauge {text Panel/Dial}}", 1, "FAIL line 1:"},
      {"expect field @Gauge table.count == {field @Gauge table[{field @Gauge table.count}]}", 1,
       "FAIL line 1:"},
  };
  for (const auto& c : cases) {
    const std::string out = run(c.line + "\nexpect field @Gauge label == \"idle\"\n", c.failures);
    EXPECT_NE(out.find(c.says), std::string::npos) << c.line.substr(0, 80) << "\n" << out.substr(0, 400);
    EXPECT_NE(out.find("ok line 2:"), std::string::npos)
        << "the script went on after " << c.line.substr(0, 80);
  }
}

// The inner query yields the label, `level`, which becomes the field name of the outer one, so the
// line compares the gauge's level with 0.5.
TEST_F(Runner, NestedQueriesAnswerTheInnerOneFirst) {
  run("set @Gauge label \"level\"\nexpect field @Gauge {field @Gauge label} ~= 0.5\n", 0);
}

TEST_F(Runner, AStopSignalEndsTheRunAfterTheLineInProgress) {
  std::ostringstream out;
  gf::ScriptHooks hooks;
  int polls = 0;
  // The signal arrives during the long run of line 2.
  hooks.stopSignal = [&polls] { return ++polls > 20 ? 15 : 0; };
  gf::ScriptRunner runner(world, hooks, out);
  const int failures = runner.runText("frames 1\nrun 100\nset @Gauge label \"late\"\nframes 1\n");
  EXPECT_EQ(failures, 1) << out.str();
  EXPECT_EQ(runner.stoppedBy(), 15);
  EXPECT_NE(out.str().find("FAIL line 3: stopped by signal 15; the rest of the script was not run"),
            std::string::npos)
      << out.str();
  EXPECT_EQ(Gauge::instance->label, "idle");
  EXPECT_LT(Gauge::instance->ticks, 100 * 60);
}

TEST_F(Runner, ProfileFreshEmptiesTheStoreInUse) {
  gf::prefs().setInt("LIFE", 3);
  run("profile fresh\nexpect has LIFE == false\n", 0);
  EXPECT_FALSE(gf::prefs().hasKey("LIFE"));
}

// The braced query stays one word despite its space and the note is dropped, which leaves five
// words. A quoted word keeps its quotes until unquote() removes them and resolves the escapes.
TEST(ScriptWords, QuotesEscapesAndComments) {
  const auto w = gf::splitWords(R"(expect text "A \"b\"\nc" == {pref X}  # note)");
  ASSERT_EQ(w.size(), 5u);
  EXPECT_TRUE(gf::isQuoted(w[2]));
  EXPECT_EQ(gf::unquote(w[2]), "A \"b\"\nc");
  EXPECT_EQ(w[4], "{pref X}");
}

}  // namespace
