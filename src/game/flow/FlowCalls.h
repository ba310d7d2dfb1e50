#pragma once

#include "platform/core/Ref.h"

#include <string>
#include <string_view>

namespace gf {
class Text;
}

namespace gf::game {

class DDOL;

// The level flow's calls into other subsystems (music player, menu sounds,
// advert controller, HUD controller), each made only when its target exists
// and otherwise reported in the debug log as a content fault, so a scene
// missing a piece plays on instead of failing.

// The run context, or null after logging that `who` found none (a run that
// started in the gameplay scene without visiting the home scene).
DDOL* runContext(std::string_view who);

void playMusic(int clipId);
void playEffect(int clipId);
// Mute state of the music player's music or effects source.
void setMusicMuted(bool muted);
void setEffectsMuted(bool muted);
// The menu's click sound (sound effect 0).
void buttonClickSound();
// Asks the scene's advert controller for its interstitial.
void showInterstitial();
// The HUD controller's set-up, run again once the player exists.
void runHudSetUp();

// Sets a label's text; a label that is gone is skipped.
void setLabel(const gf::Ref<gf::Text>& label, const std::string& text);
// The label on the object at `path` (inactive objects too), or none after
// logging that `who` could not find it.
gf::Ref<gf::Text> labelAt(const std::string& path, std::string_view who);

}  // namespace gf::game
