#pragma once

namespace gf {
class GameObject;
}  // namespace gf

namespace gf::game {
class WinLostPopup;
}

namespace gf::content {

// Binds the combat HUD (the "CombatHud" prefab under "UI/InGameUI") to the
// player's gun panel and weapon switcher on the player's scene template, and
// its shop and pause buttons to the HUD controller. Every control reaches
// exactly one operation; keys and gamepad reach the same ones through the
// HUD's combat input. A missing piece is logged and its binding skipped.
//
// Who answers FIRST AID: in wave levels the HUD controller, with its own
// small shop; in levels against behaviour-driven enemies the gun panel,
// which offers the result popup's first-aid shop when the kits are out.
enum class FirstAidControl { HudController, GunPanel };
void wireCombatHud(gf::GameObject& playerTemplate, gf::GameObject& combatHud, gf::game::WinLostPopup& popup,
                   FirstAidControl firstAid = FirstAidControl::HudController);

}  // namespace gf::content
