#include "platform/core/ComponentTypes.h"
#include "platform/core/Log.h"
#include "platform/core/Reflect.h"

#include <gtest/gtest.h>

namespace {

// The engine's own list registers its types; a test of one service needs
// nothing but that service's register<Service>Types().
TEST(TypeRegistration, TheCoreListRegistersTransform) {
  gf::registerCoreTypes();
  const gf::TypeInfo* t = gf::TypeRegistry::find("Transform");
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->name, "Transform");
  EXPECT_TRUE(t->isA(*gf::TypeRegistry::find("Component")));
}

TEST(TypeRegistration, RegisteringAgainChangesNothing) {
  gf::registerCoreTypes();
  const size_t before = gf::TypeRegistry::all().size();
  gf::Log::clear();
  gf::registerCoreTypes();
  EXPECT_EQ(gf::TypeRegistry::all().size(), before);
  EXPECT_EQ(gf::Log::count("declared twice"), 0);
}

}  // namespace
