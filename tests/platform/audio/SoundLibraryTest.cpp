#include "platform/audio/SoundLibrary.h"
#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace gf {
namespace {

double rms(const std::vector<float>& s) {
  double sum = 0;
  for (float x : s) sum += double(x) * x;
  return s.empty() ? 0 : std::sqrt(sum / double(s.size()));
}

TEST(SoundLibrary, EverySoundIsAudibleAndInRange) {
  const auto names = SoundLibrary::names();
  ASSERT_FALSE(names.empty());
  for (const std::string& name : names) {
    auto clip = SoundLibrary::get(name);
    ASSERT_NE(clip, nullptr) << name;
    EXPECT_EQ(clip->name, name);
    EXPECT_GT(clip->length(), 0.02f) << name;
    EXPECT_LE(clip->peak(), 1.f) << name;
    EXPECT_GT(clip->peak(), 0.3f) << name;
    EXPECT_GT(rms(clip->samples()), 0.005) << name;
    EXPECT_TRUE(std::all_of(clip->samples().begin(), clip->samples().end(), [](float s) {
      return std::isfinite(s);
    })) << name;
  }
}

TEST(SoundLibrary, HoldsEverySoundTheGameAsksFor) {
  const char* wanted[] = {"gun.pistol.shot",
                          "gun.shotgun.shot",
                          "gun.rifle.shot",
                          "gun.smg.shot",
                          "gun.sniper.shot",
                          "gun.machinegun.shot",
                          "gun.dryclick",
                          "gun.magazine.out",
                          "gun.magazine.in",
                          "gun.bolt",
                          "gun.slide",
                          "gun.pump",
                          "gun.shell.insert",
                          "weapon.explosion",
                          "weapon.knife.swing",
                          "player.footstep.walk",
                          "player.footstep.run",
                          "player.jump",
                          "player.landing",
                          "zombie.groan",
                          "zombie.strike",
                          "zombie.death",
                          "ui.click",
                          "ui.popup",
                          "ui.level.complete",
                          "ui.countdown.prepare",
                          "ui.countdown.beep",
                          "ui.countdown.fight",
                          "music.main"};
  for (const char* name : wanted) EXPECT_TRUE(SoundLibrary::has(name)) << name;
}

TEST(SoundLibrary, BuildsOnceAndSharesTheClip) {
  SoundLibrary::preloadAll();
  auto a = SoundLibrary::get("ui.click");
  auto b = SoundLibrary::get("ui.click");
  EXPECT_EQ(a.get(), b.get());
}

TEST(SoundLibrary, UnknownNameIsAnErrorAndNull) {
  Log::clear();
  EXPECT_EQ(SoundLibrary::get("gun.banana.shot"), nullptr);
  EXPECT_EQ(Log::count("gun.banana.shot"), 1);
}

TEST(SoundLibrary, MusicIsStereoAndLoopsWithoutASeam) {
  auto music = SoundLibrary::get("music.main");
  ASSERT_NE(music, nullptr);
  ASSERT_EQ(music->channels(), 2);
  EXPECT_GT(music->length(), 10.f);
  const auto& s = music->samples();
  const size_t n = s.size();
  // The jump from the last frame to the first is no bigger than the signal's
  // ordinary step from one frame to the next.
  double typical = 0;
  for (size_t i = 2; i < n; ++i) typical = std::max(typical, double(std::fabs(s[i] - s[i - 2])));
  for (int c = 0; c < 2; ++c) {
    EXPECT_NEAR(s[size_t(c)], s[n - 2 + size_t(c)], 0.05) << "channel " << c;
    EXPECT_LE(std::fabs(s[size_t(c)] - s[n - 2 + size_t(c)]), typical);
  }
}

}  // namespace
}  // namespace gf
