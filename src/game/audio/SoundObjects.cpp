/*
 * Builds the audio game objects that scenes carry and fills them with clips from gf::SoundLibrary.
 * The music player is put together inside one world batch, so its sources and clip lists are in
 * place before it wakes; the other two helpers attach a single component each.
 */
#include "game/audio/SoundObjects.h"

#include "game/audio/GlobalSoundManager.h"
#include "game/audio/SoundManager.h"
#include "game/audio/Sound_Manager.h"
#include "platform/audio/SoundLibrary.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"

namespace gf::game {

gf::GameObject& populateSoundManager(gf::World& world) {
  // A whole tree before anything wakes, so the player's references are set
  // when it registers itself.
  world.beginBatch();
  gf::GameObject& root = world.createObject("Sound_Manager");
  auto* player = root.addComponent<Sound_Manager>();
  auto* music = world.createObject("BGAudio", &root).addComponent<gf::AudioSource>();
  auto* effects = world.createObject("SFXAudio", &root).addComponent<gf::AudioSource>();
  player->BGAudio = music;
  player->SFXAudio = effects;
  player->BG = {gf::SoundLibrary::get("music.main")};
  // PlaySFX picks these by position, so PlaySFX(2) is the explosion. Sound_Manager::start logs an
  // error when fewer than four are given.
  player->SFX = {gf::SoundLibrary::get("ui.click"), gf::SoundLibrary::get("ui.popup"),
                 gf::SoundLibrary::get("weapon.explosion"), gf::SoundLibrary::get("ui.level.complete")};
  world.endBatch();
  return root;
}

gf::GameObject& createGlobalSoundManager(gf::World& world) {
  gf::GameObject& holder = world.createObject("GlobalSoundManager");
  holder.addComponent<GlobalSoundManager>();
  return holder;
}

SoundManager& addSoundManager(gf::GameObject& holder) {
  return *holder.addComponent<SoundManager>();
}

}  // namespace gf::game
