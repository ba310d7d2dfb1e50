#pragma once

namespace gf {
class GameObject;
class World;
}  // namespace gf

namespace gf::content {

// The level map of the home scene, built under `parent` (a UI element, such
// as the level selection popup): the background with one pulse target per
// level, the full map's level objects, the ten page buttons with Previous and
// Next, the level label, the hidden scrollbar, the stock labels with their
// offer buttons and the purchase popup. The returned object carries the
// `Level_Menu` component with every designer field set and the gift tables
// taken from the level data file.
gf::GameObject& buildLevelMap(gf::World& world, gf::GameObject& parent);

}  // namespace gf::content
