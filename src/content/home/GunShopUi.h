#pragma once

namespace gf {
class GameObject;
class World;
}  // namespace gf

namespace gf::game {
class Button_Controllers;
}

namespace gf::content::home {

// The gun shop popup under `parent`: six gun tiles, a window onto the turning
// 3D preview, the name, level, price and eight stat bars of the gun looked
// at, the buy, equip and upgrade buttons and the purchase confirmation.
// `mainMenu` is put away while the shop is open, so the preview window shows
// the gun alone. Returns the popup, closed.
gf::GameObject& buildGunShop(gf::World& world, gf::GameObject& parent, gf::GameObject& mainMenu,
                             gf::game::Button_Controllers& menu);

}  // namespace gf::content::home
