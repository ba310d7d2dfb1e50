/*
 * Plays voices on a sound device through SDL_mixer. Opening records the format the device reports;
 * starting a voice converts its clip to that format, or reuses the cached conversion, then claims
 * a free channel and returns an id that later mix changes and stops refer to. A channel stays
 * claimed until stop() is called for its voice, even if the sound has run out, so the caller must
 * stop each voice it started. Chunks only point at their bytes, which belong to the cache or to
 * the voice.
 */
#include "platform/audio/MixerAudioBackend.h"

#include "platform/audio/MixerLibrary.h"
#include "platform/core/Log.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace gf {

namespace {
constexpr int kFirstChannels = 64;
constexpr int kMostChannels = 512;
}  // namespace

std::unique_ptr<MixerAudioBackend> MixerAudioBackend::open(std::string& error) {
  const MixerLibrary* mix = MixerLibrary::get(error);
  if (!mix) return nullptr;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = SDL_GetError();
    return nullptr;
  }
  if (mix->OpenAudio(AudioClip::kSampleRate, AUDIO_S16SYS, 2, 1024) != 0) {
    error = Mix_GetError();
    // Each failure after the subsystem has started shuts it down again, so a failed open leaves no
    // audio initialisation behind.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  Device d;
  int channels = 0;
  mix->QuerySpec(&d.rate, &d.format, &channels);
  d.channels = channels;
  // Bytes for one sample in every channel: 16-bit stereo gives 16 / 8 * 2 = 4. Offsets and chunk
  // sizes are kept to multiples of this.
  d.frameBytes = int(SDL_AUDIO_BITSIZE(d.format) / 8) * channels;
  if (d.frameBytes <= 0) {
    error = "the device reported an unusable format";
    mix->CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  auto backend = std::unique_ptr<MixerAudioBackend>(new MixerAudioBackend(d, *mix));
  Log::infof("Audio: {} Hz, {} channel(s) on \"{}\"", d.rate, d.channels, SDL_GetCurrentAudioDriver());
  return backend;
}

MixerAudioBackend::MixerAudioBackend(Device device, const MixerLibrary& mix) : mix_(&mix), device_(device) {
  // Sized by what the mixer granted, not by what was asked. The index is the channel number and 0
  // marks a free channel.
  channelOwner_.assign(size_t(mix_->AllocateChannels(kFirstChannels)), 0);
}

MixerAudioBackend::~MixerAudioBackend() {
  // Playback halts first, since the mixer reads the buffers released below. Chunks are freed while
  // the bytes they point at still exist, and the device closes last.
  mix_->HaltChannel(-1);
  for (auto& [id, v] : voices_)
    if (v.partial) mix_->FreeChunk(v.partial);
  voices_.clear();
  for (auto& [key, c] : cache_) mix_->FreeChunk(c.chunk);
  cache_.clear();
  mix_->CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

MixerAudioBackend::Converted* MixerAudioBackend::convert(const std::shared_ptr<AudioClip>& clip) {
  auto it = cache_.find(clip.get());
  // The cache is keyed by address, which a new clip can reuse after an old one dies; the weak
  // pointer tells the two apart.
  if (it != cache_.end() && it->second.clip.lock() == clip) return &it->second;
  if (it != cache_.end()) {  // a dead clip's address came back
    mix_->FreeChunk(it->second.chunk);
    cache_.erase(it);
  }
  // Interleaved 16-bit stereo at the engine's rate, then SDL converts it to
  // whatever the device runs at.
  std::vector<int16_t> pcm = clip->toInt16();
  if (clip->channels() == 1) {
    std::vector<int16_t> stereo(pcm.size() * 2);
    for (size_t i = 0; i < pcm.size(); ++i) stereo[2 * i] = stereo[2 * i + 1] = pcm[i];
    pcm.swap(stereo);
  }
  if (pcm.empty()) return nullptr;
  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, 2, AudioClip::kSampleRate, device_.format,
                        Uint8(device_.channels), device_.rate) < 0) {
    Log::errorf("Audio: cannot convert \"{}\" for the device: {}", clip->name, SDL_GetError());
    return nullptr;
  }
  Converted c;
  c.clip = clip;
  const size_t inBytes = pcm.size() * sizeof(int16_t);
  // SDL converts in place and may need len_mult times the input on the way: 1000 bytes with a
  // multiplier of 4 need 4000. Afterwards the buffer is cut to the length really produced.
  c.bytes.resize(inBytes * size_t(std::max(1, cvt.len_mult)));
  std::memcpy(c.bytes.data(), pcm.data(), inBytes);
  if (cvt.needed) {
    cvt.buf = c.bytes.data();
    cvt.len = int(inBytes);
    if (SDL_ConvertAudio(&cvt) != 0) {
      Log::errorf("Audio: cannot convert \"{}\" for the device: {}", clip->name, SDL_GetError());
      return nullptr;
    }
    c.bytes.resize(size_t(cvt.len_cvt));
  } else {
    c.bytes.resize(inBytes);
  }
  // Cuts an incomplete last frame: with 4-byte frames, 4002 bytes become 4000.
  c.bytes.resize(c.bytes.size() - c.bytes.size() % size_t(device_.frameBytes));
  if (c.bytes.empty()) return nullptr;
  c.chunk = mix_->QuickLoad_RAW(c.bytes.data(), Uint32(c.bytes.size()));
  if (!c.chunk) {
    Log::errorf("Audio: cannot load \"{}\": {}", clip->name, Mix_GetError());
    return nullptr;
  }
  // The chunk points into c.bytes, so the move has to hand over the vector's storage, not copy it.
  return &(cache_[clip.get()] = std::move(c));
}

