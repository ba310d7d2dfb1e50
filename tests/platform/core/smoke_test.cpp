/*
 * Checks that an object created in a fresh world is found again by its name, and that its
 * component's type is known to the registry by class name.
 */
#include "platform/core/World.h"

#include <gtest/gtest.h>

namespace {
class Probe : public gf::Component {
  GF_COMPONENT(Probe, gf::Component)
 public:
  int speed = 3;
  gf::ObjRef other;
  static void reflect(gf::ClassBuilder<Probe>& c) {
    c.field("speed", &Probe::speed).field("other", &Probe::other);
  }
};
}  // namespace

TEST(CoreSmoke, CreatesAndFinds) {
  gf::World w;
  auto& g = w.createObject("A");
  auto* p = g.addComponent<Probe>();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(w.find("A"), &g);
  EXPECT_NE(gf::TypeRegistry::find("Probe"), nullptr);
}
