#pragma once

namespace gf {
class GameObject;
class World;
}  // namespace gf

// The audio objects the scenes carry, with their clips from the sound library.
namespace gf::game {

// "Sound_Manager" with two sources on child objects "BGAudio" and "SFXAudio";
// BG holds the main music as clip 0; SFX holds, by index, the button click,
// the popup sound, the explosion and the level-complete jingle. Every scene
// builds one; the first survives and later copies remove themselves.
gf::GameObject& populateSoundManager(gf::World& world);

// The gameplay scene's "GlobalSoundManager" one-shot player.
gf::GameObject& createGlobalSoundManager(gf::World& world);

// A `SoundManager` one-shot player on `holder`, for the weapon models'
// animation events to reference.
class SoundManager;
SoundManager& addSoundManager(gf::GameObject& holder);

}  // namespace gf::game
