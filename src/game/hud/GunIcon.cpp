#include "game/hud/GunIcon.h"

#include "game/weapons/ChangingGun.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/ui/IconLibrary.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace gf::game {

void GunIcon::Picture::reflect(gf::RecordBuilder<Picture>& b) {
  b.field("weapon", &Picture::weapon).field("icon", &Picture::icon);
}

void GunIcon::reflect(gf::ClassBuilder<GunIcon>& c) {
  c.field("pictures", &GunIcon::pictures);
}

std::string GunIcon::iconFor(const std::string& weapon) const {
  for (const Picture& p : pictures)
    if (p.weapon == weapon) return p.icon;
  return {};
}

void GunIcon::start() {
  image_ = getComponent<gf::Image>();
  if (!image_) reportOnce("GunIcon has no Image on its object; the gun in hand is not pictured");
  if (auto* rect = getComponent<gf::RectTransform>()) height_ = rect->sizeDelta.y;
  // Nothing in hand yet: no stale picture of the prefab's.
  if (gf::Image* image = image_.get()) image->setEnabled(false);
}

void GunIcon::show(const gf::GameObject* weapon) {
  gf::Image* image = image_.get();
  if (!image) return;
  std::shared_ptr<gf::Sprite> sprite;
  if (weapon) {
    const std::string icon = iconFor(weapon->name);
    if (icon.empty())
      reportOnce("GunIcon lists no picture for the weapon '" + weapon->name + "'");
    else
      sprite = gf::IconLibrary::get(icon);
  }
  image->setEnabled(sprite != nullptr);
  if (!sprite) return;
  image->sprite = sprite;
  // Pictures differ in shape (a rifle is long, a grenade round): keep the
  // height the layout gives and the picture's own proportions.
  if (auto* rect = getComponent<gf::RectTransform>(); rect && sprite->height > 0 && height_ > 0)
    rect->sizeDelta.x = height_ * float(sprite->width) / float(sprite->height);
}

// The switcher is on the player, who arrives after the HUD; look until found.
void GunIcon::update() {
  if (!switcher_) switcher_ = world().findObjectOfType<ChangingGun>();
  ChangingGun* switcher = switcher_.get();
  gf::GameObject* weapon = switcher ? switcher->CurrentAnimator.gameObjForAnimator.get() : nullptr;
  if (showing_ && weapon == shown_.get()) return;
  shown_ = weapon;
  showing_ = true;
  show(weapon);
}

}  // namespace gf::game
