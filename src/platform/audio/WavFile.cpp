/*
 * Turns RIFF/WAVE bytes into clips at the engine's rate, and clips back into 16-bit PCM bytes.
 * loadWav reads a file whole and hands it to decodeWav, which walks the chunks up to the sample
 * data, checks the format, converts the first one or two channels to floats and resamples them.
 * writeWav goes the other way: encodeWav's bytes land in a temporary file that is then renamed
 * over the target. Numbers are read and written byte by byte, low byte first, so the machine's own
 * byte order does not matter.
 */
#include "platform/audio/WavFile.h"

#include "platform/core/DataFile.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string_view>

namespace gf {
namespace {
// Sounds and fonts are read whole into memory.
constexpr std::size_t kMostWavBytes = 64u * 1024u * 1024u;
}  // namespace

namespace {

constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatFloat = 3;
constexpr uint16_t kFormatExtensible = 0xFFFE;

// Low byte first: the bytes 44 AC (hex) give 0xAC44, which is 44100.
uint16_t le16(const uint8_t* p) {
  return static_cast<uint16_t>(p[0] | (p[1] << 8));
}
uint32_t le32(const uint8_t* p) {
  return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}

// The result is false in every case, so a bool function can return the call directly. The message
// is dropped when the caller passed no error string.
bool fail(std::string* error, std::string message) {
  if (error) *error = std::move(message);
  return false;
}

struct Format {
  uint16_t tag = 0;
  uint16_t channels = 0;
  uint32_t rate = 0;
  uint16_t bits = 0;
  uint16_t blockAlign = 0;
};

// One sample of any supported encoding as a float in [-1, 1].
float decodeSample(const uint8_t* p, const Format& f) {
  if (f.tag == kFormatFloat) {
    if (f.bits == 32) {
      uint32_t u = le32(p);
      float v;
      std::memcpy(&v, &u, 4);
      // NaN and infinity become silence, so they cannot spread through the interpolation in
      // resample.
      return std::isfinite(v) ? v : 0.f;
    }
    // checkFormat lets only 32 and 64 bits through for floats, so this is the 64-bit case.
    uint64_t u = uint64_t(le32(p)) | (uint64_t(le32(p + 4)) << 32);
    double v;
    std::memcpy(&v, &u, 8);
    return std::isfinite(v) ? static_cast<float>(v) : 0.f;
  }
  switch (f.bits) {
    case 8:
      // 8-bit samples are unsigned around 128: 0 gives -1, 128 gives 0 and 255 gives about 0.992.
      return (float(p[0]) - 128.f) / 128.f;
    case 16:
      return float(int16_t(le16(p))) / 32768.f;
    case 24: {
      // The three bytes fill the top of the word so that the shift back down carries the sign: FF
      // FF FF becomes 0xFFFFFF00 and then -1.
      int32_t v = int32_t(uint32_t(p[0]) << 8 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 24) >> 8;
      return float(v) / 8388608.f;
    }
    default:
      return float(double(int32_t(le32(p))) / 2147483648.0);
  }
}

std::optional<std::string> checkFormat(const Format& f) {
  if (f.channels == 0) return "no channels";
  if (f.rate == 0 || f.rate > 768000) return "sample rate " + std::to_string(f.rate) + " is not usable";
  if (f.tag == kFormatPcm && f.bits != 8 && f.bits != 16 && f.bits != 24 && f.bits != 32)
    return std::to_string(f.bits) + "-bit integer samples are not supported";
  if (f.tag == kFormatFloat && f.bits != 32 && f.bits != 64)
    return std::to_string(f.bits) + "-bit float samples are not supported";
  if (f.tag != kFormatPcm && f.tag != kFormatFloat)
    return "encoding " + std::to_string(f.tag) + " is not supported (only PCM and float)";
  // decodeWav steps by blockAlign but reads whole samples from each frame, so a smaller block
  // would let the last frame read past the data. With channels and bits known to be nonzero, this
  // also rules out a zero divisor there. Larger blocks pass, their padding skipped.
  if (f.blockAlign < f.channels * (f.bits / 8)) return "block size is smaller than one frame";
  return std::nullopt;
}

// Linear interpolation is plenty for the short effects this engine loads;
// files at the engine's rate (the usual case) are passed through untouched.
std::vector<float> resample(const std::vector<float>& in, int channels, uint32_t fromRate) {
  if (fromRate == uint32_t(AudioClip::kSampleRate) || in.empty()) return in;
  size_t inFrames = in.size() / channels;
  // At half the engine's rate, 100 frames become 200 and stepIn is 0.5. Non-empty input keeps at
  // least one frame, however short.
  size_t outFrames = std::max<size_t>(1, size_t(double(inFrames) * AudioClip::kSampleRate / fromRate));
  std::vector<float> out(outFrames * channels);
  double stepIn = double(fromRate) / AudioClip::kSampleRate;
  for (size_t i = 0; i < outFrames; ++i) {
    double x = double(i) * stepIn;
    // Both indices stop at the last input frame. In the same example, output frame 199 falls at
    // 99.5 and blends frame 99 with itself.
    size_t a = std::min(size_t(x), inFrames - 1);
    size_t b = std::min(a + 1, inFrames - 1);
    float t = float(x - double(a));
    for (int c = 0; c < channels; ++c)
      out[i * channels + c] = in[a * channels + c] * (1 - t) + in[b * channels + c] * t;
  }
  return out;
}

void put16(std::vector<uint8_t>& o, uint16_t v) {
  o.push_back(uint8_t(v));
  o.push_back(uint8_t(v >> 8));
}
void put32(std::vector<uint8_t>& o, uint32_t v) {
  put16(o, uint16_t(v));
  put16(o, uint16_t(v >> 16));
}
// Byte by byte: GCC 12 misreads a ranged insert from a string literal as an
// overflow (-Wstringop-overflow).
void putTag(std::vector<uint8_t>& o, std::string_view tag) {
  for (char c : tag.substr(0, 4)) o.push_back(static_cast<uint8_t>(c));
}

}  // namespace

std::shared_ptr<AudioClip> decodeWav(std::span<const uint8_t> bytes, const std::string& name,
                                     std::string* error) {
  const std::string where = "WAV \"" + name + "\": ";
  // The size field at offset 4 is not consulted; the walk below is bounded by the real byte count.
  if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
      std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
    fail(error, where + "not a RIFF/WAVE file");
    return nullptr;
  }
  std::optional<Format> format;
  std::span<const uint8_t> data;
  bool haveData = false;
  size_t pos = 12;
  while (pos + 8 <= bytes.size()) {
    const uint8_t* chunk = bytes.data() + pos;
    uint32_t size = le32(chunk + 4);
    size_t body = pos + 8;
    // Cannot wrap below zero, because the loop condition guarantees the eight header bytes.
    size_t available = bytes.size() - body;
    if (std::memcmp(chunk, "fmt ", 4) == 0) {
      if (size < 16 || size > available) {
        fail(error, where + "format chunk is truncated");
        return nullptr;
      }
      const uint8_t* f = bytes.data() + body;
      // Format lists bits before blockAlign, the reverse of their order in the chunk, hence offset
      // 14 ahead of 12.
      Format fm{le16(f), le16(f + 2), le32(f + 4), le16(f + 14), le16(f + 12)};
      if (fm.tag == kFormatExtensible) {
        if (size < 40) {
          fail(error, where + "extensible format chunk is truncated");
          return nullptr;
        }
        fm.tag = le16(f + 24);  // first two bytes of the sub-format GUID
      }
      format = fm;
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      // Writers that stream sometimes leave the size unset; take what is there.
      data = bytes.subspan(body, std::min<size_t>(size, available));
      haveData = true;
      // The walk ends at the first data chunk, so a format chunk has to come before it to be seen.
      break;
    }
    // Tested before pos moves, so a chunk claiming more than is left ends the walk.
    if (size > available) break;
    pos = body + size + (size & 1);  // chunks are padded to even sizes
  }
  if (!format) {
    fail(error, where + "no format chunk");
    return nullptr;
  }
  if (!haveData) {
    fail(error, where + "no data chunk");
    return nullptr;
  }
  if (auto problem = checkFormat(*format)) {
    fail(error, where + *problem);
    return nullptr;
  }
  const Format& f = *format;
  const int outChannels = f.channels >= 2 ? 2 : 1;
  // Integer division drops an incomplete last frame: 10 bytes in blocks of 4 give 2 frames.
  const size_t frames = data.size() / f.blockAlign;
  const size_t bytesPerSample = f.bits / 8;
  std::vector<float> samples(frames * outChannels);
  for (size_t i = 0; i < frames; ++i) {
    const uint8_t* frame = data.data() + i * f.blockAlign;
    for (int c = 0; c < outChannels; ++c)
      samples[i * outChannels + c] = decodeSample(frame + c * bytesPerSample, f);
  }
  return std::make_shared<AudioClip>(name, outChannels, resample(samples, outChannels, f.rate));
}

