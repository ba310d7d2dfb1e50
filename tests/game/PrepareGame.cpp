// Every game test runs with what the game sets up before its first scene
// (every component type by name, its sounds, the links between
// subsystems), as the game itself does.
#include "AllComponentTypes.h"
#include "content/Scenes.h"

#include <gtest/gtest.h>

namespace {

class PrepareGame : public ::testing::Environment {
 public:
  void SetUp() override {
    gf::registerAllComponentTypes();
    gf::content::prepareGame();
  }
};

[[maybe_unused]] const auto* const kPrepareGame = ::testing::AddGlobalTestEnvironment(new PrepareGame);

}  // namespace
