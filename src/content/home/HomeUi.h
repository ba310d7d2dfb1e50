#pragma once

#include "content/UiElements.h"
#include "content/common/UiStyle.h"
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

// Small builders for the home scene's interface, in the game's one style.
namespace gf::content::home {

namespace style = gf::content::style;

using gf::content::element;
using gf::content::stretched;
using gf::content::style::roundedFill;

gf::Text& label(gf::World& world, gf::GameObject& parent, const std::string& name, glm::vec2 anchor,
                glm::vec2 offset, glm::vec2 size, const std::string& text, int fontSize = 24,
                gf::TextAnchor align = gf::TextAnchor::MiddleCenter, Color color = style::kText);

// A button that calls operation `method` of `target` (with `argument` when
// given), captioned in bold.
gf::Button& button(gf::World& world, gf::GameObject& parent, const std::string& name, glm::vec2 anchor,
                   glm::vec2 offset, glm::vec2 size, const std::string& caption, gf::Component& target,
                   const std::string& method, gf::Value argument = {}, Color color = style::kButton,
                   int fontSize = 22);

using gf::content::style::icon;

// A centred popup panel with a title and a close button in its top-right
// corner calling `closeMethod` of `target`; closed (scaled to nothing).
gf::GameObject& popup(gf::World& world, gf::GameObject& parent, const std::string& name, glm::vec2 size,
                      const std::string& title, gf::Component& target, const std::string& closeMethod);

}  // namespace gf::content::home
