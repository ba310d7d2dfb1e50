#pragma once

namespace gf {
class GameObject;
class World;
}  // namespace gf

namespace gf::content {

// The level map of the home scene, built under `parent` (a UI element, such
// as the level selection popup): the background "BgImgRef" whose children
// "1".."100" are the full map's level objects, the ten page buttons under
// "NewLevels" with "Prev_Btn" and "Next_Btn", the level label, the hidden
// scrollbar, the stock labels with their offer buttons, and the purchase
// popup. The returned object carries the `Level_Menu` component with every
// designer field set and the gift tables taken from the level data file.
//
// The purchase popup is shown by the menu's player upgrade popup: pass that
// panel as `purchaseHost` and the popup "ItemPurchase" is built into it.
// Without one it sits in a child "ItemPurchaseHost" of the map, scaled to
// nothing.
gf::GameObject& buildLevelMap(gf::World& world, gf::GameObject& parent);
gf::GameObject& buildLevelMap(gf::World& world, gf::GameObject& parent, gf::GameObject& purchaseHost);

}  // namespace gf::content
