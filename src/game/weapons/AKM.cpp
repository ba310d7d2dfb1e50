/*
 * Plays the rifle model's sounds, each handler passing its clip and its own name to the inherited
 * play.
 */
#include "game/weapons/AKM.h"

namespace gf::game {

void AKM::reflect(gf::ClassBuilder<AKM>& c) {
  c.field("boltSound", &AKM::boltSound)
      .field("magOutSound", &AKM::magOutSound)
      .field("magInSound", &AKM::magInSound)
      .op("OnDraw", &AKM::OnDraw)
      .op("OnMagOut", &AKM::OnMagOut)
      .op("OnMagIn", &AKM::OnMagIn)
      .op("OnBoltPulled", &AKM::OnBoltPulled);
}

void AKM::OnDraw() {
  play(boltSound, "OnDraw");
}

void AKM::OnMagOut() {
  play(magOutSound, "OnMagOut");
}

void AKM::OnMagIn() {
  play(magInSound, "OnMagIn");
}

// Shares boltSound with OnDraw; only the name passed along tells the two apart.
void AKM::OnBoltPulled() {
  play(boltSound, "OnBoltPulled");
}

}  // namespace gf::game
