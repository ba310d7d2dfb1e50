/*
 * Plays the pistol model's sounds: each handler hands its clip and its own name to the inherited
 * play.
 */
#include "game/weapons/Glock.h"

namespace gf::game {

void Glock::reflect(gf::ClassBuilder<Glock>& c) {
  c.field("slideDrawSound", &Glock::slideDrawSound)
      .field("magOutSound", &Glock::magOutSound)
      .field("magInSound", &Glock::magInSound)
      .field("slideReleasedSound", &Glock::slideReleasedSound)
      .op("OnDraw", &Glock::OnDraw)
      .op("OnMagOut", &Glock::OnMagOut)
      .op("OnMagIn", &Glock::OnMagIn)
      .op("OnBoltPulled", &Glock::OnBoltPulled);
}

void Glock::OnDraw() {
  play(slideDrawSound, "OnDraw");
}

void Glock::OnMagOut() {
  play(magOutSound, "OnMagOut");
}

void Glock::OnMagIn() {
  play(magInSound, "OnMagIn");
}

// Has a clip of its own, slideReleasedSound, so drawing the pistol and releasing its slide can
// sound different.
void Glock::OnBoltPulled() {
  play(slideReleasedSound, "OnBoltPulled");
}

}  // namespace gf::game
