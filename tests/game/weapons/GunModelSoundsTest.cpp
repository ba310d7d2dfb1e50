/*
 * Checks that animation events on the gun models play the right clip through a SoundManager, and
 * that SelectWeapon follows the loops of its animation. SoundsWorld gives both groups the
 * animation and audio services and an in-memory preference store. The event tests go through the
 * type registry: they create a model by type name, fill its fields by reflection, run the clock
 * past a marked moment and look for the AudioSource that appears on the speaker object. The
 * selection test holds typed pointers and moves the animator between two states.
 */
#include "game/weapons/GunModelSounds.h"

#include "WeaponWorld.h"
#include "game/audio/SoundManager.h"
#include "game/weapons/SelectWeapon.h"
#include "platform/anim/AnimationService.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioService.h"
#include "platform/audio/AudioSource.h"
#include "platform/prefs/PreferenceStore.h"

#include <map>
#include <ostream>

namespace gf::game {
namespace {

// The clip holds seconds x kSampleRate samples at one constant level, so its length is what
// matters: at the default 0.5 s it is still playing when a test looks a few frames after the
// start.
std::shared_ptr<gf::AudioClip> tone(const std::string& name, float seconds = 0.5f) {
  return std::make_shared<gf::AudioClip>(
      name, 1, std::vector<float>(size_t(seconds * gf::AudioClip::kSampleRate), 0.1f));
}

class SoundsWorld : public testing::WeaponWorld {
 protected:
  SoundsWorld() {
    world.addService<gf::AnimationService>();
    world.addService<gf::AudioService>();
    gf::setCurrentPrefs(store.get());
    store->setInt("Sound", 1);
  }
  // Runs before the store member is destroyed, so the global preference pointer does not outlive
  // what it points to.
  ~SoundsWorld() override { gf::setCurrentPrefs(nullptr); }

