#include "content/hunt/HuntUi.h"

#include "content/UiElements.h"
#include "content/common/BloodVignette.h"
#include "content/common/LevelUi.h"
#include "game/flow/WinLostPopup.h"
#include "platform/core/PrefabLibrary.h"
#include "platform/core/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"

namespace gf::content::hunt {
namespace {

using namespace gf::content::level;

gf::RawImage& bloodOverlay(gf::World& world, gf::GameObject& ui) {
  auto* blood = stretched(world, ui, "Blood").addComponent<gf::RawImage>();
  blood->sprite = bloodVignette();
  blood->color = {1, 1, 1, 0};  // the player's health shows it
  blood->raycastTarget = false;
  return *blood;
}

// The integer health along the bottom middle: a bar filled to the health and
// its percentage over it.
void healthBar(gf::World& world, gf::GameObject& hud, HuntUiRoots& roots) {
  gf::GameObject& bar = element(world, hud, "Health", {0.5f, 0}, {0, 40}, {340, 28});
  bar.addComponent<gf::Image>()->color = {0.15f, 0.02f, 0.02f, 0.8f};
  auto* fill = element(world, bar, "Filler", {0.5f, 0.5f}, {0, 0}, {336, 24}).addComponent<gf::Image>();
  fill->color = {0.8f, 0.1f, 0.1f, 1};
  fill->imageType = gf::ImageType::Filled;
  fill->fillMethod = gf::FillMethod::Horizontal;
  roots.healthFiller = fill;
  roots.healthLabel = &label(world, bar, "Percent", {0.5f, 0.5f}, {0, 0}, {200, 28}, "100%", 20);
}

}  // namespace

HuntUiRoots buildHuntUi(gf::World& world) {
  gf::GameObject& ui = interfaceRoot(world);
  HuntUiRoots roots;
  // Under everything else: the controls and panels stay readable over it.
  roots.blood = &bloodOverlay(world, ui);
  roots.combatHud = gf::PrefabLibrary::spawn(world, "CombatHud", &ui);
  gf::GameObject& hud = stretched(world, ui, "InGameUI");
  healthBar(world, hud, roots);
  roots.popup = &resultPopup(world, hud, TargetLabel::OnHud);
  return roots;
}

}  // namespace gf::content::hunt
