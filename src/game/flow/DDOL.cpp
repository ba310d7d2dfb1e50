/*
 * Keeps a single run context alive across scene loads and copies the stored level into it each
 * frame, so other code reaches both through Inst.
 */
#include "game/flow/DDOL.h"

#include "game/profile/ProfileKeys.h"
#include "platform/core/World.h"
#include "platform/prefs/PreferenceStore.h"

namespace gf::game {

void DDOL::reflect(gf::ClassBuilder<DDOL>& c) {
  c.staticRef("Inst", &Inst);
  c.field("Selected_Level", &DDOL::Selected_Level);
  c.field("is_Return_For_Play_Next_Level", &DDOL::is_Return_For_Play_Next_Level);
  c.field("Level", &DDOL::Level);
}

void DDOL::awake() {
  if (!Inst) {
    // Claimed in awake() so that a later copy finds Inst taken and destroys its own game object.
    Inst = this;
    world().dontDestroyOnLoad(gameObject());
  } else if (Inst.get() != this) {
    // The run context of the first home scene keeps the chosen level.
    world().destroy(&gameObject());
  }
}

void DDOL::start() {
  gf::prefs().setInt(keys::kGun1, 9999);
}

void DDOL::update() {
  Level = gf::prefs().getInt(keys::kLevel);
}

}  // namespace gf::game
