#include "platform/audio/SoundLibrary.h"
#include "platform/core/AssetRoot.h"
#include "platform/core/Tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

// Every sound of the game measured as a sound engineer would check a
// delivery: peak level, loudness, no flat-topped (clipped) stretches, no DC
// offset and a sensible length, against the targets designers keep in
// assets/tables/sound_levels.json. A recipe change that makes a sound
// quieter than its family, or louder than the mix allows, fails here by name.
namespace gf::game {
namespace {

struct Range {
  float min = 0;
  float max = 0;
  bool holds(float v) const { return v >= min && v <= max; }
};

struct Family {
  std::string pattern;  // "*" stands for any run of characters
  Range peak;
  Range loudnessDb;
  Range seconds;
};

struct Targets {
  std::vector<Family> families;
  float loudnessWindowSeconds = 0;
  int clippedRun = 0;
  float maxDcOffset = 0;
  std::string music;
  std::vector<std::string> effects;  // patterns
  float musicUnderEffectsDb = 0;
};

Range range(const TableObject& row, const char* key, float lo, float hi) {
  const std::vector<float> v = row.numbers(key, 2, lo, hi);
  if (v[0] > v[1]) row.refuse(key, "expected [low, high]");
  return {v[0], v[1]};
}

Targets readTargets() {
  Targets t;
  const auto file = assetRoot() / "tables/sound_levels.json";
  const auto problem = readTableFile(file, [&](const TableObject& root) {
    root.expectFormat(1);
    t.loudnessWindowSeconds = root.number("loudnessWindowSeconds", 0.01f, 3);
    t.clippedRun = root.integer("clippedRun", 2, 1000);
    t.maxDcOffset = root.number("maxDcOffset", 0, 0.5f);
    for (const TableObject& row : root.rows("families"))
      t.families.push_back({row.text("pattern"), range(row, "peak", 0, 1), range(row, "loudnessDb", -90, 0),
                            range(row, "seconds", 0, 600)});
    const TableObject mix = root.object("mix");
    t.music = mix.text("music");
    for (const TableObject& row : mix.rows("effects")) t.effects.push_back(row.text("pattern"));
    t.musicUnderEffectsDb = mix.number("musicUnderEffectsDb", 0, 60);
  });
  if (problem) ADD_FAILURE() << problem->message();
  return t;
}

bool matches(std::string_view pattern, std::string_view name) {
  if (pattern.empty()) return name.empty();
  if (pattern[0] == '*') {
    for (size_t skip = 0; skip <= name.size(); ++skip)
      if (matches(pattern.substr(1), name.substr(skip))) return true;
    return false;
  }
  return !name.empty() && pattern[0] == name[0] && matches(pattern.substr(1), name.substr(1));
}

// The matching family that spells out most of the name: "gun.*.shot" wins
// over "gun.*" for a gun's shot.
const Family* familyOf(const Targets& t, const std::string& name) {
  const Family* best = nullptr;
  auto spelled = [](const Family& f) {
    return f.pattern.size() - std::count(f.pattern.begin(), f.pattern.end(), '*');
  };
  for (const Family& f : t.families)
    if (matches(f.pattern, name) && (!best || spelled(f) > spelled(*best))) best = &f;
  return best;
}

struct Measure {
  float peak = 0;
  float loudnessDb = -200;  // RMS of the loudest window, dB under full scale
  float seconds = 0;
  float dcOffset = 0;      // largest channel mean
  int longestFlatTop = 0;  // samples in a row held at the peak
};

float decibels(double rms) {
  return rms > 0 ? static_cast<float>(20 * std::log10(rms)) : -200.f;
}

Measure measure(const AudioClip& clip, float windowSeconds) {
  Measure m;
  const auto& s = clip.samples();
  const int channels = clip.channels();
  const int64_t frames = clip.frames();
  m.seconds = clip.length();
  m.peak = clip.peak();
  for (int c = 0; c < channels; ++c) {
    double sum = 0;
    for (int64_t f = 0; f < frames; ++f) sum += s[static_cast<size_t>(f * channels + c)];
    m.dcOffset = std::max(m.dcOffset, static_cast<float>(std::fabs(sum / std::max<int64_t>(frames, 1))));
  }
  // A clipped signal shows as a run of samples pinned to the same extreme.
  int run = 0;
  for (float x : s) {
    run = std::fabs(std::fabs(x) - m.peak) < 1e-6f ? run + 1 : 0;
    m.longestFlatTop = std::max(m.longestFlatTop, run);
  }
  // Loudness: the RMS over every channel of the loudest window, sliding by
  // a quarter window (short sounds are one window).
  const int64_t window = std::clamp<int64_t>(static_cast<int64_t>(windowSeconds * AudioClip::kSampleRate), 1,
                                             std::max<int64_t>(frames, 1));
  const int64_t hop = std::max<int64_t>(window / 4, 1);
  double best = 0;
  for (int64_t start = 0; start + window <= frames; start += hop) {
    double sum = 0;
    for (int64_t i = start * channels; i < (start + window) * channels; ++i)
      sum += double(s[size_t(i)]) * s[size_t(i)];
    best = std::max(best, sum / double(window * channels));
  }
  m.loudnessDb = decibels(std::sqrt(best));
  return m;
}

std::string describe(const std::string& name, const Measure& m) {
  char line[200];
  std::snprintf(line, sizeof line, "%-28s peak %.3f  loudness %6.1f dB  %.3f s  dc %.4f  flat %d",
                name.c_str(), m.peak, m.loudnessDb, m.seconds, m.dcOffset, m.longestFlatTop);
  return line;
}

// The measure itself, on signals whose answers are known: a full-scale sine
// is 3 dB under its peak, a hard-clipped one is flat on top, an offset one
// carries its offset.
TEST(SoundLevels, TheMeasureReadsKnownSignals) {
  constexpr float kPi = 3.14159265f;
  auto sine = [&](float amplitude, float clipAt, float offset) {
    std::vector<float> s(AudioClip::kSampleRate / 2);
    for (size_t i = 0; i < s.size(); ++i) {
      const float x = amplitude * std::sin(2 * kPi * 220 * static_cast<float>(i) / AudioClip::kSampleRate);
      s[i] = std::clamp(x, -clipAt, clipAt) + offset;
    }
    return AudioClip("test", 1, std::move(s));
  };
  struct Case {
    const char* what;
    AudioClip clip;
    float loudnessDb;
    bool clipped;
    float dcOffset;
  };
  const Case cases[] = {
      {"clean sine", sine(1, 1, 0), -3.01f, false, 0},
      {"half-scale sine", sine(0.5f, 1, 0), -9.03f, false, 0},
      {"sine clipped at half its swing", sine(1, 0.5f, 0), -7.09f, true, 0},
      {"sine riding on an offset", sine(0.5f, 1, 0.2f), -7.83f, false, 0.2f},
  };
  for (const Case& c : cases) {
    const Measure m = measure(c.clip, 0.1f);
    EXPECT_NEAR(m.loudnessDb, c.loudnessDb, 0.3f) << c.what;
    EXPECT_EQ(m.longestFlatTop >= 4, c.clipped) << c.what << ": " << m.longestFlatTop;
    EXPECT_NEAR(m.dcOffset, c.dcOffset, 0.002f) << c.what;
    EXPECT_NEAR(m.seconds, 0.5f, 0.001f) << c.what;
  }
}

// The game's start-up (tests/game/PrepareGame.cpp) has registered the sounds.
TEST(SoundLevels, EverySoundMeetsItsFamilysTargets) {
  const Targets t = readTargets();
  ASSERT_FALSE(t.families.empty());
  std::ostringstream report;
  for (const std::string& name : SoundLibrary::names()) {
    auto clip = SoundLibrary::get(name);
    ASSERT_NE(clip, nullptr) << name;
    const Measure m = measure(*clip, t.loudnessWindowSeconds);
    report << describe(name, m) << "\n";
    const Family* f = familyOf(t, name);
    if (!f) {
      ADD_FAILURE() << name << ": no family in sound_levels.json matches it";
      continue;
    }
    const std::string where = name + " (family \"" + f->pattern + "\"): " + describe(name, m);
    EXPECT_TRUE(f->peak.holds(m.peak))
        << where << " — peak outside [" << f->peak.min << ", " << f->peak.max << "]";
    EXPECT_TRUE(f->loudnessDb.holds(m.loudnessDb))
        << where << " — loudness outside [" << f->loudnessDb.min << ", " << f->loudnessDb.max << "] dB";
    EXPECT_TRUE(f->seconds.holds(m.seconds))
        << where << " — length outside [" << f->seconds.min << ", " << f->seconds.max << "] s";
    EXPECT_LT(m.longestFlatTop, t.clippedRun) << where << " — clipped";
    EXPECT_LE(m.dcOffset, t.maxDcOffset) << where << " — DC offset";
  }
  if (HasFailure()) ADD_FAILURE() << "measured:\n" << report.str();
}

// Music sits under the effects: the loop's loudest stretch is quieter, by a
// margin, than each of the effects that must cut through it.
TEST(SoundLevels, MusicSitsUnderTheEffects) {
  const Targets t = readTargets();
  auto music = SoundLibrary::get(t.music);
  ASSERT_NE(music, nullptr) << t.music;
  const float musicDb = measure(*music, t.loudnessWindowSeconds).loudnessDb;
  for (const std::string& pattern : t.effects) {
    int effects = 0;
    for (const std::string& name : SoundLibrary::names()) {
      if (!matches(pattern, name)) continue;
      ++effects;
      const float effectDb = measure(*SoundLibrary::get(name), t.loudnessWindowSeconds).loudnessDb;
      EXPECT_LE(musicDb + t.musicUnderEffectsDb, effectDb)
          << name << " at " << effectDb << " dB is not " << t.musicUnderEffectsDb << " dB over the music ("
          << musicDb << " dB)";
    }
    EXPECT_GT(effects, 0) << "no sound matches \"" << pattern << "\"";
  }
}

}  // namespace
}  // namespace gf::game
