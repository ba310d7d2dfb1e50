/*
 * Encodes generated clips to WAV bytes, decodes them again and compares, first in memory and then
 * through a temporary folder. Failures are reported by a null clip plus a reason in the error
 * string, so the tests look for part of that text as well as the null.
 */
#include "platform/audio/WavFile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace gf {
namespace {

std::shared_ptr<AudioClip> sweep(int channels) {
  std::vector<float> s(size_t(4410 * channels));
  // The factor 1 + i % 3 changes from sample to sample, so shifted samples or swapped channels
  // would not compare equal. The 0.9 keeps the wave below full scale.
  for (size_t i = 0; i < s.size(); ++i) s[i] = 0.9f * std::sin(float(i) * 0.01f * float(1 + i % 3));
  return std::make_shared<AudioClip>("sweep", channels, s);
}

TEST(WavFile, RoundTripKeepsChannelsLengthAndSamples) {
  for (int channels : {1, 2}) {
    auto clip = sweep(channels);
    std::string error;
    auto back = decodeWav(encodeWav(*clip), "back", &error);
    ASSERT_NE(back, nullptr) << error;
    EXPECT_EQ(back->channels(), channels);
    ASSERT_EQ(back->frames(), clip->frames());
    for (size_t i = 0; i < clip->samples().size(); ++i)
      ASSERT_NEAR(back->samples()[i], clip->samples()[i], 1e-4) << i;
  }
}

TEST(WavFile, WritesAndLoadsAFile) {
  auto dir = std::filesystem::temp_directory_path() / "gf_wav_test";
  std::filesystem::create_directories(dir);
  auto path = (dir / "sweep.wav").string();
  std::string error;
  ASSERT_TRUE(writeWav(*sweep(2), path, &error)) << error;
  auto back = loadWav(path, &error);
  ASSERT_NE(back, nullptr) << error;
  // The clip takes its name from the file name without folder or extension.
  EXPECT_EQ(back->name, "sweep");
  EXPECT_EQ(back->frames(), 4410);

  // A folder where a sound should be is named, not thrown out of the reader.
  const auto folder = dir / "hollow.wav";
  std::filesystem::create_directories(folder);
  EXPECT_EQ(loadWav(folder.string(), &error), nullptr);
  EXPECT_NE(error.find("hollow.wav\": cannot read the file (it is a folder"), std::string::npos) << error;
  std::filesystem::remove_all(dir);
}

TEST(WavFile, BadBytesAreRefusedWithAReason) {
  std::vector<uint8_t> good = encodeWav(*sweep(1));
  std::vector<uint8_t> notRiff = good;
  std::memcpy(notRiff.data(), "RIFX", 4);
  // Keeps just the 12-byte RIFF/WAVE header, so the reader finds the right file type but no chunks
  // after it.
  std::vector<uint8_t> noFormat(good.begin(), good.begin() + 12);
  std::vector<uint8_t> badBits = good;
  // Offset 34 is the 12-byte file header, the 8-byte chunk header and 14 bytes into the format
  // chunk.
  badBits[34] = 12;  // bits per sample
  const std::pair<const std::vector<uint8_t>*, const char*> cases[] = {
      {&notRiff, "not a RIFF/WAVE file"}, {&noFormat, "no format chunk"}, {&badBits, "not supported"}};
  for (auto [bytes, reason] : cases) {
    std::string error;
    EXPECT_EQ(decodeWav(*bytes, "x", &error), nullptr) << reason;
    EXPECT_NE(error.find(reason), std::string::npos) << error;
  }
}

}  // namespace
}  // namespace gf
