/*
 * Registers small recipes with the sound library and checks what comes back: peak, length,
 * sharing, build count and the errors for bad names or recipes. Recipes and clips stay in the
 * library after a test ends, so recipes capture by value or count in static variables instead of
 * pointing at a test's locals. Tests that count log lines clear the log first.
 */
#include "platform/audio/SoundLibrary.h"
#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace gf {
namespace {

// The library is one per process, so every test registers names of its own.
synth::Buffer ramp(size_t n, float top) {
  // Rises in equal steps to exactly top at the last sample, so both the peak and the effect of
  // cutting the end can be worked out by hand.
  synth::Buffer b(n);
  for (size_t i = 0; i < n; ++i) b[i] = top * float(i + 1) / float(n);
  return b;
}

// Uses absolute values, so a negative swing counts as much as a positive one; an empty buffer
// gives 0.
float peakOf(const std::vector<float>& s) {
  float p = 0;
  for (float x : s) p = std::max(p, std::fabs(x));
  return p;
}

TEST(SoundLibrary, BuildsARegisteredRecipeNormalisedToItsPeak) {
  struct Case {
    const char* name;
    SoundRecipe recipe;
    int channels;
    size_t samples;
  };
  // One ramp is too loud and is scaled down from 3 to 0.5, the other too quiet and is scaled up
  // from 0.1 to 1. The sample count covers both channels, so 882 stereo samples are 441 frames.
  const Case cases[] = {
      {"test.quiet.mono", {[] { return ramp(441, 3.f); }, 0.5f}, 1, 441},
      {"test.full.stereo", {[] { return ramp(882, 0.1f); }, 1.f, 2}, 2, 882},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(SoundLibrary::add(c.name, c.recipe)) << c.name;
    EXPECT_TRUE(SoundLibrary::has(c.name));
    auto clip = SoundLibrary::get(c.name);
    ASSERT_NE(clip, nullptr) << c.name;
    EXPECT_EQ(clip->name, c.name);
    EXPECT_EQ(clip->channels(), c.channels) << c.name;
    EXPECT_EQ(clip->samples().size(), c.samples) << c.name;
    EXPECT_NEAR(peakOf(clip->samples()), c.recipe.peak, 1e-6f) << c.name;
  }
}

// A recipe that says how long it is gives a clip whose length is known at
// once and whose samples are made only when something reads them; what it
// builds is fitted to the length it declared.
TEST(SoundLibrary, ARecipeOfKnownLengthIsBuiltOnlyWhenItsSamplesAreRead) {
  struct Case {
    const char* name;
    size_t built;  // frames the recipe really makes
  };
  const Case cases[] = {{"test.lazy.exact", 441}, {"test.lazy.short", 400}, {"test.lazy.long", 500}};
  for (const Case& c : cases) {
    // Static so that the recipe can count without capturing a local, and reset because the three
    // cases share it.
    static int builds;
    builds = 0;
    // Copied so that the stored recipe holds the number itself and not a reference into the cases
    // array.
    const size_t n = c.built;
    ASSERT_TRUE(SoundLibrary::add(c.name, {[n] {
                                             ++builds;
                                             return ramp(n, 2.f);
                                           },
                                           0.5f, 1, 0.01f}));
    auto clip = SoundLibrary::get(c.name);
    ASSERT_NE(clip, nullptr) << c.name;
    // The declared 0.01 seconds come to 441 frames whatever the recipe really makes, and asking
    // for the length must not build it.
    EXPECT_EQ(clip->frames(), 441) << c.name;
    EXPECT_FALSE(clip->ready()) << c.name;
    EXPECT_EQ(builds, 0) << c.name;
    ASSERT_EQ(clip->samples().size(), 441u) << c.name;
    EXPECT_TRUE(clip->ready()) << c.name;
    // The peak is scaled over what was built, before fitting. With 500 frames built, the last one
    // kept is number 441 of the ramp, 0.5 x 441 / 500 = 0.441; with 400 built, the end is padding
    // and reads 0.
    const float last = c.built < 441 ? 0.f : 0.5f * 441.f / float(c.built);  // cut, or padded with silence
    EXPECT_NEAR(clip->samples().back(), last, 1e-6f) << c.name;
    if (c.built == 441) {
      EXPECT_NEAR(peakOf(clip->samples()), 0.5f, 1e-6f);
    }
    // A second read has to reuse the samples already made, so the count stays at one.
    clip->samples();
    EXPECT_EQ(builds, 1) << c.name;
  }
}

TEST(SoundLibrary, BuildsOnFirstRequestOnceAndSharesTheClip) {
  static int builds = 0;
  ASSERT_TRUE(SoundLibrary::add("test.counted", {[] {
                                  ++builds;
                                  return ramp(100, 1.f);
                                }}));
  EXPECT_EQ(builds, 0) << "registering builds nothing";
  auto a = SoundLibrary::get("test.counted");
  auto b = SoundLibrary::get("test.counted");
  // Preloading after the clip has been fetched must leave it alone, or the count would reach two.
  SoundLibrary::preloadAll();
  EXPECT_EQ(builds, 1);
  EXPECT_EQ(a.get(), b.get());
}

TEST(SoundLibrary, PreloadBuildsEveryRegisteredSound) {
  static int builds = 0;
  // Both recipes raise the same counter, so a total of two means one build apiece.
  for (const char* name : {"test.preload.a", "test.preload.b"})
    ASSERT_TRUE(SoundLibrary::add(name, {[] {
                                    ++builds;
                                    return ramp(10, 1.f);
                                  }}));
  SoundLibrary::preloadAll();
  EXPECT_EQ(builds, 2);
  const auto names = SoundLibrary::names();
  EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
  EXPECT_EQ(std::count(names.begin(), names.end(), "test.preload.a"), 1);
}

TEST(SoundLibrary, ATakenNameKeepsItsFirstRecipe) {
  ASSERT_TRUE(SoundLibrary::add("test.taken", {[] { return ramp(10, 1.f); }, 0.5f}));
  Log::clear();
  EXPECT_FALSE(SoundLibrary::add("test.taken", {[] { return ramp(20, 1.f); }, 0.9f}));
  EXPECT_EQ(Log::count("\"test.taken\" is already registered"), 1);
  auto clip = SoundLibrary::get("test.taken");
  ASSERT_NE(clip, nullptr);
  // Ten samples, not twenty, show that the refused second recipe left the first in place.
  EXPECT_EQ(clip->samples().size(), 10u);
}

TEST(SoundLibrary, ARecipeThatBuildsNothingIsRefused) {
  Log::clear();
  // The empty braces leave the recipe without a build function, so it is turned away when added
  // and the name stays free.
  EXPECT_FALSE(SoundLibrary::add("test.empty", {}));
  EXPECT_FALSE(SoundLibrary::has("test.empty"));
  EXPECT_EQ(Log::count("\"test.empty\" builds nothing"), 1);
}

TEST(SoundLibrary, UnknownNameIsAnErrorAndNull) {
  Log::clear();
  EXPECT_EQ(SoundLibrary::get("test.no.such.sound"), nullptr);
  EXPECT_EQ(Log::count("test.no.such.sound"), 1);
}

}  // namespace
}  // namespace gf
