#pragma once

#include "game/bot/BotScreen.h"
#include "game/bot/BotTuning.h"
#include "game/bot/BotView.h"

#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace gf {
class GameObject;
class World;
}  // namespace gf

namespace gf::game {

// The numbers in a HUD label: "83%" -> 83, "Ammo: 12 / 99" -> 12 and 99.
std::optional<int> firstNumber(std::string_view text);
std::optional<int> secondNumber(std::string_view text);

// Reads the bot's view of a level off the screen: the camera's pose, the
// living enemies in its field of view with a clear line of sight to their
// heads (a ray from the camera), and the HUD's labels. It reads nothing a
// player could not see.
class BotEyes {
 public:
  BotEyes(World& world, BotScreen screen, const BotTuning& tuning);

  // Nothing when there is no camera to look through (the level is not up yet).
  std::optional<BotView> look();

  // A label's text when it is on the screen (active), else nothing.
  std::optional<std::string> label(const std::string& path) const;
  // An end panel the player can see, if any.
  const BotScreen::EndPanel* endPanelShown() const;
  // True when the object is active and scaled up (a panel shown, not tweened away).
  bool shown(const std::string& path) const;

 private:
  bool lineOfSight(const glm::vec3& eye, const glm::vec3& head, const GameObject& enemy) const;
  void enemiesInView(BotView& view, const GameObject& camera);
  std::optional<int> number(const std::string& path, bool second = false);

  World& world_;
  BotScreen screen_;
  const BotTuning& tuning_;
  std::set<std::string> reportedMissing_;
};

}  // namespace gf::game
