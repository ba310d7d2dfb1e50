#pragma once

namespace gf {
class GameObject;
}

namespace gf::game {

// The one popup animation of the game: the panel's x and y scale go linearly
// from where they are to (x, y) in half a second; depth is left alone. It
// runs on real time, so a popup opened while the game is held still moves.
void animatePanel(GameObject* panel, float x, float y);

constexpr float kPanelAnimationSeconds = 0.5f;

}  // namespace gf::game
