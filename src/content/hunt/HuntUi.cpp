#include "content/hunt/HuntUi.h"

#include "content/UiElements.h"
#include "content/common/LevelUi.h"
#include "game/flow/WinLostPopup.h"
#include "platform/core/PrefabLibrary.h"
#include "platform/core/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>

namespace gf::content::hunt {
namespace {

using namespace gf::content::level;

// Blood seeping in from the edges of the view: clear in the middle, dark red
// towards the rim, in uneven tongues. Made once; the overlay's tint sets how
// much of it shows.
std::shared_ptr<gf::Sprite> bloodVignette() {
  static const std::shared_ptr<gf::Sprite> sprite = [] {
    auto s = gf::Sprite::make("BloodVignette");
    s->width = 160;
    s->height = 90;
    s->pixels.resize(static_cast<size_t>(s->width) * s->height * 4);
    for (int y = 0; y < s->height; ++y)
      for (int x = 0; x < s->width; ++x) {
        const float u = (x + 0.5f) / s->width * 2 - 1;
        const float v = (y + 0.5f) / s->height * 2 - 1;
        const float angle = std::atan2(v, u);
        // Tongues of blood: the rim's reach wavers with the angle.
        const float reach = 0.62f + 0.1f * std::sin(angle * 7) + 0.06f * std::sin(angle * 13 + 1.3f);
        const float r = std::sqrt(u * u * 0.85f + v * v);
        const float edge = std::clamp((r - reach) / (1.2f - reach), 0.f, 1.f);
        const float alpha = std::pow(edge, 1.3f);
        uint8_t* p = &s->pixels[(static_cast<size_t>(y) * s->width + x) * 4];
        // Fresh red where it thins, near black where it pools.
        p[0] = static_cast<uint8_t>(70 + 110 * (1 - edge));
        p[1] = 2;
        p[2] = 4;
        p[3] = static_cast<uint8_t>(alpha * 245);
      }
    return s;
  }();
  return sprite;
}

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
