/*
 * Looks up each type and method name listed by SaveFailureGuard in the type registry, so a name
 * without a registered operation fails the test.
 */
#include "game/profile/SaveFailureGuard.h"

#include "platform/core/Reflect.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using gf::game::SaveFailureGuard;

// A renamed operation would silently leave its button on sale.
TEST(SaveFailureGuard, EveryProgressActionIsARealOperation) {
  int count = 0;
  SaveFailureGuard::forEachProgressAction([&](std::string_view type, std::string_view method) {
    ++count;
    const gf::TypeInfo* info = gf::TypeRegistry::find(std::string(type));
    ASSERT_NE(info, nullptr) << type;
    EXPECT_NE(info->findOp(std::string(method)), nullptr) << type << "." << method;
  });
  // Without this an empty list would pass unchecked.
  EXPECT_GT(count, 0);
}

}  // namespace
