#pragma once

namespace gf {
class GameObject;
class World;
}  // namespace gf

namespace gf::game {
class Button_Controllers;
}

namespace gf::content::home {

// The home scene's canvas: the main menu with its coin, life and stock
// plates, every popup of the menu (closed), the level selection hosting the
// level map, and the loading screen. Wires the menu controller's panels,
// labels and buttons. Returns the canvas.
gf::GameObject& buildHomeUi(gf::World& world, gf::game::Button_Controllers& menu);

}  // namespace gf::content::home
