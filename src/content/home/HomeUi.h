#pragma once

#include "content/UiElements.h"
#include "platform/core/Color.h"
#include "platform/core/Value.h"
#include "platform/ui/Text.h"

#include <glm/vec2.hpp>

#include <string>

namespace gf {
class Button;
class Component;
class Image;
class GameObject;
class World;
}  // namespace gf

// Small builders for the home scene's interface: dark rounded panels, one
// warm accent colour for what the player is meant to press, light text.
namespace gf::content::home {

namespace style {
inline const Color kAccent{0.86f, 0.33f, 0.12f, 1};
inline const Color kPanel{0.07f, 0.07f, 0.09f, 0.94f};
inline const Color kPlate{0.14f, 0.14f, 0.17f, 1};
inline const Color kButton{0.2f, 0.2f, 0.24f, 1};
inline const Color kText{0.95f, 0.93f, 0.9f, 1};
inline const Color kMuted{0.65f, 0.63f, 0.6f, 1};
inline const Color kCoin{1, 0.78f, 0.2f, 1};
inline const Color kLife{0.9f, 0.18f, 0.25f, 1};
}  // namespace style

using gf::content::element;
using gf::content::stretched;
// A rounded rectangle of colour behind everything else on the element.
void roundedFill(gf::GameObject& g, Color color, float radius);

gf::Text& label(gf::World& world, gf::GameObject& parent, const std::string& name, glm::vec2 anchor,
                glm::vec2 offset, glm::vec2 size, const std::string& text, int fontSize = 24,
                gf::TextAnchor align = gf::TextAnchor::MiddleCenter, Color color = style::kText);

// A button that calls operation `method` of `target` (with `argument` when
// given), captioned in bold.
gf::Button& button(gf::World& world, gf::GameObject& parent, const std::string& name, glm::vec2 anchor,
                   glm::vec2 offset, glm::vec2 size, const std::string& caption, gf::Component& target,
                   const std::string& method, gf::Value argument = {}, Color color = style::kButton,
                   int fontSize = 22);

// A picture of the interface's icon set (assets/ui/icons.json) that lets
// taps through to what is under it.
gf::Image& icon(gf::World& world, gf::GameObject& parent, const std::string& name, glm::vec2 anchor,
                glm::vec2 offset, glm::vec2 size, const std::string& iconName);

// A centred popup panel with a title and a close button in its top-right
// corner calling `closeMethod` of `target`; closed (scaled to nothing).
gf::GameObject& popup(gf::World& world, gf::GameObject& parent, const std::string& name, glm::vec2 size,
                      const std::string& title, gf::Component& target, const std::string& closeMethod);

}  // namespace gf::content::home
