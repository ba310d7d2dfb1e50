/*
 * Runs the opening countdown of a level on a text label, with sounds. start finds the sound player
 * and the label, then launches StartAnimation, which counts down once a second, shows the final
 * message and destroys the object that carries the component.
 */
#include "game/flow/StartupText.h"

#include "game/audio/GlobalSoundManager.h"
#include "game/flow/FlowCalls.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/ui/Text.h"

namespace gf::game {

void StartupText::reflect(gf::ClassBuilder<StartupText>& c) {
  c.field("text", &StartupText::text);
  c.field("globalSoundManager", &StartupText::globalSoundManager);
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
  // Fetched before the first play call, which goes through this reference.
  globalSoundManager = GlobalSoundManager::Get();
  play(prepare);
  text = getComponent<gf::Text>();
  if (!text) gf::Log::errorf("StartupText: no text label on \"{}\"", gameObject().path());
  // Set before the routine starts, because the routine takes its starting count from here; any
  // earlier value is overwritten.
  remainSeconds = 7;
  startRoutine(StartAnimation());
}

void StartupText::UpdateText(int sec) {
  setLabel(countdownText(sec));
}

gf::Routine StartupText::StartAnimation() {
  for (int i = remainSeconds; i > 0; --i) {
    // Beeps accompany the last three counts only: 3, 2 and 1.
    if (i < 4) play(beep);
    UpdateText(i);
    co_await gf::WaitSeconds{1};
  }
  setLabel("FIGHT!");
  play(gameBegins);
  co_await gf::WaitSeconds{3};
  // Removes the whole object, label included, about ten seconds after the start: seven counts of
  // one second and three seconds of the final message.
  world().destroy(&gameObject());
}

void StartupText::play(const std::shared_ptr<gf::AudioClip>& clip) {
  // Without a player the sound is skipped with a logged error, and the countdown goes on.
  if (GlobalSoundManager* player = globalSoundManager.get())
    player->Play(clip);
  else
    gf::Log::error("StartupText: no GlobalSoundManager in the scene");
}

void StartupText::setLabel(const std::string& s) {
  game::setLabel(text, s);
}

}  // namespace gf::game
