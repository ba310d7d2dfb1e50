/*
 * Plays the countdown frame by frame and records which cue starts while which text is on the
 * label. New audio sources on the sound manager's object are taken as started cues; the label
 * belongs to the same object as the countdown and disappears with it.
 */
#include "game/flow/StartupText.h"

#include "FlowWorld.h"
#include "game/audio/GlobalSoundManager.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using gf::game::StartupText;

// A short silent clip; only its name matters to the test.
std::shared_ptr<gf::AudioClip> cue(const std::string& name) {
  return std::make_shared<gf::AudioClip>(name, 1, std::vector<float>(gf::AudioClip::kSampleRate / 20, 0.f));
}

// The cues the countdown plays, with the label showing when each one started.
TEST(Countdown, PreparesBeepsOnTheLastThreeSecondsAndFights) {
  FlowWorld fw;
  gf::World& w = fw.world();
  gf::prefs().setInt("Sound", 1);
  auto& player = w.createObject("GlobalSoundManager");
  player.addComponent<gf::game::GlobalSoundManager>();
  auto& label = w.createObject("StartupText");
  auto* text = label.addComponent<gf::Text>();
  auto* countdown = label.addComponent<StartupText>();
  countdown->prepare = cue("prepare");
  countdown->beep = cue("beep");
  countdown->gameBegins = cue("fight");
  // Turns false once the object is destroyed, so the text is read only while it still exists.
  gf::ObjRef labelObject = &label;

  std::vector<std::string> heard;
  std::set<std::pair<uint32_t, uint32_t>> known;  // handles: a freed source's address may be reused
  // One second more than the countdown's ten, so its end falls inside the loop.
  for (int frame = 0; frame < 11 * 60; ++frame) {
    w.step(1.f / 60.f);
    // The insert reports true only for a source not seen before, so a cue is noted once however
    // many frames it plays.
    for (gf::AudioSource* s : player.getComponents<gf::AudioSource>())
      if (known.insert({s->handle().index, s->handle().generation}).second)
        heard.push_back(s->clip->name + "@" + (labelObject ? text->text : "gone"));
    if (frame == 9 * 60) {
      EXPECT_TRUE(labelObject) << "still there at 9 s";
    }
  }
  const std::string at = "Prepare to fight...\nBegins at ";
  EXPECT_EQ(heard, (std::vector<std::string>{"prepare@" + at + "7 seconds.", "beep@" + at + "3 seconds.",
                                             "beep@" + at + "2 seconds.", "beep@" + at + "1 seconds.",
                                             "fight@FIGHT!"}));
  EXPECT_FALSE(labelObject) << "the countdown's object is gone ten seconds in";
}

}  // namespace
