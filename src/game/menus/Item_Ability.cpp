/*
 * Turns a click on an item into a filled popup. On_Item_Click() records the item in ClickID, takes
 * its texts and price from the upgrade table and passes them to Info_Ability, which reads ClickID
 * back when the buy button is pressed. The selected gun lives in the preference store; update()
 * copies it into seleceted_Guns_Number every frame, and the bullet offer is chosen from that copy.
 * Select_Bullet_Gun() changes both and then reuses the bullet click.
 */
#include "game/menus/Item_Ability.h"

#include "game/menus/Button_Controllers.h"
#include "game/menus/Info_Ability.h"
#include "game/menus/PlayerUpgradeItems.h"
#include "game/profile/First_Time_Player_Setting.h"
#include "game/profile/ProfileKeys.h"
#include "game/tables/GameTables.h"
#include "platform/core/Log.h"
#include "platform/prefs/PreferenceStore.h"

#include <string>

namespace gf::game {

void Item_Ability::awake() {
  instance = this;
}

void Item_Ability::start() {
  // A new profile gets its first-run values before the popup reads them.
  if (First_Time_Player_Setting* setup = First_Time_Player_Setting::instance.get())
    setup->FirstRunCheck();
  else
    reportOnce("Item_Ability: no First_Time_Player_Setting in the scene; a new profile is not set up here");
}

std::string Item_Ability::levelText(const char* levelKey) {
  return "(Level-" + std::to_string(prefs().getInt(levelKey)) + ")";
}

// Gun numbers start at 1, so gun 2 takes Bullets[1]. The test for gun >= 1 comes first because a
// negative number cast to size_t would turn into a huge one.
std::shared_ptr<Sprite> Item_Ability::bulletPicture(int gun) {
  if (gun >= 1 && static_cast<size_t>(gun) <= Bullets.size() && Bullets[static_cast<size_t>(gun - 1)])
    return Bullets[static_cast<size_t>(gun - 1)];
  reportOnce("Item_Ability: Bullets has no picture for gun " + std::to_string(gun));
  return nullptr;
}

void Item_Ability::update() {
  seleceted_Guns_Number = prefs().getInt(keys::kSelectedGun);
  if (Image* img = GunsImg.get())
    if (auto picture = bulletPicture(seleceted_Guns_Number)) img->sprite = picture;
  setLabel(Health_Text, "Health_Text", levelText(keys::kHealthLevel));
  setLabel(EXP_Text, "EXP_Text", levelText(keys::kExpLevel));
  setLabel(Coin_Text, "Coin_Text", levelText(keys::kCoinLevel));
}

// ClickID is set even when there is no Info_Ability to fill. An ID that matches no offer keeps the
// earlier ClickID, and the popup is asked to open all the same.
void Item_Ability::On_Item_Click(int ID) {
  Button_Controllers::Button_Click_Sound();
  Info_Ability* info = Info_Ability::instance.get();
  if (!info) reportOnce("Item_Ability: no Info_Ability in the scene; the popup shows no item");
  const PlayerUpgradeTable& table = playerUpgradeTable();

  // abilityItem() is asked first, so an ID it knows is handled as an ability and the consumable
  // branches see just the rest.
  if (const auto ability = abilityItem(ID)) {
    ClickID = ID;
    if (info) {
      // A stored level past the top counts as the top: nothing more to buy.
      info->setBuyButton(prefs().getInt(ability->levelKey) < PlayerUpgradeTable::kLevels);
      info->Set_Value_On_UI(ID, ability->row.name, std::to_string(ability->row.price), ability->row.title,
                            ability->row.description);
      info->setBuyButtonLook(info->Upgrade_Sprite);
    }
  } else if (ID == kGrenade || ID == kFirstAid) {
    ClickID = ID;
    const PlayerUpgradeTable::Consumable& row = ID == kGrenade ? table.grenade : table.firstAid;
    if (info) {
      // Consumables have no top level, so the button is enabled again here in case an ability at
      // its top had disabled it.
      info->setBuyButton(true);
      info->Set_Value_On_UI(ID, row.name, std::to_string(row.price), row.title, row.description);
      info->setBuyButtonLook(info->Buy_Sprite);
      info->showDecorations(ID == kGrenade, ID == kFirstAid, false);
    }
  } else if (ID == kBullets) {
    const PlayerUpgradeTable::Bullets& bullets = table.bullets;
    const int gun = seleceted_Guns_Number;
    // Gun 1 has nothing to buy: the button is disabled and the price label gets the table's own
    // text in place of a number.
    if (gun == 1) {
      ClickID = ID;
      if (info) {
        info->setBuyButton(false);
        info->Set_Value_On_UI(ID, bullets.name, bullets.unlimitedPrice, bullets.unlimitedTitle,
                              bullets.unlimitedDescription);
      }
    } else if (const auto* row = bullets.forGun(gun)) {
      ClickID = ID;
      if (info) {
        info->setBuyButton(true);
        info->Set_Value_On_UI(ID, bullets.name, std::to_string(row->price), bullets.title,
                              bullets.description);
        info->setBuyButtonLook(info->Buy_Sprite);
      }
    }
    if (info) info->showDecorations(false, false, true);
  }
  Log::infof("cliked item :: {}", ClickID);
  if (Button_Controllers* menu = Button_Controllers::instance.get())
    menu->OpenPlayerUpgrade();
  else
    reportOnce("Item_Ability: no Button_Controllers in the scene; the player upgrade popup cannot open");
}

void Item_Ability::Select_Bullet_Gun(int gun) {
  // Only guns whose bullets are stored: the pistol (endless) and guns 2 to 4.
  if (!bulletStockKey(gun)) {
    Log::errorf("Item_Ability: gun {} has no bullets to sell", gun);
    return;
  }
  // The stored value matters as well as the copy below, because Info_Ability reads the store when
  // it sells the bullets.
  prefs().setInt(keys::kSelectedGun, gun);
  // The copy is set here because On_Item_Click() reads it straight away. Left to the next
  // update(), the offer shown would still be the previous gun's.
  seleceted_Guns_Number = gun;
  On_Item_Click(kBullets);
}

void Item_Ability::setLabel(const Ref<Text>& label, const char* field, const std::string& text) {
  if (Text* t = label.get())
    t->text = text;
  else
    reportOnce(std::string("Item_Ability: ") + field + " is not set; what it shows is left out");
}

void Item_Ability::reflect(ClassBuilder<Item_Ability>& c) {
  c.staticRef("instance", &instance)
      .field("ClickID", &Item_Ability::ClickID)
      .field("Health_Text", &Item_Ability::Health_Text)
      .field("EXP_Text", &Item_Ability::EXP_Text)
      .field("Coin_Text", &Item_Ability::Coin_Text)
      .field("Bullets", &Item_Ability::Bullets)
      .field("GunsImg", &Item_Ability::GunsImg)
      .field("seleceted_Guns_Number", &Item_Ability::seleceted_Guns_Number)
      .op("On_Item_Click", &Item_Ability::On_Item_Click)
      .op("Select_Bullet_Gun", &Item_Ability::Select_Bullet_Gun);
}

}  // namespace gf::game
