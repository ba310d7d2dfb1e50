// The real binary against edited prefabs: each kind of prefab changes the
// game as its file says, and a faulty one stops the game before it starts.
#include "game/EditedAssets.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

namespace {

using gf::test::AssetCopy;
using gf::test::EditedGame;
using gf::test::Outcome;
using nlohmann::json;

// Level 1 with its first zombie come.
constexpr const char* kLevelWithAZombie = R"scn(profile fresh
load Home
frames 2
set DDOL.Inst Selected_Level 1
load Play
set Level_Controller.instace Zombie_Numbers[0] 1
until count Chasing == 1 within 15
frames 2
)scn";

TEST(EditedPrefabs, EachKindOfPrefabChangesTheGame) {
  const EditedGame games[] = {
      // A gun: twice the pistol's damage takes a zombie in two body hits.
      {"gun",
       {{"prefabs/Glock.json", "/children/0/components/GunControlSystem/gunDamage", 50}},
       R"scn(spawn Glock Player(Clone)/FirstPersonCharacter/WeaponHolder
expect field Player(Clone)/FirstPersonCharacter/WeaponHolder/Glock/Muzzle:GunControlSystem gunDamage == 50
call Zombie(Clone)/Torso:EnemyDamage SetDamage {field Player(Clone)/FirstPersonCharacter/WeaponHolder/Glock/Muzzle:GunControlSystem gunDamage}
expect field Zombie(Clone):HealthManager IsDead == false
call Zombie(Clone)/Legs:EnemyDamage SetDamage {field Player(Clone)/FirstPersonCharacter/WeaponHolder/Glock/Muzzle:GunControlSystem gunDamage}
expect field Zombie(Clone):HealthManager IsDead == true

)scn"},
      // An enemy: a head so weak that one pistol-sized hit kills (the
      // spawner sets the zombie's health itself).
      {"zombie",
       {{"prefabs/Zombie.json", "/children/0/components/HealthManager/damageFactor", 4}},
       R"scn(call Zombie(Clone)/Head:EnemyDamage SetDamage 25
expect field Zombie(Clone):HealthManager IsDead == true

)scn"},
      // The player: a wider view.
      {"player",
       {{"prefabs/Player.json", "/children/0/components/Camera/fieldOfView", 75}},
       R"scn(expect field Player(Clone)/FirstPersonCharacter:Camera fieldOfView ~= 75

)scn"},
      // An effect another prefab names: hit puffs that linger.
      {"effect",
       {{"prefabs/BulletHit.json", "/components/TimedRemoval/lifetime", 9}},
       R"scn(spawn Glock Player(Clone)/FirstPersonCharacter/WeaponHolder
expect field Player(Clone)/FirstPersonCharacter/WeaponHolder/Glock/Muzzle:GunControlSystem ParticleHited.name == "BulletHit"
spawn BulletHit
expect field BulletHit(Clone):TimedRemoval lifetime ~= 9

)scn"},
      // An animator: the zombie takes twice as long to fall.
      {"animator",
       {{"animators/Zombie.json", "/states/5/length", 3.2}},
       R"scn(call Zombie(Clone):Animator Play Death
run 1.6
expect field Zombie(Clone):Animator state == "BaseLayer.Death"
expect field Zombie(Clone):Animator normalizedTime > 0.45
expect field Zombie(Clone):Animator normalizedTime < 0.55
)scn"},
  };
  for (EditedGame g : games) {
    g.script = kLevelWithAZombie + g.script;
    gf::test::expectEditedGame(g);
  }
}

// A variant is its base with other numbers: a runner is the zombie, faster.
TEST(EditedPrefabs, AVariantFileIsItsBaseWithItsOwnNumbers) {
  const AssetCopy assets("variant");
  std::ofstream(assets.file("prefabs/Runner.json")) << R"scn({
  "format": 1,
  "extends": "Zombie",
  "components": {"NavMeshAgent": {"speed": 3}, "HealthManager": {"health": 60}}
})scn";
  const Outcome run = assets.script(std::string(kLevelWithAZombie) + R"scn(spawn Runner
expect field Runner(Clone):NavMeshAgent speed ~= 3
expect field Runner(Clone):HealthManager health ~= 60
expect field Runner(Clone):NavMeshAgent angularSpeed ~= {field Zombie(Clone):NavMeshAgent angularSpeed}
expect exists Runner(Clone)/Head == true
expect field Runner(Clone)/Head:HealthManager referer.name == "Runner(Clone)"
)scn");
  EXPECT_EQ(run.code, 0) << run.output;
  EXPECT_NE(run.output.find(" 0 failed"), std::string::npos) << run.output;
}

struct Fault {
  const char* name;
  const char* file;
  const char* pointer;  // where to spoil, and where the message must point
  json value;
  const char* why;
};

TEST(EditedPrefabs, AFaultyPrefabStopsTheGameAndLeavesTheProfileAlone) {
  const Fault faults[] = {
      {"unknown component", "prefabs/Zombie.json", "/components/Zombiness", json::object(),
       "unknown component 'Zombiness'"},
      {"unknown field", "prefabs/Zombie.json", "/components/HealthManager/helth", 100,
       "unknown field 'helth' of HealthManager"},
      {"wrong type", "prefabs/Glock.json", "/children/0/components/GunControlSystem/gunDamage", "lots",
       "expected a whole number"},
      {"dangling reference", "prefabs/Glock.json", "/components/GunControlBehavior/gunContrlSys", "Barrel",
       "no object 'Barrel' in this prefab"},
      {"reference to the wrong kind", "prefabs/Glock.json", "/components/GunControlBehavior/gunContrlSys",
       "CasingPort", "object 'CasingPort' has no GunControlSystem"},
      {"extends cycle", "prefabs/Glock.json", "/extends", "MP5K", "\"extends\" goes round in a cycle"},
      {"unknown asset", "prefabs/Zombie.json", "/components/Chasing/attackSound", "zombie.sneeze",
       "no sound named \"zombie.sneeze\""},
  };
  for (const Fault& f : faults) {
    SCOPED_TRACE(f.name);
    gf::test::expectRefusal(
        f.file, [&](const AssetCopy& a) { a.set(f.file, f.pointer, f.value); }, f.pointer, f.why);
  }
  SCOPED_TRACE("truncated");
  gf::test::expectRefusal(
      "prefabs/Player.json",
      [](const AssetCopy& a) {
        const std::string text = gf::test::readText(a.file("prefabs/Player.json"));
        std::ofstream(a.file("prefabs/Player.json")) << text.substr(0, text.size() / 2);
      },
      "Player.json: line ", "is not valid JSON (the file ends too soon)");
}

}  // namespace
