/*
 * Runs the wave spawner in a built scene and counts the clones it leaves in the world. The fixture
 * supplies what the spawner draws on: the selected level, the zombie numbers, a registry template
 * and one spawn group of two points, so a full wave is two zombies. Tests vary the designer's list
 * or the start number, then let time pass and read the clones, the spawner's fields and the log.
 */
#include "game/flow/DDOL.h"
#include "game/flow/EnemySpawner.h"
#include "game/flow/KillReward.h"
#include "game/flow/Level_Controller.h"
#include "game/flow/PrefabManager.h"

#include "FlowWorld.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"

#include <gtest/gtest.h>

namespace {

using namespace gf::game;

struct Spawner : ::testing::Test {
  FlowWorld fw;
  gf::World& w = fw.world();
  gf::GameObject* registryZombie = nullptr;

  EnemySpawner& build(std::vector<gf::ObjRef> designerList) {
    w.createObject("DDOL").addComponent<DDOL>()->Selected_Level = 3;
    // Each entry is 5, so the total does not depend on which one level 3 picks.
    w.createObject("GameManager").addComponent<Level_Controller>()->Zombie_Numbers = {5, 5, 5};
    registryZombie = &w.createTemplate("RegistryZombie");
    // Only this component is added, which is what the incomplete-template message in a later test
    // rests on.
    registryZombie->addComponent<KillReward>();
    w.createObject("PrefabManager").addComponent<PrefabManager>()->prefabs = {{"Zombie", registryZombie}};
    auto& holder = w.createObject("EnemySpawner");
    auto* s = holder.addComponent<EnemySpawner>();
    s->enemies = std::move(designerList);
    Enemy_POS group;
    for (int i = 0; i < 2; ++i) {
      auto& p = w.createObject("Spawn" + std::to_string(i));
      p.transform().setPosition({3.f * i, 0, 10});
      group.Enemy_Spawn_Pos.push_back(&p);
    }
    s->Enemy_Spawn_Pos = {group};
    s->Player_Pos_Number = 0;
    return *s;
  }
  int clonesOf(const std::string& name) const {
    int n = 0;
    for (gf::GameObject* g : w.allObjects())
      if (g && !g->isTemplate() && g->name == name + "(Clone)") ++n;
    return n;
  }
};

TEST_F(Spawner, TheDesignersFirstTemplateWinsOverTheRegistry) {
  auto& designer = w.createTemplate("DesignerZombie");
  designer.addComponent<KillReward>();
  EnemySpawner& s = build({&designer});
  fw.run(10.2f);
  EXPECT_EQ(clonesOf("DesignerZombie"), 2);
  EXPECT_EQ(clonesOf("RegistryZombie"), 0);
  EXPECT_EQ(s.enemies.size(), 2u) << "the registry's template is appended, not used";
}

TEST_F(Spawner, WavesStopAtTheZombieNumberAndAnIncompleteTemplateIsReported) {
  EnemySpawner& s = build({});
  fw.run(10.2f);
  EXPECT_EQ(clonesOf("RegistryZombie"), 2);
  fw.run(6.f);
  EXPECT_EQ(clonesOf("RegistryZombie"), 5) << "2, 2, then 1 of the last wave's two points";
  EXPECT_TRUE(s.StopSpawn);
  // Time for further waves, to show that the stop holds.
  fw.run(6.f);
  EXPECT_EQ(clonesOf("RegistryZombie"), 5);
  EXPECT_EQ(gf::Log::count("lacks Chasing NavMeshAgent HealthManager;"), 1) << "reported once";
}

TEST_F(Spawner, AStartNumberWithoutASpawnGroupCreatesNothing) {
  EnemySpawner& s = build({});
  // Only group 0 exists, so 4 is past the end of the list.
  s.Player_Pos_Number = 4;
  fw.run(12.f);
  EXPECT_EQ(clonesOf("RegistryZombie"), 0);
  EXPECT_EQ(s.counter, 0);
  EXPECT_GE(gf::Log::count("Enemy_Spawn_Pos has no spawn group 4"), 1);
}

}  // namespace
