/*
 * Checks the JSON form of AnimatorController in both directions: a data file is loaded and probed,
 * its written text is read back and compared, and a table of malformed texts must be refused.
 * Loading and parsing signal failure with a null pointer and put the reason in the caller's error
 * string, so the tests stream that string whenever a pointer is unexpectedly null.
 */
#include "platform/anim/AnimatorController.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

namespace gf {
namespace {

// The build has to define GF_TEST_DIR as something a std::string can be made from. The closing
// slash lets a file name be appended directly.
const std::string kData = std::string(GF_TEST_DIR) + "/platform/anim/data/";

TEST(AnimatorControllerJson, LoadsAFile) {
  std::string error;
  auto c = AnimatorController::load(kData + "zombie.json", error);
  // An assertion rather than an expectation, because the lines below dereference the pointer.
  ASSERT_NE(c, nullptr) << error;
  EXPECT_EQ(c->name, "Zombie");
  ASSERT_EQ(c->states.size(), 4u);
  EXPECT_EQ(c->stateIndex("BaseLayer.Walk"), 1);
  EXPECT_EQ(c->states[1].speedParameter, "SpeedMultiplier");
  ASSERT_EQ(c->states[2].events.size(), 1u);
  EXPECT_EQ(formatValue(*c->states[2].events[0].argument), "10");
  // Transitions, conditions and parameters are picked by their position in zombie.json, so
  // reordering that file breaks these checks even if its meaning stays the same.
  EXPECT_TRUE(c->transitions[4].isFromAnyState());
  EXPECT_EQ(c->transitions[2].conditions[0].mode, ConditionMode::If);
  EXPECT_FLOAT_EQ(c->parameters[2].defaultFloat, 1);
}

TEST(AnimatorControllerJson, WritesWhatItReads) {
  std::string error;
  auto c = AnimatorController::load(kData + "zombie.json", error);
  ASSERT_NE(c, nullptr) << error;
  auto again = AnimatorController::fromJson(c->toJson(), error);
  ASSERT_NE(again, nullptr) << error;
  // Compares the two written texts, which needs toJson to give the same key order and number
  // format for equal controllers.
  EXPECT_EQ(again->toJson(), c->toJson());
}

// One refused input: the whole JSON text and a fragment that its error must contain.
struct BadCase {
  const char* json;
  const char* message;
};
class MalformedController : public ::testing::TestWithParam<BadCase> {};

TEST_P(MalformedController, IsRefusedWithAClearError) {
  std::string error;
  EXPECT_EQ(AnimatorController::fromJson(GetParam().json, error), nullptr);
  // A substring match, so the wording around the fragment may change freely.
  EXPECT_NE(error.find(GetParam().message), std::string::npos) << error;
}

// The first text is 12 bytes long and breaks off, so the error points just past its end, at column
// 13. 1e39 is well-formed JSON but exceeds the largest float, about 3.4e38, and so is refused as a
// number.
INSTANTIATE_TEST_SUITE_P(
    AnimatorControllerJson, MalformedController,
    ::testing::Values(
        BadCase{"{\"states\": [", "line 1, column 13 (byte 13): is not valid JSON"},
        BadCase{"[]", "expected an object"},
        BadCase{"{\"states\": [{\"name\": \"A\", \"length\": 1e39}]}", "states[0].length: expected a number"},
        BadCase{"{\"states\": []}", "has no states"},
        BadCase{"{\"states\": [{\"name\": \"A\"}]}", "states[0]: missing 'length'"},
        BadCase{"{\"states\": [{\"name\": \"A\", \"length\": \"1\"}]}",
                "states[0].length: expected a number"},
        BadCase{"{\"states\": [{\"name\": \"A\", \"length\": 0}]}", "'A' needs a positive length"},
        BadCase{"{\"states\": [{\"name\": \"A\", \"length\": 1, \"lop\": true}]}", "unknown key 'lop'"},
        BadCase{"{\"states\": [{\"name\": \"A\", \"length\": 1}, {\"name\": \"A\", \"length\": 1}]}",
                "'A' is defined twice"},
        BadCase{"{\"parameters\": [{\"name\": \"X\", \"type\": \"double\"}], \"states\": [{\"name\": \"A\", "
                "\"length\": 1}]}",
                "'double' is not one of float, int, bool, trigger"},
        BadCase{
            "{\"states\": [{\"name\": \"A\", \"length\": 1}], \"transitions\": [{\"from\": \"A\", \"to\": "
            "\"B\", \"hasExitTime\": true}]}",
            "no state 'B'"},
        BadCase{
            "{\"states\": [{\"name\": \"A\", \"length\": 1}], \"transitions\": [{\"from\": \"A\", \"to\": "
            "\"A\"}]}",
            "neither conditions nor an exit time"},
        BadCase{"{\"parameters\": [{\"name\": \"S\", \"type\": \"float\"}], \"states\": [{\"name\": \"A\", "
                "\"length\": 1}], \"transitions\": [{\"from\": \"*\", \"to\": \"A\", \"conditions\": "
                "[{\"parameter\": \"S\"}]}]}",
                "does not suit its type"},
        BadCase{"{\"states\": [{\"name\": \"A\", \"length\": 1, \"events\": [{\"fraction\": 1.5, "
                "\"operation\": \"F\"}]}]}",
                "outside 0..1"},
        BadCase{"{\"defaultState\": \"Z\", \"states\": [{\"name\": \"A\", \"length\": 1}]}",
                "default state 'Z' does not exist"}));

TEST(AnimatorControllerJson, MissingFileNamesThePath) {
  std::string error;
  EXPECT_EQ(AnimatorController::load("/nonexistent/ctrl.json", error), nullptr);
  EXPECT_NE(error.find("/nonexistent/ctrl.json"), std::string::npos);
}

}  // namespace
}  // namespace gf
