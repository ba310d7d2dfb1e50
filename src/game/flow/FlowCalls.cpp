/*
 * Lets the level code reach sound, adverts, the HUD and text labels without keeping track of
 * whether they exist. The sound, advert and HUD calls look their target up afresh each time and do
 * nothing further when it is gone; runContext() and labelAt() hand a possibly empty result back to
 * the caller.
 */
#include "game/flow/FlowCalls.h"

#include "game/ads/AdmobController.h"
#include "game/audio/Sound_Manager.h"
#include "game/flow/DDOL.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/ui/Text.h"

namespace gf::game {

DDOL* runContext(std::string_view who) {
  DDOL* ctx = DDOL::Inst.get();
  if (!ctx) gf::Log::errorf("{}: no run context (DDOL.Inst); the home scene was never loaded", who);
  return ctx;
}

namespace {
// Prefers the registered player and searches the world only when Inst is empty. The hasCurrent()
// test comes first so that a call made with no world running ends in the log line.
Sound_Manager* musicPlayer() {
  Sound_Manager* player = Sound_Manager::Inst.get();
  if (!player && gf::World::hasCurrent()) player = gf::world().findObjectOfType<Sound_Manager>();
  if (!player) gf::Log::error("no Sound_Manager in the running scenes");
  return player;
}
}  // namespace

void playMusic(int clipId) {
  if (Sound_Manager* p = musicPlayer()) p->PlayBG(clipId);
}
void playEffect(int clipId) {
  if (Sound_Manager* p = musicPlayer()) p->PlaySFX(clipId);
}
void setMusicMuted(bool muted) {
  if (Sound_Manager* p = musicPlayer())
    if (gf::AudioSource* s = p->BGAudio.get()) s->mute = muted;
}
void setEffectsMuted(bool muted) {
  if (Sound_Manager* p = musicPlayer())
    if (gf::AudioSource* s = p->SFXAudio.get()) s->mute = muted;
}

void buttonClickSound() {
  // As the menu's own click sound: quiet when there is no music player.
  Sound_Manager* player = gf::World::hasCurrent() ? gf::world().findObjectOfType<Sound_Manager>() : nullptr;
  if (player) player->PlaySFX(0);
}

void showInterstitial() {
  AdmobController* ads = gf::World::hasCurrent() ? gf::world().findObjectOfType<AdmobController>() : nullptr;
  if (ads)
    ads->ShowInterstitial();
  else
    gf::Log::error("no AdmobController in the running scenes; interstitial not shown");
}

void runHudSetUp() {
  // The HUD controller is reached by name so the level starter keeps working
  // in scenes (and builds) without one.
  const auto get = gf::TypeRegistry::staticRef("Buttons_Controller.instance");
  // get is empty when no such static reference is registered, and the cast gives null when the
  // object is gone or is not a component, so one test covers these cases.
  gf::Component* hud = get ? dynamic_cast<gf::Component*>(gf::Object::resolve(get())) : nullptr;
  if (!hud) {
    gf::Log::error(
        "NetworkManager: no Buttons_Controller.instance in the gameplay scene; HUD set-up skipped");
    return;
  }
  const gf::OpInfo* op = hud->type().findOp("SetUp");
  if (!op) {
    gf::Log::error("NetworkManager: Buttons_Controller has no operation \"SetUp\"; HUD set-up skipped");
    return;
  }
  gf::Value result;
  std::string error;
  // A failed call reports through error and is only logged, so the level start goes on after it.
  if (!op->invoke(hud, {}, result, error)) gf::Log::errorf("NetworkManager: HUD set-up failed: {}", error);
}

void setLabel(const gf::Ref<gf::Text>& label, const std::string& text) {
  if (gf::Text* t = label.get()) t->text = text;
}

gf::Ref<gf::Text> labelAt(const std::string& path, std::string_view who) {
  gf::GameObject* g = gf::World::hasCurrent() ? gf::world().findAny(path) : nullptr;
  gf::Text* t = g ? g->getComponent<gf::Text>() : nullptr;
  // One message stands for three cases: no world, no object at the path, or an object without a
  // Text component.
  if (!t) gf::Log::errorf("{}: no text label at \"{}\"", who, path);
  return t;
}

}  // namespace gf::game
