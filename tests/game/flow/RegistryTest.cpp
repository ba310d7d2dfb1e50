/*
 * Checks the two keyed registries, one for prefabs and one for sprites, in a fresh world per test.
 * Each is reached by looking up a scene object by name, and then searched by key in list order.
 * The last test goes through the operations registered on the component's type instead of the C++
 * methods, since scene content calls them by name.
 */
#include "game/flow/PrefabManager.h"
#include "game/flow/SpriteManager.h"

#include "FlowWorld.h"
#include "platform/ui/Sprite.h"

#include <gtest/gtest.h>

namespace {

using gf::game::PrefabManager;
using gf::game::SpriteManager;

TEST(Registries, TheFirstItemWithAnExactlyMatchingKeyWins) {
  FlowWorld fw;
  gf::World& w = fw.world();
  auto& a = w.createTemplate("A");
  auto& b = w.createTemplate("B");
  auto* prefabs = w.createObject("PrefabManager").addComponent<PrefabManager>();
  // Two entries share the key "Zombie": a stands before b, so a is the answer. The lower-case
  // entry in front must be passed over.
  prefabs->prefabs = {{"zombie", &b}, {"Zombie", &a}, {"Zombie", &b}};
  EXPECT_EQ(PrefabManager::GetInstance(), prefabs);
  EXPECT_EQ(prefabs->GetPrefab("Zombie").get(), &a);
  EXPECT_EQ(prefabs->GetPrefab("zombie").get(), &b) << "keys compare case-sensitively";
  EXPECT_FALSE(prefabs->GetPrefab("Zombie "));

  auto coin = gf::Sprite::make("coin");
  auto* sprites = w.createObject("SpriteManager").addComponent<SpriteManager>();
  sprites->sprites = {{"Coin", coin}, {"Coin", gf::Sprite::make("other")}};
  EXPECT_EQ(SpriteManager::GetInstance(), sprites);
  EXPECT_EQ(sprites->GetSprite("Coin"), coin);
  EXPECT_EQ(sprites->GetSprite("Life"), nullptr);
}

TEST(Registries, AreFoundByObjectNameOnEveryCall) {
  FlowWorld fw;
  gf::World& w = fw.world();
  EXPECT_EQ(PrefabManager::GetInstance(), nullptr);
  auto& holder = w.createObject("Registry");
  auto* prefabs = holder.addComponent<PrefabManager>();
  EXPECT_EQ(PrefabManager::GetInstance(), nullptr) << "only the object named \"PrefabManager\" counts";
  holder.name = "PrefabManager";
  EXPECT_EQ(PrefabManager::GetInstance(), prefabs);
  w.destroy(&holder);
  // Time runs on so the destroyed object is gone before the next lookup.
  fw.run(0.1f);
  EXPECT_EQ(PrefabManager::GetInstance(), nullptr) << "nothing is cached";
}

TEST(Registries, TheLookupsAreOperationsSceneContentCanCallByName) {
  FlowWorld fw;
  gf::World& w = fw.world();
  auto& a = w.createTemplate("A");
  auto* prefabs = w.createObject("PrefabManager").addComponent<PrefabManager>();
  prefabs->prefabs = {{"Zombie", &a}};
  auto* sprites = w.createObject("SpriteManager").addComponent<SpriteManager>();
  sprites->sprites = {{"Coin", gf::Sprite::make("coin")}};

  const auto lookUp = [](gf::Component* registry, const char* op, const char* key) {
    const gf::OpInfo* info = registry->type().findOp(op);
    gf::Value found;
    std::string error;
    // A missing operation leaves info null; the && then skips the call and the check below reports
    // the name with an empty error.
    const bool called = info && info->invoke(registry, {gf::Value{std::string(key)}}, found, error);
    EXPECT_TRUE(called) << op << " " << error;
    return gf::formatValue(found);
  };
  // Results are compared as formatted text, so the expected handle is wrapped in a Value the same
  // way.
  EXPECT_EQ(lookUp(prefabs, "GetPrefab", "Zombie"), gf::formatValue(gf::Value{gf::RefValue{a.handle()}}));
  EXPECT_EQ(lookUp(sprites, "GetSprite", "Coin"),
            gf::formatValue(gf::Value{gf::AssetValue{sprites->sprites[0].sprite}}));
  EXPECT_EQ(lookUp(sprites, "GetSprite", "coin"), gf::formatValue(gf::Value{gf::AssetValue{}}))
      << "an unknown key gives none";
}

}  // namespace
