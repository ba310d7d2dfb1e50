#include "game/flow/StartupText.h"

#include "game/flow/FlowCalls.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/ui/Text.h"

#if __has_include("game/audio/GlobalSoundManager.h")
#include "game/audio/GlobalSoundManager.h"
#define GF_FLOW_HAVE_GLOBAL_SOUND 1
#endif

namespace gf::game {

void StartupText::reflect(gf::ClassBuilder<StartupText>& c) {
  c.field("text", &StartupText::text);
#ifdef GF_FLOW_HAVE_GLOBAL_SOUND
  c.field("globalSoundManager", &StartupText::globalSoundManager);
#endif
  c.field("remainSeconds", &StartupText::remainSeconds);
  c.field("prepare", &StartupText::prepare);
  c.field("gameBegins", &StartupText::gameBegins);
  c.field("beep", &StartupText::beep);
  c.op("UpdateText", &StartupText::UpdateText);
}

std::string StartupText::countdownText(int sec) {
  return "Prepare to fight...\nBegins at " + std::to_string(sec) + " seconds.";
}

void StartupText::start() {
#ifdef GF_FLOW_HAVE_GLOBAL_SOUND
  globalSoundManager = GlobalSoundManager::Get();
#endif
  play(prepare);
  text = getComponent<gf::Text>();
  if (!text) gf::Log::errorf("StartupText: no text label on \"{}\"", gameObject().path());
  remainSeconds = 7;
  startRoutine(StartAnimation());
}

void StartupText::UpdateText(int sec) {
  setLabel(countdownText(sec));
}

gf::Routine StartupText::StartAnimation() {
  for (int i = remainSeconds; i > 0; --i) {
    if (i < 4) play(beep);
    UpdateText(i);
    co_await gf::WaitSeconds{1};
  }
  setLabel("FIGHT!");
  play(gameBegins);
  co_await gf::WaitSeconds{3};
  world().destroy(&gameObject());
}

void StartupText::play(const std::shared_ptr<gf::AudioClip>& clip) {
#ifdef GF_FLOW_HAVE_GLOBAL_SOUND
  if (GlobalSoundManager* player = globalSoundManager.get())
    player->Play(clip);
  else
    gf::Log::error("StartupText: no GlobalSoundManager in the scene");
#else
  (void)clip;
  gf::Log::error("StartupText: no GlobalSoundManager in the scene");
#endif
}

void StartupText::setLabel(const std::string& s) {
  game::setLabel(text, s);
}

}  // namespace gf::game
