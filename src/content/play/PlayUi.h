#pragma once

namespace gf {
class GameObject;
class World;
}  // namespace gf

namespace gf::game {
class Level_Controller;
class WinLostPopup;
}  // namespace gf::game

namespace gf::content::play {

struct PlayUiRoots {
  gf::GameObject* lobbyUI = nullptr;
  gf::GameObject* inGameUI = nullptr;   // hidden until the level starts
  gf::GameObject* combatHud = nullptr;  // null when its prefab is missing
  gf::game::WinLostPopup* popup = nullptr;
};

// The gameplay scene's interface under "UI": the lobby cover, and the
// in-level HUD "UI/InGameUI" with the status area, the health readouts, the
// countdown label, the completion and failure panels and the result popup.
// Wires the controller's labels and panel and the panels' buttons.
PlayUiRoots buildPlayUi(gf::World& world, gf::game::Level_Controller& controller);

}  // namespace gf::content::play
