/*
 * Uses a first-aid kit through the HUD controller and through the gun panel, and checks that both
 * health models and the on-screen readouts come back to full. HudWorld supplies the player, the
 * gun panel and the profile; the fixture adds the status area, the health bar and the controller.
 * The health values change within the click, while the texts and the bar are read a frame later.
 */
#include "HudWorld.h"
#include "game/enemies/Helthbar.h"
#include "game/hud/Buttons_Controller.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <functional>

namespace gf::game {
namespace {

using testing::HudWorld;

// The status area's HP readout and the health bar, which show the health the
// zombies take.
class FirstAid : public HudWorld {
 protected:
  FirstAid() {
    gf::GameObject& ui = world.createObject("UI");
    gf::GameObject& inGame = world.createObject("InGameUI", &ui);
    gf::GameObject& status = world.createObject("CharacterStatus", &inGame);
    hp = world.createObject("HealthText", &status).addComponent<gf::Text>();
    gf::GameObject& bar = world.createObject("Helth", &inGame);
    auto* readout = bar.addComponent<Helthbar>();
    fill = world.createObject("HelthImg", &bar).addComponent<gf::Image>();
    percent = world.createObject("Helth_Per", &bar).addComponent<gf::Text>();
    readout->HelthImg = fill;
    readout->Helth_Per = percent;
    hud = world.createObject("HUD").addComponent<Buttons_Controller>();
  }
  gf::Text* hp = nullptr;
  gf::Image* fill = nullptr;
  gf::Text* percent = nullptr;
  Buttons_Controller* hud = nullptr;
};

TEST_F(FirstAid, EveryKitRestoresBothHealthModelsAndTheReadoutsShowIt) {
  const struct {
    const char* name;
    std::function<void()> use;
  } paths[] = {
      {"the HUD controller's first-aid button", [&] { hud->____First_AID_Kit_Click(); }},
      {"the gun panel's first-aid button", [&] { panel->_chHealthClick(); }},
  };
  frames(1);
  for (const auto& path : paths) {
    SCOPED_TRACE(path.name);
    prefs().setInt("FIRST_AID_KIT", 2);
    body->ApplyDamage(70);
    health->SetDamage(55);
    frames(1);
    // Taking 70 from body's 100 leaves the 30 on the label; the 55 dealt to the other model does
    // not show in it.
    ASSERT_EQ(hp->text, "HP: 30");
    path.use();
    EXPECT_EQ(prefs().getInt("FIRST_AID_KIT"), 1);
    EXPECT_FLOAT_EQ(body->health, 100);
    EXPECT_EQ(health->health, 100);
    frames(1);
    EXPECT_EQ(hp->text, "HP: 100");
    EXPECT_EQ(percent->text, "100%");
    EXPECT_FLOAT_EQ(fill->fillAmount(), 1);
  }
}

// No damage is dealt here, yet the kit count goes from 1 to 0: the gun panel does not refuse at
// full health as the HUD controller does.
TEST_F(FirstAid, TheGunPanelSpendsAKitEvenAtFullHealth) {
  frames(1);
  prefs().setInt("FIRST_AID_KIT", 1);
  panel->_chHealthClick();
  EXPECT_EQ(prefs().getInt("FIRST_AID_KIT"), 0);
  EXPECT_FLOAT_EQ(body->health, 100);
}

}  // namespace
}  // namespace gf::game
