#pragma once

#include "platform/audio/AudioClip.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace gf {

// RIFF/WAVE reading and writing. Reading accepts integer PCM (8, 16, 24, 32
// bit) and float (32, 64 bit), plain or extensible headers, any channel count
// (kept as mono or the first two channels) and any rate (resampled to the
// engine's rate). Failures return nullptr and say why in `error`.
std::shared_ptr<AudioClip> decodeWav(std::span<const uint8_t> bytes, const std::string& name,
                                     std::string* error = nullptr);
// The clip is named after the file's stem.
std::shared_ptr<AudioClip> loadWav(const std::string& path, std::string* error = nullptr);

// 16-bit PCM at the engine's rate.
std::vector<uint8_t> encodeWav(const AudioClip& clip);
// Writes beside the target first and renames, so a failed write never
// leaves a half file in place of a good one. A debugging aid for listening
// to synthesised sounds.
bool writeWav(const AudioClip& clip, const std::string& path, std::string* error = nullptr);

}  // namespace gf
