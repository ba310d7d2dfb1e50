#pragma once

namespace gf {
class GameObject;
class World;
}  // namespace gf

namespace gf::game {
class Button_Controllers;
}

namespace gf::content::home {

// The settings popup under `popups`: music and sound, look sensitivity,
// invert look and the graphics quality.
void buildSettingsUi(gf::World& world, gf::GameObject& popups, gf::game::Button_Controllers& menu);

}  // namespace gf::content::home
