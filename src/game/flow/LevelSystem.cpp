/*
 * Tracks experience within the level and shows it as text and a slider. GiveExp() adds to exp,
 * CheckLevelUp() turns full thresholds into levels, and UpdateUI() redraws, so a gain ends in a
 * refreshed display whether or not a level was reached.
 */
#include "game/flow/LevelSystem.h"

#include "game/flow/DDOL.h"
#include "game/flow/FlowCalls.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

#include <string>

namespace gf::game {

void LevelSystem::reflect(gf::ClassBuilder<LevelSystem>& c) {
  c.field("level", &LevelSystem::level);
  c.field("exp", &LevelSystem::exp);
  c.field("requireExp", &LevelSystem::requireExp);
  c.field("levelText", &LevelSystem::levelText);
  c.field("expText", &LevelSystem::expText);
  c.field("expSlider", &LevelSystem::expSlider);
  c.op("GetLevel", &LevelSystem::GetLevel);
  c.op("GiveExp", &LevelSystem::GiveExp);
  c.op("CheckLevelUp", &LevelSystem::CheckLevelUp);
  c.op("UpdateUI", &LevelSystem::UpdateUI);
}

void LevelSystem::start() {
  levelText = labelAt("UI/InGameUI/CharacterStatus/LevelText", "LevelSystem");
  expText = labelAt("UI/InGameUI/CharacterStatus/ExpText", "LevelSystem");
  const std::string sliderPath = "UI/InGameUI/CharacterStatus/ExpText/Slider";
  gf::GameObject* holder = world().findAny(sliderPath);
  expSlider = holder ? holder->getComponent<gf::Slider>() : nullptr;
  if (!expSlider) gf::Log::errorf("LevelSystem: no slider at \"{}\"", sliderPath);
  UpdateUI();
}

int LevelSystem::GetLevel() {
  return level;
}

void LevelSystem::GiveExp(int amount) {
  exp += amount;
  CheckLevelUp();
}

void LevelSystem::CheckLevelUp() {
  // Ends for any starting threshold: it rises by 30 on every pass.
  while (exp >= requireExp) {
    // Each pass pays the old threshold before raising it: 250 exp against 100 leaves 150 against
    // 130, then 20 against 160, two levels up.
    exp -= requireExp;
    requireExp += 30;
    level += 1;
  }
  UpdateUI();
}

void LevelSystem::UpdateUI() {
  // Shows the run context's selected level, not the level field that CheckLevelUp() raises.
  if (DDOL* ctx = runContext("LevelSystem"))
    setLabel(levelText, "Level: " + std::to_string(ctx->Selected_Level));
  setLabel(expText, "Exp: " + std::to_string(exp) + " / " + std::to_string(requireExp));
  // The casts keep the fraction: 20 of 160 gives 0.125 where integer division would give 0. A zero
  // threshold shows an empty bar.
  if (gf::Slider* slider = expSlider.get())
    slider->setValue(requireExp != 0 ? static_cast<float>(exp) / static_cast<float>(requireExp) : 0.f);
}

}  // namespace gf::game
