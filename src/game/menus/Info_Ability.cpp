/*
 * Fills the upgrade popup's panel and carries out its purchases. Item_Ability pushes the chosen
 * item's texts in through Set_Value_On_UI() and keeps the item's number in ClickID;
 * Upgread_Click() later joins that number with the price read back from Coin_Text. Numbers 1 to 3
 * raise a stored ability level and 4 to 6 add units to a stored stock, and both paths take the
 * coins last, after their checks have passed. The level labels are reread from the preference
 * store, so a purchase needs no separate refresh.
 */
#include "game/menus/Info_Ability.h"

#include "game/menus/Button_Controllers.h"
#include "game/menus/Item_Ability.h"
#include "game/menus/PlayerUpgradeItems.h"
#include "game/profile/ProfileKeys.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/prefs/PreferenceStore.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string_view>

namespace gf::game {
namespace {

// Children of the panel that carry the grenade, first-aid and bullet decorations.
constexpr size_t kBombChild = 0, kHealthChild = 1, kBulletChild = 5;

// The whole text has to be one number: "250" gives 250, while "", "250 " and a value too large for
// 64 bits give nullopt.
std::optional<int64_t> parseInteger(std::string_view text) {
  int64_t value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc{} || ptr != end) return std::nullopt;
  return value;
}

void openCoinShop() {
  Log::info("Not enough coin...");
  if (Button_Controllers* menu = Button_Controllers::instance.get())
    menu->Coin_Shop();
  else
    Log::error("Info_Ability: no Button_Controllers in the scene; the coin shop cannot open");
}

}  // namespace

void Info_Ability::awake() {
  instance = this;
  takeDecorations();
}

// A reference that is already set is kept; the empty ones are filled by child position, so
// reordering the panel's children changes what is picked. A panel with four children leaves
// goliObj empty, since index 5 does not exist.
void Info_Ability::takeDecorations() {
  const auto& children = gameObject().children();
  const auto take = [&](ObjRef& field, size_t index) {
    if (!field && index < children.size()) field = children[index];
  };
  take(bombObj, kBombChild);
  take(healthObj, kHealthChild);
  take(goliObj, kBulletChild);
}

void Info_Ability::update() {
  setLabel(Health_Text, "Health_Text", Item_Ability::levelText(keys::kHealthLevel));
  setLabel(EXP_Text, "EXP_Text", Item_Ability::levelText(keys::kExpLevel));
  setLabel(Coin_Text_Level, "Coin_Text_Level", Item_Ability::levelText(keys::kCoinLevel));
}

// Switches on the one picture that belongs to ID and switches the others off, then writes the four
// texts. An ID without a picture hides them all, yet the texts are still written.
void Info_Ability::Set_Value_On_UI(int ID, std::string item_name, std::string coin, std::string purchase_item,
                                   std::string descri) {
  bool found = false;
  for (size_t i = 0; i < Clicked_Item_img.size(); ++i) {
    Image* img = Clicked_Item_img[i].get();
    if (!img) {
      reportOnce("Info_Ability: Clicked_Item_img " + std::to_string(i) + " is not set");
      continue;
    }
    // IDs count from 1 and pictures from 0, so ID 4 shows picture 3.
    const bool shown = static_cast<int>(i) + 1 == ID;
    img->gameObject().setActive(shown);
    if (shown && !found) {
      found = true;
      // The bullet picture follows the selected gun.
      Item_Ability* items = Item_Ability::instance.get();
      // Index 5 is the picture of item 6, the bullets; a list of fewer than six has none, and this
      // step is skipped.
      Image* bullets = Clicked_Item_img.size() > 5 ? Clicked_Item_img[5].get() : nullptr;
      if (items && bullets)
        if (auto picture = items->bulletPicture(prefs().getInt(keys::kSelectedGun)))
          bullets->sprite = picture;
    }
  }
  setLabel(Item_name, "Item_name", item_name);
  setLabel(Coin_Text, "Coin_Text", coin);
  setLabel(Purchase_Item_Name, "Purchase_Item_Name", purchase_item);
  setLabel(Item_Description, "Item_Description", descri);
}

// Checks the item, then the price text, and only then hands over to one of the two purchase
// methods. A refusal along the way leaves the store unchanged.
void Info_Ability::Upgread_Click() {
  const Item_Ability* items = Item_Ability::instance.get();
  const int id = items ? items->ClickID : 0;
  const Text* priceLabel = Coin_Text.get();
  const std::string shown = priceLabel ? priceLabel->text : std::string();
  Log::infof("Upgrade ITem Number ===>>>> {}", id);
  Log::infof("Coin_Text==>> {}", shown);
  if (!items) {
    reportOnce("Info_Ability: no Item_Ability in the scene; nothing is chosen to buy");
    return;
  }
  // ClickID is 0 until an item is chosen, so an early click ends here.
  if (id < Item_Ability::kHealth || id > Item_Ability::kBullets) return;
  // When the selected gun has no bullet item, the click ends before the price is parsed and so
  // without an error in the log.
  if (id == Item_Ability::kBullets && !consumableItem(id, prefs().getInt(keys::kSelectedGun))) return;
  const auto price = parseInteger(shown);
  if (!price || *price < 0) {
    Log::errorf("Info_Ability: the price shown (\"{}\") is not a number of coins; nothing bought", shown);
    return;
  }
  // kCoin is the last of the abilities: 1 to 3 go to buyUpgrade(), 4 to 6 to buyConsumable().
  if (id <= Item_Ability::kCoin)
    buyUpgrade(id, *price);
  else
    buyConsumable(id, *price);
}

