#include "platform/core/Reflect.h"
#include "platform/physics/ComponentTypes.h"

#include <gtest/gtest.h>

namespace {

// A service's list also registers the services it uses (here core).
TEST(TypeRegistration, ThePhysicsListRegistersItsTypesAndThoseOfCore) {
  gf::registerPhysicsTypes();
  for (const char* name : {"Transform", "Rigidbody", "Collider", "BoxCollider", "SphereCollider",
                           "CapsuleCollider", "MeshCollider", "TerrainCollider"}) {
    const gf::TypeInfo* t = gf::TypeRegistry::find(name);
    ASSERT_NE(t, nullptr) << name;
    EXPECT_EQ(t->name, name);
  }
}

}  // namespace
