#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <memory>
#include <string>

namespace gf {
class AudioClip;
class Text;
}  // namespace gf

namespace gf::game {

class GlobalSoundManager;

// The "Prepare to fight" label: counts seven seconds down, shows "FIGHT!"
// for three more and then removes its own object.
class StartupText : public gf::Component {
  GF_COMPONENT(StartupText, gf::Component)
 public:
  gf::Ref<gf::Text> text;
  gf::Ref<GlobalSoundManager> globalSoundManager;
  int remainSeconds = 0;
  std::shared_ptr<gf::AudioClip> prepare;
  std::shared_ptr<gf::AudioClip> gameBegins;
  std::shared_ptr<gf::AudioClip> beep;

  void start() override;

  void UpdateText(int sec);
  gf::Routine StartAnimation();

  static std::string countdownText(int sec);
  static void reflect(gf::ClassBuilder<StartupText>& c);

 private:
  void play(const std::shared_ptr<gf::AudioClip>& clip);
  void setLabel(const std::string& s);
};

}  // namespace gf::game
