/*
 * Checks how zombies of one wave get their varied appearance: height, build, colours and gait.
 * Waves are raised from the real template and stepped once so that the looks are chosen, then the
 * looks are compared as tuples between crowds and within one. Further tests follow the look into
 * the ModelRenderer, including the fall picked by the zone of the killing blow, and feed the
 * palette parser good and bad text.
 */
#include "game/enemies/ZombieLook.h"

#include "EnemyWorld.h"
#include "content/templates/Templates.h"
#include "game/enemies/EnemyDamage.h"
#include "game/enemies/HealthManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/render/ModelRenderer.h"

#include <set>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

namespace gf::game {
namespace {

using Look = std::tuple<float, float, int, int, int, std::string>;

// A tuple brings equality and ordering with it, which the comparisons of whole crowds and the
// std::set below rely on.
Look lookOf(const ZombieLook& z) {
  return {z.height, z.build, z.skin, z.shirt, z.trousers, z.gait};
}

// A wave as the spawner raises it: one zombie at each point, the same frame.
// Without looks, their components are switched off before they start.
std::vector<gf::GameObject*> raiseWave(gf::World& world, int count, bool dressed = true) {
  // Each zombie stands 3 units further along x and 1 unit back along z than the one before, so no
  // two share a position.
  gf::GameObject* zombieTemplate = gf::content::buildZombieTemplate(world);
  if (!zombieTemplate) throw std::runtime_error("the zombie prefab is refused");
  std::vector<gf::GameObject*> out;
  for (int i = 0; i < count; ++i) {
    out.push_back(world.instantiate(*zombieTemplate, {float(i) * 3.f, 0, 12.f - float(i)}, {1, 0, 0, 0}));
    if (!dressed) out.back()->getComponent<ZombieLook>()->setEnabled(false);
  }
  // The single step comes after the loop, so the whole wave starts in the same frame, and a look
  // switched off above never gets to start.
  world.step(1.0f / 60.0f);
  return out;
}

std::vector<Look> looksOf(const std::vector<gf::GameObject*>& zombies) {
  std::vector<Look> out;
  for (gf::GameObject* z : zombies) out.push_back(lookOf(*z->getComponent<ZombieLook>()));
  return out;
}

class ZombieLookTest : public testing::EnemyWorld {
 protected:
  std::vector<gf::GameObject*> wave(int count) { return raiseWave(world, count); }
};

// A crowd raised with its looks switched off serves as the yardstick for the shared random stream.
// With the same seed, the next number drawn after the wave must match the dressed run; one extra
// draw by a look would shift it.
TEST_F(ZombieLookTest, TheSameSeedRaisesTheSameCrowdAndLeavesTheSharedStreamAlone) {
  // Each crowd rises in a world of its own, as a replayed run would.
  auto crowd = [](uint64_t seed, bool dressed, uint64_t& nextShared) {
    gf::Random::seed(seed);
    gf::World w;
    auto looks = looksOf(raiseWave(w, 12, dressed));
    // Drawn after the wave, this number reveals how far the shared stream has moved.
    nextShared = gf::Random::engine()();
    return looks;
  };
  uint64_t sharedA = 0, sharedB = 0, sharedC = 0, sharedPlain = 0;
  const auto a = crowd(77, true, sharedA);
  const auto b = crowd(77, true, sharedB);
  const auto c = crowd(78, true, sharedC);
  crowd(77, false, sharedPlain);
  EXPECT_EQ(a, b) << "a replayed seed dresses every zombie the same";
  EXPECT_NE(a, c) << "another seed, another crowd";
  EXPECT_EQ(sharedA, sharedPlain) << "dressing the crowd drew nothing from the shared stream";
}

TEST_F(ZombieLookTest, ZombiesOfOneWaveDifferAndStayInTheirRanges) {
  const auto zombies = wave(8);
  const auto looks = looksOf(zombies);
  // The set drops duplicates, so equal sizes mean that no two of the eight looks match in every
  // part.
  EXPECT_EQ(std::set<Look>(looks.begin(), looks.end()).size(), looks.size()) << "no two zombies alike";
  std::set<int> skins, shirts;
  std::set<gf::Material*> skinMaterials;
  for (gf::GameObject* z : zombies) {
    const auto& look = *z->getComponent<ZombieLook>();
    EXPECT_GE(look.height, look.heightRange.x);
    EXPECT_LE(look.height, look.heightRange.y);
    EXPECT_GE(look.skin, 0) << "the shipped palettes are read";
    EXPECT_GE(look.shirt, 0);
    EXPECT_GE(look.trousers, 0);
    skins.insert(look.skin);
    shirts.insert(look.shirt);
    const auto* renderer = z->getComponent<gf::ModelRenderer>();
    EXPECT_FLOAT_EQ(renderer->scale.y, look.height) << "the drawn figure takes the height";
    EXPECT_EQ(renderer->clipVariant, look.gait);
    // Materials are collected by pointer, so zombies with the same skin tone must share one
    // object. With separate copies this set would outgrow the set of skins.
    skinMaterials.insert(renderer->partMaterial(size_t(renderer->model->partIndex("head"))).get());
  }
  EXPECT_GT(skins.size(), 1u);
  EXPECT_GT(shirts.size(), 1u);
  EXPECT_EQ(skinMaterials.size(), skins.size()) << "one shared material per skin tone keeps batches few";
}

// Each of three zombies is killed through another zone, so the variants cannot influence one
// another.
TEST_F(ZombieLookTest, TheBodyFallsTheWayTheKillingBlowThrewIt) {
  const struct {
    const char* zone;
    const char* variant;
  } cases[] = {{"Head", "Head"}, {"Legs", "Legs"}, {"Torso", "Torso"}};
  const auto zombies = wave(3);
  for (size_t i = 0; i < 3; ++i) {
    gf::GameObject* z = zombies[i];
    // The blow goes to the zone's own HealthManager, while the result is read from the renderer on
    // the root. 1000 is far more than the 100 health a zombie starts with.
    z->find(cases[i].zone)->getComponent<HealthManager>()->ApplyDamage(1000);
    frames(1);
    const auto* renderer = z->getComponent<gf::ModelRenderer>();
    EXPECT_EQ(renderer->clipVariant, cases[i].variant) << cases[i].zone;
    EXPECT_TRUE(renderer->model->hasClip("Death")) << "a zone without its own fall keeps the plain one";
  }
  // The variant extends the clip's name: Death with Head gives DeathHead. The torso has no such
  // check, as the plain Death clip may serve it.
  EXPECT_TRUE(zombies[0]->getComponent<gf::ModelRenderer>()->model->hasClip("DeathHead"));
  EXPECT_TRUE(zombies[1]->getComponent<gf::ModelRenderer>()->model->hasClip("DeathLegs"));
}

// Colours are three numbers from 0 to 1, separated by semicolons with or without a space. One bad
// entry refuses the whole text: "0.5 0.6 0.4; red" yields no colours, not the one good one.
TEST(ZombieLookPalette, ReadsColoursAndRefusesWhatIsNot) {
  const struct {
    const char* text;
    size_t count;
  } cases[] = {{"0.5 0.6 0.4", 1},     {"0.5 0.6 0.4; 1 1 1;0 0 0", 3}, {"", 0},
               {"0.5 0.6", 0},         {"0.5 0.6 0.4 0.3", 0},          {"1.5 0 0", 0},
               {"0.5 0.6 0.4; red", 0}};
  for (const auto& c : cases) {
    std::vector<gf::Color> colors;
    EXPECT_EQ(parsePalette(c.text, colors), c.count > 0) << c.text;
    EXPECT_EQ(colors.size(), c.count) << c.text;
  }
}

}  // namespace
}  // namespace gf::game
