#pragma once

namespace gf {
class GameObject;
}

namespace gf::game {

// The one popup animation of the game: the panel's x and y scale go linearly
// from where they are to (x, y) in half a second; depth is left alone. It
// runs on real time, so a popup opened while the game is held still moves.
// It lives with the level flow because the menus, the level's own panels and
// the HUD all open their popups with it, and all of them build on the flow.
void animatePanel(GameObject* panel, float x, float y);

constexpr float kPanelAnimationSeconds = 0.5f;

}  // namespace gf::game
