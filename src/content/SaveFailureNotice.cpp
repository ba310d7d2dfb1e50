#include "content/SaveFailureNotice.h"

#include "content/UiElements.h"
#include "game/profile/SaveFailureGuard.h"
#include "platform/core/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace gf::content {

namespace {
// Over every other canvas of a scene, popups and loading screen included.
constexpr int kOverEverything = 1000;
}  // namespace

void addSaveFailureNotice(World& world) {
  GameObject& root = world.createObject("SaveFailureNotice");
  root.addComponent<RectTransform>()->stretchToParent();
  root.addComponent<Canvas>()->sortOrder = kOverEverything;
  auto* scaler = root.addComponent<CanvasScaler>();
  scaler->referenceResolution = {1280, 720};
  scaler->matchWidthOrHeight = 0.5f;

  // A plate under the screens' header rows (coins, lives, close stay in
  // view) that lets taps through: the player can still play and quit, only
  // what would be lost is switched off.
  GameObject& banner = element(world, root, "Banner", {0.5f, 1}, {0, -136}, {760, 92});
  auto* plate = banner.addComponent<Image>();
  plate->color = {0.55f, 0.06f, 0.05f, 0.92f};
  plate->raycastTarget = false;
  auto* title = element(world, banner, "Title", {0.5f, 1}, {0, -26}, {720, 34}).addComponent<Text>();
  title->text = "Your progress can no longer be saved";
  title->fontSize = 26;
  title->fontStyle = FontStyle::Bold;
  title->color = {1, 0.92f, 0.85f, 1};
  auto* detail = element(world, banner, "Detail", {0.5f, 0}, {0, 24}, {720, 40}).addComponent<Text>();
  detail->fontSize = 16;
  detail->color = {1, 0.92f, 0.85f, 1};

  auto* guard = root.addComponent<game::SaveFailureGuard>();
  guard->notice = &banner;
  guard->noticeText = detail;
}

}  // namespace gf::content
