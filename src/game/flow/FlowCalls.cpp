#include "game/flow/FlowCalls.h"

#include "game/flow/DDOL.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/ui/Text.h"

#if __has_include("game/audio/Sound_Manager.h")
#include "game/audio/Sound_Manager.h"
#include "platform/audio/AudioSource.h"
#define GF_FLOW_HAVE_SOUND_MANAGER 1
#endif
#if __has_include("game/menus/Button_Controllers.h")
#include "game/menus/Button_Controllers.h"
#define GF_FLOW_HAVE_MENU 1
#endif
#if __has_include("game/ads/AdmobController.h")
#include "game/ads/AdmobController.h"
#define GF_FLOW_HAVE_ADS 1
#endif

namespace gf::game {

DDOL* runContext(std::string_view who) {
  DDOL* ctx = DDOL::Inst.get();
  if (!ctx) gf::Log::errorf("{}: no run context (DDOL.Inst); the home scene was never loaded", who);
  return ctx;
}

#ifdef GF_FLOW_HAVE_SOUND_MANAGER
namespace {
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
#else
void playMusic(int clipId) {
  gf::Log::errorf("no Sound_Manager in the running scenes (music {})", clipId);
}
void playEffect(int clipId) {
  gf::Log::errorf("no Sound_Manager in the running scenes (effect {})", clipId);
}
void setMusicMuted(bool) {
  gf::Log::error("no Sound_Manager in the running scenes");
}
void setEffectsMuted(bool) {
  gf::Log::error("no Sound_Manager in the running scenes");
}
#endif

void buttonClickSound() {
#ifdef GF_FLOW_HAVE_MENU
  Button_Controllers::Button_Click_Sound();
#else
  playEffect(0);
#endif
}

void showInterstitial() {
#ifdef GF_FLOW_HAVE_ADS
  AdmobController* ads = gf::World::hasCurrent() ? gf::world().findObjectOfType<AdmobController>() : nullptr;
  if (ads)
    ads->ShowInterstitial();
  else
    gf::Log::error("no AdmobController in the running scenes; interstitial not shown");
#else
  gf::Log::error("no AdmobController in the running scenes; interstitial not shown");
#endif
}

void runHudSetUp() {
  // The HUD controller is reached by name so the level starter keeps working
  // in scenes (and builds) without one.
  const auto get = gf::TypeRegistry::staticRef("Buttons_Controller.instance");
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
  if (!op->invoke(hud, {}, result, error)) gf::Log::errorf("NetworkManager: HUD set-up failed: {}", error);
}

void setLabel(const gf::Ref<gf::Text>& label, const std::string& text) {
  if (gf::Text* t = label.get()) t->text = text;
}

gf::Ref<gf::Text> labelAt(const std::string& path, std::string_view who) {
  gf::GameObject* g = gf::World::hasCurrent() ? gf::world().findAny(path) : nullptr;
  gf::Text* t = g ? g->getComponent<gf::Text>() : nullptr;
  if (!t) gf::Log::errorf("{}: no text label at \"{}\"", who, path);
  return t;
}

}  // namespace gf::game
