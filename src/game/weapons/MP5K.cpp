/*
 * Answers four named animation events with three clips, each passed to the inherited `play` with
 * the event's name.
 */
#include "game/weapons/MP5K.h"

namespace gf::game {

void MP5K::reflect(gf::ClassBuilder<MP5K>& c) {
  c.field("boltSound", &MP5K::boltSound)
      .field("magOutSound", &MP5K::magOutSound)
      .field("magInSound", &MP5K::magInSound)
      .op("OnDraw", &MP5K::OnDraw)
      .op("OnMagOut", &MP5K::OnMagOut)
      .op("OnMagIn", &MP5K::OnMagIn)
      .op("OnBoltPulled", &MP5K::OnBoltPulled);
}

// Shares its clip with OnBoltPulled, so a new `boltSound` changes both.
void MP5K::OnDraw() {
  play(boltSound, "OnDraw");
}

void MP5K::OnMagOut() {
  play(magOutSound, "OnMagOut");
}

void MP5K::OnMagIn() {
  play(magInSound, "OnMagIn");
}

void MP5K::OnBoltPulled() {
  play(boltSound, "OnBoltPulled");
}

}  // namespace gf::game
