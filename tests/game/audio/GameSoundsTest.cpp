/*
 * Checks the game's sounds as SoundLibrary hands them out by name: that each can be heard, has the
 * length its recipe declares, and is there when the game asks for it. rms() and sampleHash() each
 * reduce a clip's samples to one number, the first to judge level and the second to detect any
 * change at all. The last test compares the two ends of the music, since it is played as a loop.
 */
#include "game/audio/GameSounds.h"

#include "platform/audio/SoundLibrary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace gf::game {
namespace {

// Root mean square over all samples, whatever their channel: {0.5, -0.5} gives sqrt(0.5 / 2) =
// 0.5. The sum is kept in double because a long clip adds up over a million small squares. An
// empty buffer gives 0 instead of a division by zero, and so fails the audibility check.
double rms(const std::vector<float>& s) {
  double sum = 0;
  for (float x : s) sum += double(x) * x;
  return s.empty() ? 0 : std::sqrt(sum / double(s.size()));
}

// FNV-1a over the bytes of the float samples: any change to a recipe, to
// the synthesiser under it or to the normalising shows.
uint64_t sampleHash(const std::vector<float>& s) {
  uint64_t h = 1469598103934665603ull;
  // Hashing bytes instead of values leaves no tolerance: a difference in the last bit of one
  // sample changes the result, and 0.f and -0.f count as different. The result also depends on the
  // machine's byte order.
  const auto* p = reinterpret_cast<const unsigned char*>(s.data());
  for (size_t i = 0; i < s.size() * sizeof(float); ++i) {
    h ^= p[i];
    // Unsigned overflow wraps modulo 2^64, which the hash relies on.
    h *= 1099511628211ull;
  }
  return h;
}

// The game's start-up (tests/game/PrepareGame.cpp) has registered the sounds.
TEST(GameSounds, EverySoundIsAudibleAndInRange) {
  const auto names = SoundLibrary::names();
  ASSERT_FALSE(names.empty());
  for (const std::string& name : names) {
    auto clip = SoundLibrary::get(name);
    ASSERT_NE(clip, nullptr) << name;
    EXPECT_EQ(clip->name, name);
    EXPECT_GT(clip->length(), 0.02f) << name;
    EXPECT_LE(clip->peak(), 1.f) << name;
    EXPECT_GT(clip->peak(), 0.3f) << name;
    // Peak alone would accept a single click in silence: one sample of 1.0 among 44100 has an RMS
    // of 1/210, about 0.0048, and fails here.
    EXPECT_GT(rms(clip->samples()), 0.005) << name;
    // Looks at each sample because a NaN can slip through a maximum or a comparison unnoticed.
    EXPECT_TRUE(std::all_of(clip->samples().begin(), clip->samples().end(), [](float s) {
      return std::isfinite(s);
    })) << name;
  }
}

// The timers run on the length a recipe declares before anything is built;
// a recipe that builds more or less would be cut or padded to fit.
TEST(GameSounds, EveryRecipeBuildsTheLengthItDeclares) {
  for (const std::string& name : SoundLibrary::names()) {
    const SoundRecipe* recipe = SoundLibrary::recipe(name);
    ASSERT_NE(recipe, nullptr) << name;
    ASSERT_GT(recipe->seconds, 0.f) << name << " declares no length";
    // The length in seconds gives frames, and a frame holds one sample per channel, so a stereo
    // recipe must build twice as many samples as frames.
    const size_t declared = synth::framesFor(recipe->seconds) * size_t(recipe->channels);
    // Calls the recipe directly, since a clip from the library would already have been fitted to
    // the declared length and would hide a mismatch.
    EXPECT_EQ(recipe->build().size(), declared) << name;
  }
}

TEST(GameSounds, HoldsEverySoundTheGameAsksFor) {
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
                          "gun.smg.bolt",
                          "gun.pistol.magazine.out",
                          "gun.pistol.magazine.in",
                          "gun.smg.magazine.out",
                          "gun.smg.magazine.in",
                          "gun.slide",
                          "gun.pump",
                          "gun.shell.insert",
                          "weapon.explosion",
                          "weapon.knife.swing",
                          "weapon.knife.draw",
                          "weapon.knife.hit",
                          "hit.headshot",
                          "weapon.grenade.pin",
                          "weapon.grenade.throw",
                          "gun.launcher.shot",
                          "gun.launcher.open",
                          "gun.launcher.load",
                          "gun.launcher.close",
                          "gun.sniper.bolt",
                          "player.footstep.walk",
                          "player.footstep.run",
                          "player.jump",
                          "player.landing",
                          "player.hurt",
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
  // EXPECT rather than ASSERT, so one run reports all the missing names. The list is kept by hand:
  // a sound the game newly asks for is checked only once it is added here.
  for (const char* name : wanted) EXPECT_TRUE(SoundLibrary::has(name)) << name;
}

TEST(GameSounds, RegisteringAgainKeepsTheBuiltClips) {
  auto before = SoundLibrary::get("ui.click");
  const size_t count = SoundLibrary::names().size();
  registerGameSounds();
  EXPECT_EQ(SoundLibrary::names().size(), count);
  // Compares addresses, not contents, so a clip rebuilt with identical samples would fail too.
  EXPECT_EQ(SoundLibrary::get("ui.click").get(), before.get());
}

// The samples as the recipes made them when they moved out of the engine;
// a recipe changed on purpose changes its row here.
TEST(GameSounds, SamplesAreThoseTheRecipesAlwaysMade) {
  struct Case {
    const char* name;
    int channels;
    // Counted over all channels: the 1764000 of music.main are 882000 stereo frames.
    size_t samples;
    uint64_t hash;
  };
  const Case cases[] = {
      {"gun.pistol.shot", 1, 22050, 0xdfb42a19564f3623ull},
      {"gun.shotgun.shot", 1, 48510, 0xd8d984e607e0ea78ull},
      {"gun.shell.insert", 1, 11025, 0x8101501bbb4c1181ull},
      {"weapon.explosion", 1, 114660, 0x8c2d788f429f85ceull},
      {"player.landing", 1, 22050, 0xcc826a3db3e7dd9bull},
      {"zombie.groan", 1, 74970, 0xf00b3149f2785c4eull},
      {"zombie.death", 1, 101430, 0x32ff99027bce2b27ull},
      {"ui.click", 1, 3528, 0x136b909475688167ull},
      {"ui.countdown.fight", 1, 70560, 0xd03d2edc540f5e82ull},
      {"music.main", 2, 1764000, 0x10db621eb2c391a3ull},
  };
  for (const Case& c : cases) {
    auto clip = SoundLibrary::get(c.name);
    ASSERT_NE(clip, nullptr) << c.name;
    // The hash sees only the run of samples, not how they are split into channels, so the channel
    // count is checked separately. With count and size right, a failing hash means that the values
    // themselves changed.
    EXPECT_EQ(clip->channels(), c.channels) << c.name;
    EXPECT_EQ(clip->samples().size(), c.samples) << c.name;
    EXPECT_EQ(sampleHash(clip->samples()), c.hash) << c.name;
  }
}

TEST(GameSounds, MusicIsStereoAndLoopsWithoutASeam) {
  auto music = SoundLibrary::get("music.main");
  ASSERT_NE(music, nullptr);
  ASSERT_EQ(music->channels(), 2);
  EXPECT_GT(music->length(), 10.f);
  const auto& s = music->samples();
  const size_t n = s.size();
  // The jump from the last frame to the first is no bigger than the signal's
  // ordinary step from one frame to the next.
  double typical = 0;
  // Samples alternate left and right, so i - 2 is the same channel one frame earlier. The result
  // is the largest such step in either channel, not an average.
  for (size_t i = 2; i < n; ++i) typical = std::max(typical, double(std::fabs(s[i] - s[i - 2])));
  for (int c = 0; c < 2; ++c) {
    // For channel 1 this compares s[1] with s[n - 1]. Both limits matter: with a largest step of
    // 0.02, a jump of 0.04 passes the fixed limit here but fails the relative one below, while in
    // music with large steps the fixed limit is the stricter.
    EXPECT_NEAR(s[size_t(c)], s[n - 2 + size_t(c)], 0.05) << "channel " << c;
    EXPECT_LE(std::fabs(s[size_t(c)] - s[n - 2 + size_t(c)]), typical);
  }
}

}  // namespace
}  // namespace gf::game
