/*
 * Polls the hit and kill counters of the gun in hand at each update and flashes the marker when
 * either differs from the count last seen. The gun is reached through the weapon switcher, and the
 * remembered counts belong to watched_, so they are taken anew whenever the gun changes. show()
 * lights and tints the marker, and update() puts it out after markerSeconds.
 */
#include "game/hud/Crosshair.h"

#include "game/weapons/ChangingGun.h"
#include "game/weapons/GunControlBehavior.h"
#include "game/weapons/GunControlSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/ui/Image.h"

namespace gf::game {

void Crosshair::reflect(gf::ClassBuilder<Crosshair>& c) {
  c.field("hitMarker", &Crosshair::hitMarker)
      .field("markerSeconds", &Crosshair::markerSeconds)
      .field("hitColor", &Crosshair::hitColor)
      .field("killColor", &Crosshair::killColor);
}

void Crosshair::start() {
  if (!hitMarker)
    gf::Log::errorf("Crosshair on '{}' has no hitMarker; hits are not marked", gameObject().path());
  if (gf::GameObject* marker = hitMarker.get()) marker->setActive(false);
}

// The switcher is on the player, who arrives after the HUD; look until found.
GunControlSystem* Crosshair::gunInHand() {
  if (!switcher_) switcher_ = world().findObjectOfType<ChangingGun>();
  ChangingGun* switcher = switcher_.get();
  gf::GameObject* gun = switcher ? switcher->CurrentAnimator.gameObjForAnimator.get() : nullptr;
  auto* behaviour = gun ? gun->getComponent<GunControlBehavior>() : nullptr;
  return behaviour ? behaviour->gunContrlSys.get() : nullptr;
}

// The clock restarts on each call, so a hit during a flash prolongs it. Only the marker's direct
// children are tinted.
void Crosshair::show(bool kill) {
  gf::GameObject* marker = hitMarker.get();
  if (!marker) return;
  marker->setActive(true);
  shownFor_ = 0;
  for (gf::GameObject* part : marker->children())
    if (auto* image = part->getComponent<gf::Image>()) image->color = kill ? killColor : hitColor;
}

void Crosshair::update() {
  GunControlSystem* gun = gunInHand();
  if (gun != watched_.get()) {
    // A new gun in hand: its earlier hits are not news.
    watched_ = gun;
    hits_ = gun ? gun->hitsLanded : 0;
    kills_ = gun ? gun->killsLanded : 0;
  } else if (gun && (gun->hitsLanded != hits_ || gun->killsLanded != kills_)) {
    // A changed kill count decides the colour: hits going from 4 to 5 and kills from 1 to 2
    // together give one flash, in killColor.
    show(gun->killsLanded != kills_);
    hits_ = gun->hitsLanded;
    kills_ = gun->killsLanded;
  }
  // Real time: the marker must not freeze on screen under a pause panel.
  shownFor_ += world().time().unscaledDeltaTime;
  if (gf::GameObject* marker = hitMarker.get(); marker && marker->activeSelf() && shownFor_ >= markerSeconds)
    marker->setActive(false);
}

}  // namespace gf::game
