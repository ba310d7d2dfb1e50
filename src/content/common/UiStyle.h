#pragma once

#include "platform/core/Color.h"

#include <glm/vec2.hpp>

#include <string>

namespace gf {
class GameObject;
class Image;
class World;
}  // namespace gf

// The one look of every interface in the game, home menu and levels alike:
// dark rounded panels, one warm accent colour for what the player is meant
// to press, light bold text and the pictures of assets/ui/icons.json.
namespace gf::content::style {

inline const Color kAccent{0.86f, 0.33f, 0.12f, 1};
inline const Color kPanel{0.07f, 0.07f, 0.09f, 0.94f};
inline const Color kPlate{0.14f, 0.14f, 0.17f, 1};
inline const Color kButton{0.2f, 0.2f, 0.24f, 1};
inline const Color kText{0.95f, 0.93f, 0.9f, 1};
inline const Color kMuted{0.65f, 0.63f, 0.6f, 1};
inline const Color kCoin{1, 0.78f, 0.2f, 1};
inline const Color kLife{0.9f, 0.18f, 0.25f, 1};

// A rounded rectangle of colour behind everything else on the element.
void roundedFill(gf::GameObject& g, Color color, float radius);

// A picture of the interface's icon set that lets taps through to what is
// under it.
gf::Image& icon(gf::World& world, gf::GameObject& parent, const std::string& name, glm::vec2 anchor,
                glm::vec2 offset, glm::vec2 size, const std::string& iconName);

}  // namespace gf::content::style