void MixerAudioBackend::dropExpiredClips() {
  for (auto it = cache_.begin(); it != cache_.end();) {
    if (it->second.clip.expired()) {
      mix_->FreeChunk(it->second.chunk);  // the mixer halts any channel still on it
      it = cache_.erase(it);
    } else {
      ++it;
    }
  }
}

int MixerAudioBackend::freeChannel() {
  for (size_t i = 0; i < channelOwner_.size(); ++i)
    if (channelOwner_[i] == 0) return int(i);
  if (channelOwner_.size() >= size_t(kMostChannels)) return -1;
  size_t before = channelOwner_.size();
  // Doubles the channels, 64 to 128 and so on up to 512. The old count is then the first new
  // channel; if the mixer grants no more, there is none to give.
  channelOwner_.resize(size_t(mix_->AllocateChannels(int(before * 2))), 0);
  return channelOwner_.size() > before ? int(before) : -1;
}

uint64_t MixerAudioBackend::start(const std::shared_ptr<AudioClip>& clip, double offset, bool loop,
                                  float gain, float pan) {
  if (!clip) return 0;
  dropExpiredClips();
  Converted* c = convert(clip);
  if (!c) return 0;
  int channel = freeChannel();
  if (channel < 0) {
    Log::warningf("Audio: every mixer channel is busy; \"{}\" is not heard", clip->name);
    return 0;
  }
  Voice v;
  v.channel = channel;
  Mix_Chunk* chunk = c->chunk;
  const size_t total = c->bytes.size();
  // Truncating to whole frames before multiplying keeps the offset on a frame boundary: 0.5 s at
  // 44100 Hz with 4-byte frames is 22050 * 4 = 88200 bytes.
  size_t skip = size_t(std::max(0.0, offset) * device_.rate) * size_t(device_.frameBytes);
  if (skip >= total) skip = loop ? 0 : total;
  if (skip > 0 && skip < total) {
    if (loop) {
      // The mixer repeats a whole chunk, so a loop entered midway needs its bytes rotated: ABCD
      // entered at C becomes CDAB, which runs on into the clip's start and repeats without a gap.
      v.rotated.reserve(total);
      v.rotated.insert(v.rotated.end(), c->bytes.begin() + long(skip), c->bytes.end());
      v.rotated.insert(v.rotated.end(), c->bytes.begin(), c->bytes.begin() + long(skip));
      v.partial = mix_->QuickLoad_RAW(v.rotated.data(), Uint32(v.rotated.size()));
    } else {
      // A clip played once needs no copy, as its chunk can point at the tail of the cached bytes.
      v.partial = mix_->QuickLoad_RAW(c->bytes.data() + skip, Uint32(total - skip));
    }
    if (!v.partial) return 0;
    chunk = v.partial;
  } else if (skip >= total) {
    return 0;  // nothing left to hear
  }
  // Set before playing, so the first samples heard already have this mix.
  applyMix(v, gain, pan);
  if (mix_->PlayChannel(channel, chunk, loop ? -1 : 0) < 0) {
    Log::warningf("Audio: cannot play \"{}\": {}", clip->name, Mix_GetError());
    if (v.partial) mix_->FreeChunk(v.partial);
    return 0;
  }
  uint64_t id = next_++;
  // The channel is claimed only after playback has begun, so the failures above leave it free.
  channelOwner_[size_t(channel)] = id;
  voices_.emplace(id, std::move(v));
  return id;
}

void MixerAudioBackend::applyMix(Voice& v, float gain, float pan) {
  // A gain of 0.5 gives 64 of the mixer's 128 steps. The mixer is called only when the rounded
  // value changes, as the service sends the mix every frame.
  int volume = int(std::lround(std::clamp(gain, 0.f, 1.f) * MIX_MAX_VOLUME));
  if (volume != v.volume) mix_->Volume(v.channel, v.volume = volume);
  // Full loudness on the near side, fading on the far one; centred is both full,
  // which also takes the panning effect off the channel.
  pan = std::clamp(pan, -1.f, 1.f);
  // A pan of 0.5 gives left 128 and right 255; a pan of 0 gives 255 on both sides.
  int left = int(std::lround(255.f * std::min(1.f, 1.f - pan)));
  int right = int(std::lround(255.f * std::min(1.f, 1.f + pan)));
  if (left != v.left || right != v.right) {
    v.left = left;
    v.right = right;
    if (device_.channels >= 2) mix_->SetPanning(v.channel, Uint8(left), Uint8(right));
  }
}

void MixerAudioBackend::setMix(uint64_t voice, float gain, float pan) {
  auto it = voices_.find(voice);
  if (it != voices_.end()) applyMix(it->second, gain, pan);
}

void MixerAudioBackend::stop(uint64_t voice) {
  auto it = voices_.find(voice);
  if (it == voices_.end()) return;
  Voice& v = it->second;
  // Halting comes before freeing, since the mixer may still be reading the bytes. Dropping the
  // effects keeps this voice's panning from reaching the channel's next one.
  mix_->HaltChannel(v.channel);
  mix_->UnregisterAllEffects(v.channel);
  channelOwner_[size_t(v.channel)] = 0;
  if (v.partial) mix_->FreeChunk(v.partial);
  voices_.erase(it);
}

void MixerAudioBackend::setPaused(bool paused) {
  if (paused)
    mix_->Pause(-1);
  else
    mix_->Resume(-1);
}

int MixerAudioBackend::soundingChannels() const {
  // Given -1, the mixer counts its playing channels, paused ones included; a voice that has run
  // out but was not stopped is not counted.
  return mix_->Playing(-1);
}

}  // namespace gf
