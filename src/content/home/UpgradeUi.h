#pragma once

namespace gf {
class GameObject;
class World;
}  // namespace gf

namespace gf::game {
class Button_Controllers;
}

namespace gf::content::home {

// The player upgrade popup under `popups`: the six item tiles (the three
// abilities with their levels, grenades, first aid and bullets with their
// stocks) beside the chosen item's panel and its buy button. Returns the
// area where the level map's purchase popup goes: it covers the tiles while
// a map offer is open and is put away when the popup closes.
gf::GameObject& buildUpgradeUi(gf::World& world, gf::GameObject& popups, gf::game::Button_Controllers& menu);

// Makes the map offer button at `path` show the purchase area when it opens
// the popup (logs an error when there is no such button).
void showPurchaseOnClick(gf::World& world, const char* path);

}  // namespace gf::content::home
