#include "content/hunt/HuntScene.h"

#include "content/LevelData.h"
#include "content/WorldProps.h"
#include "content/common/CombatHud.h"
#include "content/hunt/HuntLayout.h"
#include "content/hunt/HuntMusic.h"
#include "content/hunt/HuntTerrain.h"
#include "content/hunt/HuntUi.h"
#include "content/templates/Templates.h"
#include "game/ads/AdmobController.h"
#include "game/audio/SoundObjects.h"
#include "game/enemies/Health.h"
#include "game/flow/NewEnamyController.h"
#include "platform/core/Log.h"
#include "platform/core/PrefabLibrary.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/render/Light.h"
#include "platform/render/RenderSettings.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"

#include <string>

namespace gf::content {
namespace {

using gf::game::NewEnamyController;

void lighting(gf::World& world) {
  if (auto* settings = world.service<gf::RenderSettings>()) {
    // A sick green dusk over the yard; the floodlights carry the rest.
    settings->ambientIntensity = 0.6f;
    settings->ambientSkyColor = {0.36f, 0.42f, 0.4f, 1};
    settings->ambientGroundColor = {0.14f, 0.15f, 0.11f, 1};
    settings->fog = true;
    settings->fogColor = {0.2f, 0.23f, 0.2f, 1};
    settings->fogDensity = 0.02f;
  }
  gf::GameObject& sun = world.createObject("Sun");
  sun.transform().setEulerAngles({35, 60, 0});
  auto* light = sun.addComponent<gf::Light>();
  light->lightType = gf::LightType::Directional;
  light->color = {0.95f, 0.82f, 0.62f};
  light->intensity = 0.8f;
  light->shadows = true;
}

// Named points for the spawner to draw from, under one holder.
std::vector<gf::ObjRef> points(gf::World& world, const char* holder, const char* name,
                               const std::vector<glm::vec3>& at) {
  gf::GameObject& parent = world.createObject(holder);
  std::vector<gf::ObjRef> out;
  for (size_t i = 0; i < at.size(); ++i) {
    gf::GameObject& p = world.createObject(name + std::to_string(i), &parent);
    p.transform().setPosition(at[i]);
    out.emplace_back(&p);
  }
  return out;
}

// The enemy kinds of the level table, in its order; row L of the counts
// serves the stored level L, so row 0 (no level) repeats level 1's.
void enemiesAndCounts(gf::World& world, NewEnamyController& spawner) {
  const LevelData& levels = levelData();
  for (const std::string& kind : levels.Enemy_Kinds) {
    gf::GameObject* enemy = gf::PrefabLibrary::sceneTemplate(world, kind);
    if (!enemy) gf::Log::errorf("Hunt: no enemy prefab \"{}\"; that kind is not released", kind);
    spawner.Enamys.emplace_back(enemy);
  }
  if (levels.Enemy_Counts.empty()) {
    gf::Log::error("Hunt: the level table has no enemy counts; no enemy is released");
    return;
  }
  spawner.enamyCounter.push_back({levels.Enemy_Counts.front()});
  for (const std::vector<int32_t>& row : levels.Enemy_Counts) spawner.enamyCounter.push_back({row});
}

// The player is created with the scene, hidden; the spawner places and
// shows it. Its HUD and health readouts are wired on the template first, so
// the player carries them.
gf::GameObject* player(gf::World& world, const hunt::HuntUiRoots& ui) {
  gf::GameObject* templ = buildPlayerTemplate(world, "HuntPlayer");
  if (!templ) return nullptr;
  if (ui.combatHud && ui.popup) wireCombatHud(*templ, *ui.combatHud, *ui.popup, FirstAidControl::GunPanel);
  if (auto* health = templ->getComponent<gf::game::Health>()) {
    health->textHealth = ui.healthLabel;
    health->filler = ui.healthFiller;
    health->Blood = ui.blood;
  } else {
    gf::Log::error("Hunt: the player has no Health; its bar and blood overlay stay still");
  }
  gf::GameObject* created = world.instantiate(*templ, {0, 0, 0}, {1, 0, 0, 0});
  if (created) created->setActive(false);
  return created;
}

}  // namespace

void buildHuntScene(gf::World& world) {
  gf::game::populateSoundManager(world);
  gf::game::createGlobalSoundManager(world);
  world.createObject("AdmobController").addComponent<gf::game::AdmobController>();
  lighting(world);
  hunt::buildHuntTerrain(world);
  placeWorldProps(world, "Hunt");

  const hunt::HuntUiRoots ui = hunt::buildHuntUi(world);
  gf::GameObject& manager = world.createObject("GameManager");
  manager.addComponent<hunt::HuntMusic>();
  auto* spawner = manager.addComponent<NewEnamyController>();
  const hunt::HuntLayout& layout = hunt::huntLayout();
  spawner->PlayerPosition = points(world, "PlayerStarts", "Start", layout.playerStarts);
  spawner->EnamysPosition = points(world, "EnemySpawns", "Spawn", layout.enemySpawns);
  enemiesAndCounts(world, *spawner);
  spawner->player = player(world, ui);
}

}  // namespace gf::content
