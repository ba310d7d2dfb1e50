/*
 * Sells upgrade levels for the gun previewed in the shop. update() keeps the price label on that
 * gun's price and Level_Up() parses the same label for the amount to charge, so the label is input
 * as well as display. Once the coins are taken, the stored level plus one picks a table row, and
 * its figures go to the preference store through Save_Value_On_Pref(). linkGunStatsToProfile()
 * hands that same writer to the profile code as a callback.
 */
#include "game/menus/Guns_Level_Controller.h"

#include "game/menus/Button_Controllers.h"
#include "game/menus/GunStatDisplay.h"
#include "game/menus/Selected_Gun.h"
#include "game/profile/GunStatLink.h"
#include "game/profile/ProfileKeys.h"
#include "game/tables/GameTables.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

#include <charconv>
#include <string>

namespace gf::game {
namespace {

// Indexed by gun number minus 1, so the order of the entries has to follow the gun numbers.
const char* const kLastDisplayPrice[] = {keys::kLastDisplayPriceGun1, keys::kLastDisplayPriceGun2,
                                         keys::kLastDisplayPriceGun3, keys::kLastDisplayPriceGun4};

}  // namespace

void Guns_Level_Controller::awake() {
  instance = this;
}

void Guns_Level_Controller::update() {
  // The price is the previewed gun's: that is the gun an upgrade acts on.
  Selected_Gun* shop = world().findObjectOfType<Selected_Gun>();
  Text* label = Level_Up_Price.get();
  if (!shop || !label) return;
  // A slot outside 0 to kSlots - 1 leaves the previous price text standing.
  const int slot = shop->currentSelectedGun;
  if (slot >= 0 && slot < Selected_Gun::kSlots) label->text = std::to_string(shop->upgradePriceOf(slot));
}

// Gun numbers start at 1 and the array at 0, so gun 3 reads buttons[2]. The result is null for a
// number outside 1 to 4, an unset button or a button without a display.
GunStatDisplay* Guns_Level_Controller::displayOfGun(int gun) const {
  const Ref<Button>* buttons[] = {&Gun_1_Button, &Gun_2_Button, &Gun_3_Button, &Gun_4_Button};
  if (gun < 1 || gun > 4) return nullptr;
  Button* b = buttons[gun - 1]->get();
  return b ? b->gameObject().getComponent<GunStatDisplay>() : nullptr;
}

void Guns_Level_Controller::Level_Up() {
  Button_Controllers::Button_Click_Sound();
  Selected_Gun* shop = Selected_Gun::instance.get();
  if (!shop) {
    reportOnce("no Selected_Gun; nothing to upgrade");
    return;
  }
  const UpgradeBranch* branch = gunShopTable().branchOfSlot(shop->currentSelectedGun);
  if (!branch) return;

  const Text* label = Level_Up_Price.get();
  const std::string text = label ? label->text : std::string();
  int price = 0;
  // from_chars stops at the first character it cannot use, so the end check is what rejects
  // "500x". A missing label gives empty text, which fails here too, before any coins are touched.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), price);
  if (error != std::errc() || end != text.data() + text.size()) {
    Log::errorf("Guns_Level_Controller: the price \"{}\" is not a number; nothing upgraded", text);
    return;
  }
  auto& store = prefs();
  // Coins equal to the price are enough: 500 coins buy an upgrade shown at 500.
  if (store.getInt(keys::kDoller) < price) {
    if (Button_Controllers* menu = Button_Controllers::instance.get()) menu->Coin_Shop();
    return;
  }
  store.setInt(keys::kDoller, store.getInt(keys::kDoller) - price);

  // The next level follows the stored one: a display switched off since the
  // shop showed another gun would still hold an old level.
  const int level = store.getInt(keys::gunStatKey(branch->gun, keys::kGunLevelSuffix)) + 1;
  // A missing display is reported but does not stop the purchase; the record is still written
  // below.
  if (GunStatDisplay* d = displayOfGun(branch->gun))
    d->Guns_Level = level;
  else
    reportOnce("no display on the gun button of gun " + std::to_string(branch->gun));
  if (branch->gun == 2) Log::info("22222222222");
  writeLevel(*branch, level);
}

// Level 1 of a branch that has priceOnlyLevel1 stores just the next price to display and leaves
// the stat record alone. Other levels need a table row, which supplies both the record and the
// next price.
void Guns_Level_Controller::writeLevel(const UpgradeBranch& branch, int level) {
  // The lookup is unchecked, so branch.gun must be 1 to 4.
  const char* priceKey = kLastDisplayPrice[branch.gun - 1];
  if (level == 1 && branch.priceOnlyLevel1) {
    prefs().setInt(priceKey, *branch.priceOnlyLevel1);
    return;
  }
  const GunStatRow* row = branch.row(level);
  if (!row) {
    Log::errorf("Guns_Level_Controller: gun {} has no upgrade to level {}; the coins are spent", branch.gun,
                level);
    return;
  }
  const GunStatRecord& stats = row->stats;
  Save_Value_On_Pref(branch.gun, level, stats.damage, stats.bulletPerMag, stats.reload, stats.maxAmmo,
                     stats.range, stats.recoil, stats.steady);
  prefs().setInt(priceKey, row->nextPrice);
}

void Guns_Level_Controller::Save_Value_On_Pref(int Gun_ID, int GunLevel, int Damage, int BulletPerMag,
                                               int Upgread_Reload, int Upgread_Max_Ammo, int Range,
                                               float Recoil, int Steady) {
  auto& store = prefs();
  store.setInt(keys::gunStatKey(Gun_ID, keys::kGunLevelSuffix), GunLevel);
  store.setInt(keys::gunStatKey(Gun_ID, keys::kDamageSuffix), Damage);
  store.setInt(keys::gunStatKey(Gun_ID, keys::kBulletPerMagSuffix), BulletPerMag);
  store.setInt(keys::gunStatKey(Gun_ID, keys::kUpgreadReloadSuffix), Upgread_Reload);
  store.setInt(keys::gunStatKey(Gun_ID, keys::kUpgreadMaxAmmoSuffix), Upgread_Max_Ammo);
  store.setInt(keys::gunStatKey(Gun_ID, keys::kRangeSuffix), Range);
  // Recoil is the one fractional figure of the eight and goes through setFloat; the rest are whole
  // numbers.
  store.setFloat(keys::gunStatKey(Gun_ID, keys::kRecoilSuffix), Recoil);
  store.setInt(keys::gunStatKey(Gun_ID, keys::kSteadySuffix), Steady);
}

// The callback looks up the controller when it is called and captures nothing, so it can be
// installed before a controller exists. It returns false when there is none, which tells the
// caller that no record was written.
void linkGunStatsToProfile() {
  gunStatWriter() = [](int gun, int level, int damage, int bulletPerMag, int reload, int maxAmmo, int range,
                       float recoil, int steady) {
    Guns_Level_Controller* guns = Guns_Level_Controller::instance.get();
    if (guns)
      guns->Save_Value_On_Pref(gun, level, damage, bulletPerMag, reload, maxAmmo, range, recoil, steady);
    return guns != nullptr;
  };
}

void Guns_Level_Controller::reflect(ClassBuilder<Guns_Level_Controller>& c) {
  c.staticRef("instance", &instance)
      .field("Gun_1_Button", &Guns_Level_Controller::Gun_1_Button)
      .field("Gun_2_Button", &Guns_Level_Controller::Gun_2_Button)
      .field("Gun_3_Button", &Guns_Level_Controller::Gun_3_Button)
      .field("Gun_4_Button", &Guns_Level_Controller::Gun_4_Button)
      .field("Level_Up_Price", &Guns_Level_Controller::Level_Up_Price)
      .op("Level_Up", &Guns_Level_Controller::Level_Up)
      .op("Save_Value_On_Pref", &Guns_Level_Controller::Save_Value_On_Pref);
}

}  // namespace gf::game
