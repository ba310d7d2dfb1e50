#pragma once

#include "platform/audio/Synth.h"

// The sounds of the library, one function each. Mono unless said otherwise;
// the library normalises and wraps them as clips.
namespace gf::synth::recipes {

enum class Gun { Pistol, Shotgun, Rifle, Smg, Sniper, MachineGun };
Buffer shot(Gun gun);
Buffer dryClick();
Buffer magazineOut();
Buffer magazineIn();
Buffer bolt();
Buffer slide();
Buffer pump();
Buffer shellInsert();

Buffer explosion();
Buffer knifeSwing();
Buffer footstep(bool running);
Buffer jump();
Buffer landing();

Buffer zombieGroan();
Buffer zombieStrike();
Buffer zombieDeath();

Buffer uiClick();
Buffer popupOpen();
Buffer levelComplete();
Buffer beep();
Buffer prepareCue();
Buffer fightCue();

// Interleaved stereo; it loops without a seam.
Buffer musicLoop();

}  // namespace gf::synth::recipes
