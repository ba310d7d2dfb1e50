/*
 * Checks the log a World keeps of moved Transforms, which lets a reader handle just what changed
 * instead of scanning the whole scene. Logging is off until keepMoveLog(true); after that, changes
 * to a Transform gather in one entry whose bits say what kind of change it was. takeMoves hands
 * over the entries and empties the log, so the tests take it once to drop the set-up and again to
 * see the change under test.
 */
#include "platform/core/Transform.h"
#include "platform/core/World.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include <functional>
#include <vector>

namespace {

using Moves = std::vector<gf::World::Move>;

// Taking is destructive: a second call right after the first returns nothing.
Moves taken(gf::World& w) {
  Moves out;
  w.takeMoves(out);
  return out;
}

// Each way of moving a Transform is logged once, with what it changed.
TEST(MoveLog, LogsEachMovedTransformOnceWithWhatChanged) {
  struct Case {
    const char* what;
    std::function<void(gf::Transform&, gf::GameObject& other)> move;
    uint8_t kinds;
  };
  const Case cases[] = {
      {"a position",
       [](gf::Transform& t, auto&) {
         t.setPosition({1, 2, 3});
       },
       gf::Transform::kPlaced},
      {"a local value added to", [](gf::Transform& t, auto&) { t.localPosition += glm::vec3(1, 0, 0); },
       gf::Transform::kPlaced},
      {"a turn",
       [](gf::Transform& t, auto&) {
         t.rotate({0, 90, 0});
       },
       gf::Transform::kPlaced},
      {"a scale", [](gf::Transform& t, auto&) { t.localScale = glm::vec3(2); }, gf::Transform::kScaled},
      {"moved twice and scaled",
       [](gf::Transform& t, auto&) {
         // Three writes of two kinds must end as one entry with both bits set, not as three
         // entries.
         t.setPosition({1, 0, 0});
         t.localScale *= 2.0f;
         t.setPosition({2, 0, 0});
       },
       gf::Transform::kPlaced | gf::Transform::kScaled},
      {"a new parent", [](gf::Transform& t, gf::GameObject& o) { t.gameObject().setParent(&o, false); },
       gf::Transform::kReparented},
  };
  for (const Case& c : cases) {
    gf::World w;
    w.keepMoveLog(true);
    gf::GameObject& g = w.createObject("Mover");
    gf::GameObject& other = w.createObject("Other");
    // Throws away whatever creating the two objects logged, so the single entry expected below
    // belongs to the move.
    taken(w);
    c.move(g.transform(), other);
    const Moves moves = taken(w);
    ASSERT_EQ(moves.size(), 1u) << c.what;
    EXPECT_EQ(moves[0].transform, &g.transform()) << c.what;
    // Masked, so an entry may carry further bits; only the expected ones are required.
    EXPECT_EQ(moves[0].kinds & c.kinds, c.kinds) << c.what;
    EXPECT_TRUE(taken(w).empty()) << c.what << ": taking the log empties it";
  }
}

TEST(MoveLog, KeepsNothingWhileOffAndForgetsWhatIsDestroyed) {
  gf::World w;
  gf::GameObject& a = w.createObject("A");
  a.transform().setPosition({1, 0, 0});
  EXPECT_TRUE(taken(w).empty()) << "no log until asked for";

  w.keepMoveLog(true);
  gf::GameObject& doomed = w.createObject("Doomed");
  gf::GameObject& templ = w.createTemplate("Template");
  taken(w);
  doomed.transform().setPosition({2, 0, 0});
  templ.transform().setPosition({3, 0, 0});
  // Moved last and the only one to remain, so the single entry also shows that dropping the
  // destroyed one leaves its neighbours in place.
  a.transform().setPosition({4, 0, 0});
  w.destroy(&doomed);
  // Without this step the object would still be alive and its entry still in the log.
  w.step(1.f / 60.f);  // destruction happens at the end of the frame
  const Moves moves = taken(w);
  ASSERT_EQ(moves.size(), 1u) << "a destroyed Transform leaves the log; templates never enter it";
  EXPECT_EQ(moves[0].transform, &a.transform());
}

// The local values stay plain values to read, copy and reflect.
TEST(MoveLog, LocalValuesReadAndReflectAsTheirValues) {
  gf::World w;
  w.keepMoveLog(true);
  gf::GameObject& g = w.createObject("G");
  g.transform().localPosition = glm::vec3(1, 2, 3);
  glm::vec3 copy = g.transform().localPosition;
  copy.x = 9;  // a copy is tied to nothing
  EXPECT_EQ(copy, glm::vec3(9, 2, 3));
  EXPECT_EQ(g.transform().localPosition, glm::vec3(1, 2, 3));
  // value() gives the plain glm::vec3 behind the logging field, for templates such as glm::length
  // that want the vector type itself.
  EXPECT_FLOAT_EQ(glm::length(g.transform().localPosition.value()), glm::length(glm::vec3(1, 2, 3)));
  // Clears the write made above, so the count of 1 at the end stands for the reflected write
  // alone.
  taken(w);
  const gf::FieldInfo* field = gf::Transform::staticType().findField("localPosition");
  ASSERT_NE(field, nullptr);
  // The setter gets the component through its gf::Component base and the new value wrapped in a
  // gf::Value, with no mention of the field's C++ type.
  ASSERT_TRUE(field->set(static_cast<gf::Component*>(&g.transform()), gf::Value{glm::vec3(4, 5, 6)}));
  EXPECT_EQ(g.transform().localPosition, glm::vec3(4, 5, 6));
  EXPECT_EQ(taken(w).size(), 1u) << "a write through reflection is logged too";
}

}  // namespace