// The ability entry is used without a check, so id must be one that abilityItem() knows. The price
// must not be negative, which Upgread_Click() has already ensured.
void Info_Ability::buyUpgrade(int id, int64_t price) {
  const auto ability = abilityItem(id);
  PreferenceStore& store = prefs();
  const int level = store.getInt(ability->levelKey);
  if (level >= PlayerUpgradeTable::kLevels) return;
  const int32_t coins = store.getInt(keys::kDoller);
  if (coins < price) return openCoinShop();
  Button_Controllers::Popup_Open_Close_Sound();
  // A negative stored level counts as 0, so both -2 and 0 lead to level 1.
  const int next = std::max(level, 0) + 1;
  store.setInt(ability->levelKey, next);
  // The effect stored is that of the new level, not the old one. Integer effects are rounded to
  // the nearest whole number with halves away from zero, so 12.5 is stored as 13.
  const float value = ability->row.valueAt(next);
  if (ability->effectIsFloat)
    store.setFloat(ability->effectKey, value);
  else
    store.setInt(ability->effectKey, static_cast<int32_t>(std::lround(value)));
  // Reaching the top level disables the button at once; the level check above covers a click that
  // arrives anyway.
  if (next >= PlayerUpgradeTable::kLevels) setBuyButton(false);
  // The price lies between 0 and coins here, so the difference cannot go negative and fits 32
  // bits.
  store.setInt(keys::kDoller, static_cast<int32_t>(coins - price));
}

void Info_Ability::buyConsumable(int id, int64_t price) {
  // The gun is read from the store again at the moment of purchase, so the stock that grows is
  // that of the gun selected now.
  const auto item = consumableItem(id, prefs().getInt(keys::kSelectedGun));
  if (!item) return;
  PreferenceStore& store = prefs();
  const int32_t coins = store.getInt(keys::kDoller);
  if (coins < price) return openCoinShop();
  // The sum is made in 64 bits so that an overflow can be seen before it is stored. A stock of
  // 2147483645 plus 5 units gives 2147483650, which is above the 32-bit limit, and the purchase is
  // refused with the coins untouched.
  const int64_t stock = int64_t{store.getInt(item->stockKey)} + item->units;
  if (stock > std::numeric_limits<int32_t>::max()) {
    Log::errorf("Info_Ability: {} more {} would not fit the stored stock; nothing bought", item->units,
                item->stockKey);
    return;
  }
  Button_Controllers::Popup_Open_Close_Sound();
  store.setInt(item->stockKey, static_cast<int32_t>(stock));
  store.setInt(keys::kDoller, static_cast<int32_t>(coins - price));
}

void Info_Ability::Save_Prefrence(std::string NameOfPref, int value) {
  prefs().setInt(NameOfPref, value);
}

void Info_Ability::setBuyButton(bool interactable) {
  if (Button* b = BuyBtn.get())
    b->interactable = interactable;
  else
    reportOnce("Info_Ability: BuyBtn is not set");
}

// A null look keeps the sprite the button already has.
void Info_Ability::setBuyButtonLook(const std::shared_ptr<Sprite>& look) {
  Button* b = BuyBtn.get();
  Image* img = b ? b->gameObject().getComponent<Image>() : nullptr;
  if (img && look) img->sprite = look;
}

void Info_Ability::showDecorations(bool bomb, bool health, bool bullets) {
  const auto show = [this](const ObjRef& decoration, bool on, const char* field) {
    if (GameObject* g = decoration.get())
      g->setActive(on);
    else
      reportOnce(std::string("Info_Ability: ") + field + " is not set");
  };
  show(bombObj, bomb, "bombObj");
  show(healthObj, health, "healthObj");
  show(goliObj, bullets, "goliObj");
}

void Info_Ability::setLabel(const Ref<Text>& label, const char* field, const std::string& text) {
  if (Text* t = label.get())
    t->text = text;
  else
    reportOnce(std::string("Info_Ability: ") + field + " is not set; what it shows is left out");
}

void Info_Ability::reflect(ClassBuilder<Info_Ability>& c) {
  c.staticRef("instance", &instance)
      .field("Clicked_Item_img", &Info_Ability::Clicked_Item_img)
      .field("Item_name", &Info_Ability::Item_name)
      .field("Coin_Text", &Info_Ability::Coin_Text)
      .field("Purchase_Item_Name", &Info_Ability::Purchase_Item_Name)
      .field("Item_Description", &Info_Ability::Item_Description)
      .field("Health_Text", &Info_Ability::Health_Text)
      .field("EXP_Text", &Info_Ability::EXP_Text)
      .field("Coin_Text_Level", &Info_Ability::Coin_Text_Level)
      .field("BuyBtn", &Info_Ability::BuyBtn)
      .field("Upgrade_Sprite", &Info_Ability::Upgrade_Sprite)
      .field("Buy_Sprite", &Info_Ability::Buy_Sprite)
      .field("bombObj", &Info_Ability::bombObj)
      .field("healthObj", &Info_Ability::healthObj)
      .field("goliObj", &Info_Ability::goliObj)
      .op("Set_Value_On_UI", &Info_Ability::Set_Value_On_UI)
      .op("Upgread_Click", &Info_Ability::Upgread_Click)
      .op("Save_Prefrence", &Info_Ability::Save_Prefrence);
}

}  // namespace gf::game
