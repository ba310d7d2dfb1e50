#pragma once

#include "content/common/UiStyle.h"
#include "platform/core/Value.h"
#include "platform/ui/Text.h"

#include <glm/vec2.hpp>

#include <string>

namespace gf {
class Button;
class Component;
class GameObject;
class World;
}  // namespace gf

namespace gf::game {
class WinLostPopup;
}

// The look both gameplay scenes share: the interface root, labels, panels
// and buttons in the level's style, and the result popup built from them.
namespace gf::content::level {

// Opaque: even a faint see-through lets the countdown or an enemy behind a
// panel show through its text.
inline const gf::Color kPanel{style::kPanel.r, style::kPanel.g, style::kPanel.b, 1};
inline const gf::Color kCaption = style::kMuted;
// What moves the player on is in the accent; the way out is plainer.
inline const gf::Color kButton = style::kAccent;
inline const gf::Color kQuietButton = style::kButton;
inline const gf::Color kWhite = style::kText;
// A thumb's width high on a phone held sideways.
inline constexpr glm::vec2 kButtonSize{180, 72};

// The scene's "UI" root: a canvas scaled from 1280 x 720.
gf::GameObject& interfaceRoot(gf::World& world);

gf::Text& label(gf::World& world, gf::GameObject& parent, const std::string& name, glm::vec2 anchor,
                glm::vec2 offset, glm::vec2 size, const std::string& text, int fontSize = 24,
                gf::TextAnchor align = gf::TextAnchor::MiddleCenter);

// A panel holds the game's attention: a dimmed backdrop wider and higher
// than any screen takes every tap around its frame.
gf::GameObject& panel(gf::World& world, gf::GameObject& parent, const std::string& name, glm::vec2 size);
// A panel, hidden, with its title along the top.
gf::GameObject& hiddenPanel(gf::World& world, gf::GameObject& parent, const std::string& name,
                            const std::string& title, glm::vec2 size = {520, 320});

// The bold title on its plate along a panel's top.
gf::Text& panelTitle(gf::World& world, gf::GameObject& panel, const std::string& title, float panelWidth);
// A gift on a panel: its picture beside the amount (named `amountName`, or
// `name` + "Amount"), captioned `name` underneath; returns the amount.
gf::Text& giftRow(gf::World& world, gf::GameObject& panel, const std::string& name,
                  const std::string& iconName, glm::vec2 at, const std::string& amount, gf::Color amountColor,
                  const std::string& amountName = {});

// A button whose calls are bound later.
gf::Button& plainButton(gf::World& world, gf::GameObject& parent, const std::string& name, glm::vec2 anchor,
                        glm::vec2 offset, const std::string& caption, gf::Color color = kButton);
// A button that calls `method` of `target` (with `argument` when given).
gf::Button& button(gf::World& world, gf::GameObject& parent, const std::string& name, glm::vec2 anchor,
                   glm::vec2 offset, const std::string& caption, gf::Component& target,
                   const std::string& method, gf::Value argument = {}, gf::Color color = kButton);

// Where the popup's running "Target: k/n" count is shown: on its pause panel
// (wave levels, where it stays 0/0) or along the top of the HUD (levels whose
// enemies it counts).
enum class TargetLabel { OnPausePanel, OnHud };

// The result popup "ResultPopup" under `hud`: the win and loss panels, the
// coin shop, the bomb and first-aid shops (priced from the table that
// charges them), and the pause panel with the coins and the music and sound
// switches. The pause panel's RESUME and HOME are left for the HUD
// controller, which owns the pause.
gf::game::WinLostPopup& resultPopup(gf::World& world, gf::GameObject& hud, TargetLabel target);

}  // namespace gf::content::level
