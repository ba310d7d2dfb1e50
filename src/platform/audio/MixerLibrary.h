#pragma once

#include <SDL_mixer.h>

#include <string>

namespace gf {

// The few SDL_mixer calls the device backend makes, reached through the
// library loaded the first time a sound device is opened. SDL_mixer links
// every decoder it supports (MIDI, tracker, FLAC, MP3, Opus, Vorbis) and
// those bring their own dozens of libraries; a run with no device (headless,
// offscreen, tests) never loads any of them, and a windowed start does so
// only once its window is up. The game hands the mixer raw samples alone.
struct MixerLibrary {
  decltype(&Mix_OpenAudio) OpenAudio = nullptr;
  decltype(&Mix_QuerySpec) QuerySpec = nullptr;
  decltype(&Mix_CloseAudio) CloseAudio = nullptr;
  decltype(&Mix_AllocateChannels) AllocateChannels = nullptr;
  decltype(&Mix_QuickLoad_RAW) QuickLoad_RAW = nullptr;
  decltype(&Mix_FreeChunk) FreeChunk = nullptr;
  decltype(&Mix_PlayChannel) PlayChannel = nullptr;
  decltype(&Mix_HaltChannel) HaltChannel = nullptr;
  decltype(&Mix_Volume) Volume = nullptr;
  decltype(&Mix_SetPanning) SetPanning = nullptr;
  decltype(&Mix_UnregisterAllEffects) UnregisterAllEffects = nullptr;
  decltype(&Mix_Pause) Pause = nullptr;
  decltype(&Mix_Resume) Resume = nullptr;
  decltype(&Mix_Playing) Playing = nullptr;

  // The loaded library, kept until exit; null and the reason (the file, or
  // the call it lacks) when it cannot be had. Loaded once, on any thread.
  static const MixerLibrary* get(std::string& error);
};

}  // namespace gf