  std::unique_ptr<gf::PreferenceStore> store = gf::PreferenceStore::openInMemory();
};

// ---- the gun models' animation events

struct EventCase {
  const char* type;
  const char* event;
  const char* clip;
};
// GoogleTest finds this operator by argument-dependent lookup and names a failing parameter as,
// for example, AKM.OnDraw instead of dumping its bytes.
std::ostream& operator<<(std::ostream& os, const EventCase& c) {
  return os << c.type << "." << c.event;
}

class GunModelEvents : public SoundsWorld, public ::testing::WithParamInterface<EventCase> {};

// Everything by name, as a gun model's data and its animation reach it.
TEST_P(GunModelEvents, PlayTheirClipThroughTheSoundManager) {
  const EventCase& c = GetParam();
  auto controller = std::make_shared<gf::AnimatorController>("Gun");
  // The state lasts 1 s and the event is marked at 0.5, so it falls due after about 30 frames at
  // 60 per second: the check at frame 25 comes before it, the one at frame 35 after it.
  controller->addState("Reload", 1, false).events = {{0.5f, c.event, std::nullopt}};
  gf::GameObject& gun = world.createObject("Gun");
  gun.addComponent<gf::Animator>()->controller = controller;
  gf::GameObject& speaker = world.createObject("Speaker");
  SoundManager* player = speaker.addComponent<SoundManager>();

  const gf::TypeInfo* type = gf::TypeRegistry::find(c.type);
  ASSERT_NE(type, nullptr);
  gf::Component* sounds = gun.addComponent(*type);
  std::map<std::string, std::shared_ptr<gf::AudioClip>> clips;
  type->forEachField([&](const gf::FieldInfo& f) {
    if (f.type && f.type->kind == gf::Kind::Asset) {
      // A separate clip for each asset field lets the pointer comparison at the end tell one sound
      // from another, although the samples are alike.
      clips[f.name] = tone(f.name);
      EXPECT_TRUE(f.set(sounds, gf::Value{gf::AssetValue{clips[f.name]}}));
    }
  });
  // Has to come before clips[c.clip] is read, because operator[] would quietly add a null entry
  // for a misspelt name.
  ASSERT_TRUE(clips.count(c.clip)) << "no clip field " << c.clip;
  ASSERT_TRUE(type->findField("soundManager"));
  EXPECT_TRUE(type->findField("soundManager")->set(sounds, gf::Value{gf::RefValue{player->handle()}}));

  frames(25);
  EXPECT_TRUE(speaker.getComponents<gf::AudioSource>().empty()) << "before the marked frame";
  frames(10);
  const auto played = speaker.getComponents<gf::AudioSource>();
  ASSERT_EQ(played.size(), 1u);
  EXPECT_EQ(played[0]->clip, clips[c.clip]);
  EXPECT_TRUE(played[0]->isPlaying());
  EXPECT_EQ(gf::Log::count("finds no operation"), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Table, GunModelEvents,
    ::testing::Values(
        EventCase{"AKM", "OnDraw", "boltSound"}, EventCase{"AKM", "OnMagOut", "magOutSound"},
        EventCase{"AKM", "OnMagIn", "magInSound"}, EventCase{"AKM", "OnBoltPulled", "boltSound"},
        EventCase{"Glock", "OnDraw", "slideDrawSound"}, EventCase{"Glock", "OnMagOut", "magOutSound"},
        EventCase{"Glock", "OnMagIn", "magInSound"}, EventCase{"Glock", "OnBoltPulled", "slideReleasedSound"},
        EventCase{"MP5K", "OnDraw", "boltSound"}, EventCase{"MP5K", "OnMagOut", "magOutSound"},
        EventCase{"MP5K", "OnMagIn", "magInSound"}, EventCase{"MP5K", "OnBoltPulled", "boltSound"},
        EventCase{"M870", "OnAmmoInsertion", "insertSound"}, EventCase{"M870", "OnPump", "pumpSound"}));

TEST_F(SoundsWorld, AGunModelWithoutASoundManagerSaysSoOnce) {
  gf::GameObject& gun = world.createObject("Gun");
  auto* sounds = static_cast<GunModelSounds*>(gun.addComponent(*gf::TypeRegistry::find("M870")));
  gf::Component* component = sounds;
  const gf::OpInfo* pump = component->type().findOp("OnPump");
  ASSERT_NE(pump, nullptr);
  gf::Value result;
  std::string error;
  // Both calls succeed without a soundManager; the count of 1 shows that the second one adds no
  // further log line.
  ASSERT_TRUE(pump->invoke(component, {}, result, error));
  ASSERT_TRUE(pump->invoke(component, {}, result, error));
  EXPECT_EQ(gf::Log::count("M870 on 'Gun' has no soundManager; OnPump"), 1);
}

// ---- the selection sound

class SelectWeaponTest : public SoundsWorld {
 protected:
  SelectWeaponTest() {
    auto controller = std::make_shared<gf::AnimatorController>("Arms");
    controller->addState("Idle", 1, true);
    // The loop is much shorter than the 2 s clip, so the sound is still playing when the next loop
    // begins. isPlaying cannot tell one play from the next, which is why the test also reads
    // plays().
    controller->addState("Select", 0.25f, true);
    gf::GameObject& gun = world.createObject("Gun");
    animator = gun.addComponent<gf::Animator>();
    animator->controller = controller;
    sound = gun.addComponent<gf::AudioSource>();
    sound->clip = tone("select", 2);
    select = gun.addComponent<SelectWeapon>();
    select->sound = sound;
    select->AnimationName = "Select";
    frames(1);
  }
  // The counter is read by its reflected field name, so renaming iterator breaks this helper at
  // run time, not at compile time.
  int plays() const { return std::get<int>(select->type().findField("iterator")->get(select)); }

  gf::Animator* animator;
  gf::AudioSource* sound;
  SelectWeapon* select;
};

TEST_F(SelectWeaponTest, PlaysAtTheStartOfEveryLoopOfItsAnimation) {
  frames(30);
  EXPECT_FALSE(sound->isPlaying()) << "not in its animation";
  animator->play("Select");
  frames(2);
  EXPECT_TRUE(sound->isPlaying());
  EXPECT_EQ(plays(), 1);
  frames(36);  // 0.6 s more: into the third loop
  // 38 frames after the play call make about 0.63 s, or 2.5 loops of 0.25 s, hence the third play.
  // Leaving the state puts the counter back to 0.
  EXPECT_EQ(plays(), 3);
  animator->play("Idle");
  frames(2);
  EXPECT_EQ(plays(), 0);
}

}  // namespace
}  // namespace gf::game