std::shared_ptr<AudioClip> loadWav(const std::string& path, std::string* error) {
  std::string text;
  if (DataFileProblem problem; !readDataFile(path, text, problem, kMostWavBytes)) {
    fail(error, "WAV \"" + path + "\": " + problem.message());
    return nullptr;
  }
  const std::vector<uint8_t> bytes(text.begin(), text.end());
  return decodeWav(bytes, std::filesystem::path(path).stem().string(), error);
}

std::vector<uint8_t> encodeWav(const AudioClip& clip) {
  std::vector<int16_t> pcm = clip.toInt16();
  const uint32_t dataBytes = uint32_t(pcm.size() * 2);
  const uint16_t channels = uint16_t(clip.channels());
  std::vector<uint8_t> o;
  o.reserve(44 + dataBytes);
  putTag(o, "RIFF");
  // Counts what follows the first eight bytes: the 44-byte header less 8, plus the samples.
  put32(o, 36 + dataBytes);
  putTag(o, "WAVE");
  putTag(o, "fmt ");
  put32(o, 16);
  put16(o, kFormatPcm);
  put16(o, channels);
  put32(o, AudioClip::kSampleRate);
  put32(o, AudioClip::kSampleRate * channels * 2);
  put16(o, uint16_t(channels * 2));
  put16(o, 16);
  putTag(o, "data");
  put32(o, dataBytes);
  for (int16_t s : pcm) put16(o, uint16_t(s));
  return o;
}

bool writeWav(const AudioClip& clip, const std::string& path, std::string* error) {
  std::vector<uint8_t> bytes = encodeWav(clip);
  std::string tmp = path + ".part";
  {
    // The inner scope closes the stream before the rename below.
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    if (!out) return fail(error, "WAV \"" + path + "\": cannot create the file");
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    // Flushing pushes buffered bytes out now, so a late write error is caught while the old target
    // is still untouched.
    if (!out.flush()) {
      out.close();
      std::error_code ignored;
      std::filesystem::remove(tmp, ignored);
      return fail(error, "WAV \"" + path + "\": write failed");
    }
  }
  std::error_code ec;
  std::filesystem::rename(tmp, path, ec);
  if (ec) {
    std::filesystem::remove(tmp, ec);
    return fail(error, "WAV \"" + path + "\": cannot replace the file");
  }
  return true;
}

}  // namespace gf
