/*
 * Plays music and numbered effects through two audio sources, each holding one clip at a time. The
 * first instance to wake stays in Inst across scene loads, and start applies the stored switches
 * to its sources. PlayBG checks the clip, starts it through startMusic and runs LoopTimer, which
 * waits out the clip's length and then restarts it or ends. The flag isStopBg links the calls:
 * StopBG raises it, and StartBG or the timer lowers it.
 */
#include "game/audio/Sound_Manager.h"

#include "game/profile/ProfileKeys.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/prefs/PreferenceStore.h"

namespace gf::game {

void Sound_Manager::reflect(gf::ClassBuilder<Sound_Manager>& c) {
  c.staticRef("Inst", &Inst);
  c.field("BG", &Sound_Manager::BG)
      .field("SFX", &Sound_Manager::SFX)
      .field("BGAudio", &Sound_Manager::BGAudio)
      .field("SFXAudio", &Sound_Manager::SFXAudio)
      .field("isStopBg", &Sound_Manager::isStopBg)
      .op("PlayBG", &Sound_Manager::PlayBG)
      .op("StartBG", &Sound_Manager::StartBG)
      .op("StopBG", &Sound_Manager::StopBG)
      .op("PlaySFX", &Sound_Manager::PlaySFX)
      .op("StopSFX", &Sound_Manager::StopSFX)
      .op("MuteUnmuteAudio", &Sound_Manager::MuteUnmuteAudio);
}

void Sound_Manager::awake() {
  if (!Inst) {
    Inst = this;
    world().dontDestroyOnLoad(gameObject());
  } else if (Inst.get() != this) {
    // The player of the first scene keeps the music going.
    world().destroy(&gameObject());
  }
}

namespace {
// 0 mutes, 1 unmutes; anything else (another number, another type) leaves it.
void applySwitch(const char* key, const gf::Ref<gf::AudioSource>& source, const char* sourceName) {
  gf::PreferenceStore& store = gf::prefs();
  // The type is checked before getInt, so a value stored as another type leaves the source's mute
  // state alone.
  if (store.typeOf(key) != gf::PreferenceStore::Type::Int) return;
  int value = store.getInt(key);
  if (value != 0 && value != 1) return;
  if (gf::AudioSource* s = source.get())
    s->mute = value == 0;
  else
    gf::Log::errorf("Sound_Manager: {} is not set; the \"{}\" switch is not applied", sourceName, key);
}
}  // namespace

void Sound_Manager::start() {
  // The scene must give the music and the four numbered effects.
  if (BG.empty()) gf::Log::error("Sound_Manager: BG holds no music clip 0");
  if (SFX.size() < 4)
    gf::Log::errorf("Sound_Manager: SFX holds {} effects of the 4 the game plays", SFX.size());
  gf::PreferenceStore& store = gf::prefs();
  // Defaults are written before the switches are read: on a first run both keys hold 1, so both
  // sources start unmuted. A stored 0 is kept.
  if (!store.hasKey(keys::kSound)) store.setInt(keys::kSound, 1);
  if (!store.hasKey(keys::kMusic)) store.setInt(keys::kMusic, 1);
  applySwitch(keys::kSound, SFXAudio, "SFXAudio");
  applySwitch(keys::kMusic, BGAudio, "BGAudio");
}

// Returns a pointer into the list itself, or null after logging why. The pointer holds only while
// the vector is unchanged, so callers use it at once and don't keep it.
const std::shared_ptr<gf::AudioClip>* Sound_Manager::clipAt(
    const std::vector<std::shared_ptr<gf::AudioClip>>& list, const char* listName, int clipID) const {
  if (clipID < 0 || clipID >= static_cast<int>(list.size())) {
    gf::Log::errorf("Sound_Manager: {} has no clip {} (it holds {})", listName, clipID, list.size());
    return nullptr;
  }
  if (!list[size_t(clipID)]) {
    gf::Log::errorf("Sound_Manager: {}[{}] is empty", listName, clipID);
    return nullptr;
  }
  return &list[size_t(clipID)];
}

void Sound_Manager::PlayBG(int clipID) {
  gf::AudioSource* source = BGAudio.get();
  if (!source) {
    gf::Log::errorf("Sound_Manager: BGAudio is not set; music {} is not played", clipID);
    return;
  }
  // Checked before anything changes, so a bad index leaves the current music and its timer
  // running.
  if (!clipAt(BG, "BG", clipID)) return;
  startMusic(clipID);
  // One loop timer at a time: a new clip starts a new count.
  stopRoutine(loopTimer_);
  // The timer reads the clip's length from the source, so startMusic has to come first.
  loopTimer_ = startRoutine(LoopTimer(clipID));
}

void Sound_Manager::startMusic(int clipID) {
  gf::AudioSource* source = BGAudio.get();
  // Looked up again because LoopTimer also comes here after a wait, when BG may have changed.
  const auto* clip = clipAt(BG, "BG", clipID);
  if (!source || !clip) return;
  playingBg_ = clipID;
  source->clip = *clip;
  // The source loops by itself so the device never falls silent between the
  // end of the clip and the timer's restart; a stop request lets it end.
  source->loop = loops(clipID) && !isStopBg;
  source->play();
}

// Counts real seconds, so game time scaling doesn't shift it. With a 60 s clip 0 and StopBG called
// at 20 s, the source stops looping at once, and at 60 s the timer lowers the flag, stops the
// source and ends.
gf::Routine Sound_Manager::LoopTimer(int clipID) {
  for (;;) {
    gf::AudioSource* source = BGAudio.get();
    if (!source || !source->clip) co_return;
    const float length = source->clip->length();
    // Written as a negated test so that a NaN length is refused too; a zero length would make the
    // loop restart without pause.
    if (!(length > 0)) {
      gf::Log::errorf("Sound_Manager: BG[{}] is empty (no length); it is not looped", clipID);
      co_return;
    }
    co_await gf::WaitRealSeconds{length};
    if (isStopBg) {
      isStopBg = false;
      if (gf::AudioSource* s = BGAudio.get()) s->stop();
      co_return;
    }
    if (!loops(clipID)) co_return;  // other clips play once
    startMusic(clipID);
  }
}

// Withdraws a stop request but doesn't start playback. Before the first clip playingBg_ is -1, for
// which loops gives false.
void Sound_Manager::StartBG() {
  isStopBg = false;
  if (gf::AudioSource* s = BGAudio.get()) s->loop = loops(playingBg_);
}

void Sound_Manager::StopBG() {
  isStopBg = true;
  // What plays now plays on to its end.
  if (gf::AudioSource* s = BGAudio.get()) s->loop = false;
}

void Sound_Manager::PlaySFX(int clipID) {
  gf::AudioSource* source = SFXAudio.get();
  if (!source) {
    gf::Log::errorf("Sound_Manager: SFXAudio is not set; effect {} is not played", clipID);
    return;
  }
  // The clip is found before the source is touched, so a bad index doesn't cut off the effect now
  // sounding.
  const auto* clip = clipAt(SFX, "SFX", clipID);
  if (!clip) return;
  source->clip = *clip;
  source->play();
}

void Sound_Manager::StopSFX() {
  if (gf::AudioSource* s = SFXAudio.get())
    s->stop();
  else
    gf::Log::error("Sound_Manager: SFXAudio is not set");
}

// True mutes, false unmutes. The stored switches aren't written, and a missing source doesn't keep
// the other from being set.
void Sound_Manager::MuteUnmuteAudio(bool tag) {
  if (gf::AudioSource* s = BGAudio.get())
    s->mute = tag;
  else
    gf::Log::error("Sound_Manager: BGAudio is not set");
  if (gf::AudioSource* s = SFXAudio.get())
    s->mute = tag;
  else
    gf::Log::error("Sound_Manager: SFXAudio is not set");
}

}  // namespace gf::game
