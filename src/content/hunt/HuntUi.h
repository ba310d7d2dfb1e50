#pragma once

namespace gf {
class GameObject;
class Image;
class RawImage;
class Text;
class World;
}  // namespace gf

namespace gf::game {
class WinLostPopup;
}

namespace gf::content::hunt {

struct HuntUiRoots {
  gf::GameObject* combatHud = nullptr;  // null when its prefab is missing
  gf::game::WinLostPopup* popup = nullptr;
  // The player's integer health readouts.
  gf::Text* healthLabel = nullptr;
  gf::Image* healthFiller = nullptr;
  gf::RawImage* blood = nullptr;
};

// The hunt level's interface under "UI": the blood overlay over the view,
// the combat HUD, and "UI/InGameUI" with the health bar and its percentage,
// the running "Target: k/n" count and the result popup.
HuntUiRoots buildHuntUi(gf::World& world);

}  // namespace gf::content::hunt
