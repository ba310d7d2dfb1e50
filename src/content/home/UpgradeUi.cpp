/*
 * Builds the player upgrade popup and keeps its changing parts up to date. buildUpgradeUi creates
 * the tiles, the chosen item's panel and the purchase area, and stores references in
 * UpgradePopupView, Item_Ability and Info_Ability. From then on the view polls: at each update it
 * reads the chosen id from Item_Ability and levels, stocks and guns from the preferences, then
 * repaints, so nothing has to tell it about a change. showPurchaseOnClick finds the view by its
 * path in the scene, so it must run after the popup is built.
 */
#include "content/home/UpgradeUi.h"

#include "content/home/HomeUi.h"
#include "game/menus/Button_Controllers.h"
#include "game/menus/Info_Ability.h"
#include "game/menus/Item_Ability.h"
#include "game/menus/PlayerUpgradeItems.h"
#include "game/profile/ProfileKeys.h"
#include "game/tables/GameTables.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/IconLibrary.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <vector>

namespace gf::content {

using game::Item_Ability;

// Keeps the popup's own readouts current: which tile is chosen, the tiles'
// levels, stocks and prices, the chosen item's effect and stock, the bullet
// guns, the buy button's caption, and the map's purchase area (put away
// whenever the popup is closed).
class UpgradePopupView : public Component {
  GF_COMPONENT(UpgradePopupView, Component)
 public:
  // A ref left empty marks a part the view doesn't repaint: ability tiles leave their detail to
  // Item_Ability, and grenades and first aid keep the price they were built with.
  struct Tile {
    int id = 0;
    Ref<Image> frame;
    Ref<Text> detail;              // level or stock under the name
    std::vector<Ref<Image>> pips;  // ability levels
    Ref<Text> price;               // the bullets tile's price follows the gun
  };
  struct GunChoice {
    int gun = 0;
    Ref<Button> button;
    ObjRef lock;
  };
  std::vector<Tile> tiles;
  std::vector<GunChoice> guns;
  ObjRef gunRow;
  Ref<Text> effect;
  Ref<Text> buyCaption;
  ObjRef purchaseArea;
  ObjRef popup;

  // Registered as an op in reflect(), because showPurchaseOnClick stores the call by this name.
  void showPurchase() { setShown(purchaseArea, true); }

  void update() override {
    Item_Ability* items = Item_Ability::instance.get();
    const int chosen = items ? items->ClickID : 0;
    const int gun = prefs().getInt(game::keys::kSelectedGun);
    for (Tile& t : tiles) refreshTile(t, chosen, gun);
    refreshEffect(chosen, gun);
    refreshGuns(chosen, gun);
    refreshCaption(chosen);
    // Opened another way than by a map offer, the popup shows its own items.
    const game::Button_Controllers* menu = game::Button_Controllers::instance.get();
    const GameObject* p = popup.get();
    // Both tests are needed. The flag alone would pull the area away while a closing popup can
    // still be seen, and the scale alone would do so to a popup that is marked open but has not
    // grown yet.
    if (menu && p && !menu->isPlayerUpgradeOpen && p->transform().localScale.x < 0.01f)
      setShown(purchaseArea, false);
  }

  static void reflect(ClassBuilder<UpgradePopupView>& c) {
    c.field("gunRow", &UpgradePopupView::gunRow)
        .field("effect", &UpgradePopupView::effect)
        .field("buyCaption", &UpgradePopupView::buyCaption)
        .field("purchaseArea", &UpgradePopupView::purchaseArea)
        .field("popup", &UpgradePopupView::popup)
        .op("showPurchase", &UpgradePopupView::showPurchase);
  }

 private:
  static void setShown(const ObjRef& g, bool on) {
    // Called at each update, so setActive runs only when the state really changes.
    if (GameObject* o = g.get(); o && o->activeSelf() != on) o->setActive(on);
  }
  static void setText(const Ref<Text>& t, const std::string& text) {
    if (Text* label = t.get()) label->text = text;
  }
  // A null key, for a gun without a stock entry, reads as 0.
  static std::string stockText(const char* key) {
    return key ? std::to_string(prefs().getInt(key)) : std::string("0");
  }
  // Gun 1 has endless bullets, so no stock is looked up for it.
  static std::string bulletStock(int gun) { return gun == 1 ? "∞" : stockText(game::bulletStockKey(gun)); }

  void refreshTile(Tile& t, int chosen, int gun) const {
    if (Image* f = t.frame.get()) f->color = t.id == chosen ? home::style::kAccent : home::style::kButton;
    if (const auto ability = game::abilityItem(t.id)) {
      const int level = prefs().getInt(ability->levelKey);
      setText(t.price,
              level >= game::PlayerUpgradeTable::kLevels ? "MAX" : std::to_string(ability->row.price));
      // Levels count from 1 and pips from 0: at level 2, pips 0 and 1 are lit and the rest stay
      // grey.
      for (size_t i = 0; i < t.pips.size(); ++i)
        if (Image* pip = t.pips[i].get())
          pip->color = static_cast<int>(i) < level ? home::style::kCoin : Color{0.3f, 0.3f, 0.34f, 1};
    } else if (t.id == Item_Ability::kGrenade) {
      setText(t.detail, "OWNED " + stockText(game::keys::kBombPower));
    } else if (t.id == Item_Ability::kFirstAid) {
      setText(t.detail, "OWNED " + stockText(game::keys::kFirstAidKit));
    } else if (t.id == Item_Ability::kBullets) {
      setText(t.detail, "OWNED " + bulletStock(gun));
      const auto* row = game::playerUpgradeTable().bullets.forGun(gun);
      // Three cases: gun 1 shows the table's unlimited text, a gun with a row shows that row's
      // price, and a gun without one shows a dash.
      setText(t.price, gun == 1 ? game::playerUpgradeTable().bullets.unlimitedPrice
                       : row    ? std::to_string(row->price)
                                : "-");
    }
  }

  void refreshEffect(int chosen, int gun) const {
    std::string text;
    if (const auto ability = game::abilityItem(chosen)) {
      // The clamp keeps the table lookups between 1 and kLevels. A stored 0 is described as level
      // 1, showing the step from valueAt(1) to valueAt(2); a stored number above kLevels is
      // described as the top level.
      const int level = std::clamp(prefs().getInt(ability->levelKey), 1, game::PlayerUpgradeTable::kLevels);
      const auto& row = ability->row;
      // The top level has no next value, so its own text is filled with the same value twice;
      // asking for level + 1 there would go past kLevels.
      text = level < game::PlayerUpgradeTable::kLevels
                 ? game::fillInEffect(row.effectText, row.valueAt(level), row.valueAt(level + 1))
                 : game::fillInEffect(row.maxText, row.valueAt(level), row.valueAt(level));
    } else if (chosen == Item_Ability::kGrenade) {
      text = "You have " + stockText(game::keys::kBombPower);
    } else if (chosen == Item_Ability::kFirstAid) {
      text = "You have " + stockText(game::keys::kFirstAidKit);
    } else if (chosen == Item_Ability::kBullets) {
      text = "You have " + bulletStock(gun);
    }
    setText(effect, text);
  }

  void refreshGuns(int chosen, int gun) const {
    setShown(gunRow, chosen == Item_Ability::kBullets);
    for (const GunChoice& g : guns) {
      // Bought flags are numbered by slot from 0: gun 3 reads slot 2. Gun 1 counts as owned
      // without any flag.
      const bool owned = g.gun == 1 || isOwned(g.gun - 1);
      if (Button* b = g.button.get()) {
        b->interactable = owned;
        if (Image* img = b->gameObject().getComponent<Image>())
          img->color = g.gun == gun ? home::style::kAccent : home::style::kButton;
      }
      setShown(g.lock, !owned);
    }
  }

  // The flag is text and its case is ignored, so "True" and "true" both count. A missing key means
  // not bought.
  static bool isOwned(int slot) {
    const std::string key = game::keys::slotKey(game::keys::kIsBoughtPrefix, slot);
    if (!prefs().hasKey(key)) return false;
    std::string flag = prefs().getString(key);
    std::transform(flag.begin(), flag.end(), flag.begin(), [](unsigned char c) { return std::tolower(c); });
    return flag == "true";
  }

  // The caption follows the button's interactable state instead of working out again whether a
  // purchase is possible. A disabled button explains itself: UNLIMITED for bullets, CHOOSE for id
  // 0, MAX LEVEL for the rest. An enabled or absent button reads UPGRADE for an ability and BUY
  // otherwise.
  void refreshCaption(int chosen) const {
    const game::Info_Ability* info = game::Info_Ability::instance.get();
    const Button* buy = info ? info->BuyBtn.get() : nullptr;
    std::string caption = "BUY";
    if (buy && !buy->interactable)
      caption = chosen == Item_Ability::kBullets ? "UNLIMITED" : chosen == 0 ? "CHOOSE" : "MAX LEVEL";
    else if (game::abilityItem(chosen))
      caption = "UPGRADE";
    setText(buyCaption, caption);
  }
};

namespace home {
namespace {

using game::Button_Controllers;
using game::Info_Ability;

constexpr auto kLeft = TextAnchor::MiddleLeft;

std::shared_ptr<Sprite> rounded(const std::string& name, Color color, float radius) {
  auto s = Sprite::make(name, color);
  s->cornerRadius = radius;
  return s;
}

// name becomes the tile's object name and the start of its large picture's name, icon is the
// picture asked of icon(), and caption the words shown.
struct ItemLook {
  int id;
  const char* name;
  const char* icon;
  const char* caption;
};
// The order fixes the layout: the first three fill the top row and the last three the bottom one.
// Info_Ability's picture list is filled in this order too.
constexpr ItemLook kItems[] = {
    {Item_Ability::kHealth, "Health", "HealthUpgrade", "HEALTH"},
    {Item_Ability::kExp, "EXP", "ExpUpgrade", "EXP"},
    {Item_Ability::kCoin, "Coin", "CoinUpgrade", "COIN"},
    {Item_Ability::kGrenade, "Grenade", "Grenade", "GRENADE"},
    {Item_Ability::kFirstAid, "FirstAid", "FirstAid", "FIRST AID"},
    {Item_Ability::kBullets, "Bullets", "Bullets", "BULLETS"},
};

// The bullet picture of each gun number.
constexpr const char* kBulletIcons[] = {"PistolAmmo", "ShotgunShells", "PistolAmmo",
                                        "RifleAmmo",  "PistolAmmo",    "RifleAmmo"};

// Bullets get an empty string, because their price depends on the selected gun and refreshTile()
// writes it.
std::string itemPrice(int id) {
  const game::PlayerUpgradeTable& t = game::playerUpgradeTable();
  if (const auto ability = game::abilityItem(id)) return std::to_string(ability->row.price);
  if (id == Item_Ability::kGrenade) return std::to_string(t.grenade.price);
  if (id == Item_Ability::kFirstAid) return std::to_string(t.firstAid.price);
  return "";
}

// One item tile: its picture, name, level or stock, and price; the whole
// tile is the item's button.
UpgradePopupView::Tile itemTile(World& world, GameObject& grid, const ItemLook& look, glm::vec2 at,
                                Item_Ability& items) {
  constexpr glm::vec2 kSize{200, 236};
  GameObject& tile = element(world, grid, look.name, {0.5f, 0.5f}, at, kSize);
  roundedFill(tile, style::kButton, 16);
  auto* button = tile.addComponent<Button>();
  button->onClickCalls.push_back(PersistentCall{&items, "On_Item_Click", Value{look.id}, {}});
  // The face is 8 smaller than the tile each way, leaving a rim of 4 on every side. That rim is
  // the frame refreshTile() colours to mark the choice.
  GameObject& face = element(world, tile, "Face", {0.5f, 0.5f}, {0, 0}, kSize - glm::vec2(8, 8));
  roundedFill(face, style::kPlate, 13);
  face.getComponent<Image>()->raycastTarget = false;

  UpgradePopupView::Tile t;
  t.id = look.id;
  t.frame = tile.getComponent<Image>();
  Image& picture = icon(world, face, "Icon", {0.5f, 1}, {0, -62}, {100, 100}, look.icon);
  if (look.id == Item_Ability::kBullets) items.GunsImg = &picture;
  label(world, face, "Name", {0.5f, 1}, {0, -128}, {190, 30}, look.caption, 24).fontStyle = FontStyle::Bold;
  Text& detail = label(world, face, "Detail", {0.5f, 1}, {0, -156}, {190, 24}, "", 17,
                       TextAnchor::MiddleCenter, style::kMuted);
  if (game::abilityItem(look.id)) {
    // The ability tiles show Item_Ability's own level label.
    if (look.id == Item_Ability::kHealth) items.Health_Text = &detail;
    if (look.id == Item_Ability::kExp) items.EXP_Text = &detail;
    if (look.id == Item_Ability::kCoin) items.Coin_Text = &detail;
    for (int i = 0; i < game::PlayerUpgradeTable::kLevels; ++i) {
      // (i - 1) * 34 gives -34, 0 and 34, which centres a row of three; another number of levels
      // needs a new offset.
      GameObject& pip =
          element(world, face, "Pip" + std::to_string(i + 1), {0.5f, 1}, {(i - 1) * 34.f, -178}, {28, 8});
      roundedFill(pip, {1, 1, 1, 1}, 4);
      pip.getComponent<Image>()->raycastTarget = false;
      t.pips.push_back(pip.getComponent<Image>());
    }
  } else {
    t.detail = &detail;
  }
  GameObject& price = element(world, face, "Price", {0.5f, 0}, {0, 24}, {150, 36});
  roundedFill(price, {0, 0, 0, 0.45f}, 18);
  price.getComponent<Image>()->raycastTarget = false;
  icon(world, price, "Coin", {0, 0.5f}, {22, 0}, {28, 28}, "Coin");
  Text& amount = label(world, price, "Amount", {0.5f, 0.5f}, {14, 0}, {100, 32}, itemPrice(look.id), 22);
  amount.fontStyle = FontStyle::Bold;
  amount.color = style::kCoin;
  // Only prices that can change are kept: an ability's turns to MAX and the bullets' follows the
  // gun.
  if (look.id == Item_Ability::kBullets || game::abilityItem(look.id)) t.price = &amount;
  return t;
}

// A ring round the chosen item's picture, in the colour of a supply.
GameObject& decoration(World& world, GameObject& panel, const std::string& name, Color tint) {
  // 166 wide against the picture frame's 146 at the same centre, so 10 of the ring shows all
  // round.
  Image& ring = icon(world, panel, name, {0.5f, 1}, {0, -114}, {166, 166}, "Halo");
  if (ring.sprite) ring.color = tint;
  ring.gameObject().setActive(false);
  return ring.gameObject();
}

// The chosen item's panel. Its children 0, 1 and 5 are the grenade,
// first-aid and bullet decorations, as Info_Ability takes them.
Info_Ability& infoPanel(World& world, GameObject& body, UpgradePopupView& view, Item_Ability& items) {
  // Creation order is child order: decorations 0 and 1, Picture 2, Texts 3, Purchase 4,
  // BulletDecoration 5. Add anything new after these, or the numbers Info_Ability relies on shift.
  GameObject& panel = element(world, body, "Info", {0.5f, 0.5f}, {332, -28}, {420, 500});
  decoration(world, panel, "GrenadeDecoration", {0.55f, 0.67f, 0.3f, 0.9f});
  decoration(world, panel, "FirstAidDecoration", {0.9f, 0.2f, 0.24f, 0.9f});
  GameObject& pictureFrame = element(world, panel, "Picture", {0.5f, 1}, {0, -114}, {146, 146});
  GameObject& texts = element(world, panel, "Texts", {0.5f, 0.5f}, {0, 0}, {420, 500});
  GameObject& buy = element(world, panel, "Purchase", {0.5f, 0}, {0, 44}, {420, 70});
  decoration(world, panel, "BulletDecoration", {0.95f, 0.72f, 0.3f, 0.9f});
  auto* info = panel.addComponent<Info_Ability>();

  roundedFill(pictureFrame, {0, 0, 0, 0.35f}, 75);
  pictureFrame.getComponent<Image>()->raycastTarget = false;
  for (const ItemLook& look : kItems) {
    Image& img = icon(world, pictureFrame, std::string(look.name) + "Picture", {0.5f, 0.5f}, {0, 0},
                      {124, 124}, look.icon);
    img.gameObject().setActive(false);
    info->Clicked_Item_img.push_back(&img);
  }

  // Levels of the three abilities, along the top.
  GameObject& levels = element(world, texts, "Levels", {0.5f, 1}, {0, -2}, {420, 10});
  const char* names[] = {"HEALTH", "EXP", "COIN"};
  // Pointers to the refs let one loop fill three members; the entries must stay in the order of
  // names.
  Ref<Text>* fields[] = {&info->Health_Text, &info->EXP_Text, &info->Coin_Text_Level};
  for (int i = 0; i < 3; ++i) {
    label(world, levels, std::string(names[i]) + "Caption", {0.5f, 0.5f}, {(i - 1) * 140.f, 0}, {136, 16},
          names[i], 13, TextAnchor::MiddleCenter, style::kMuted)
        .fontStyle = FontStyle::Bold;
    *fields[i] = &label(world, levels, std::string(names[i]) + "Level", {0.5f, 0.5f}, {(i - 1) * 140.f, -14},
                        {136, 16}, "", 13, TextAnchor::MiddleCenter, style::kMuted);
  }
  info->Purchase_Item_Name =
      &label(world, texts, "Purchase_Item_Name", {0.5f, 0.5f}, {0, 28}, {410, 40}, "CHOOSE AN ITEM", 30);
  info->Purchase_Item_Name->fontStyle = FontStyle::Bold;
  info->Item_name = &label(world, texts, "Item_name", {0.5f, 0.5f}, {0, -2}, {410, 24}, "", 18,
                           TextAnchor::MiddleCenter, style::kAccent);
  info->Item_name->fontStyle = FontStyle::Bold;
  info->Item_Description =
      &label(world, texts, "Item_Description", {0.5f, 0.5f}, {0, -40}, {390, 54},
             "Pick an upgrade or a supply on the left.", 20, TextAnchor::MiddleCenter, style::kMuted);
  view.effect = &label(world, texts, "Effect", {0.5f, 0.5f}, {0, -80}, {410, 28}, "", 20);

  // The bullets' gun choice.
  GameObject& gunRow = element(world, texts, "BulletGuns", {0.5f, 0.5f}, {0, -124}, {420, 50});
  const char* gunIcons[] = {"Pistol", "Shotgun", "SMG", "Rifle"};
  // (gun - 2.5) * 100 gives -150, -50, 50 and 150, centring four buttons 92 wide with gaps of 8.
  for (int gun = 1; gun <= 4; ++gun) {
    Button& b = button(world, gunRow, "Gun" + std::to_string(gun), {0.5f, 0.5f}, {(gun - 2.5f) * 100, 0},
                       {92, 48}, "", items, "Select_Bullet_Gun", Value{gun});
    icon(world, b.gameObject(), "Icon", {0.5f, 0.5f}, {0, 0}, {82, 36}, gunIcons[gun - 1]);
    Image& lock = icon(world, b.gameObject(), "Lock", {1, 1}, {-10, -10}, {22, 22}, "Lock");
    view.guns.push_back({gun, &b, &lock.gameObject()});
  }
  gunRow.setActive(false);
  view.gunRow = &gunRow;

  // Price and the buy button.
  GameObject& price = element(world, buy, "Price", {0, 0.5f}, {95, 0}, {170, 56});
  roundedFill(price, {0, 0, 0, 0.45f}, 28);
  price.getComponent<Image>()->raycastTarget = false;
  icon(world, price, "Coin", {0, 0.5f}, {30, 0}, {38, 38}, "Coin");
  // Coin_Text is the price here; the coin ability's level went to Coin_Text_Level above.
  info->Coin_Text = &label(world, price, "Coin_Text", {0.5f, 0.5f}, {18, 0}, {110, 44}, "-", 30);
  info->Coin_Text->fontStyle = FontStyle::Bold;
  info->Coin_Text->color = style::kCoin;
  // Both sprites are handed to Info_Ability; the button starts on Buy_Sprite, and its white colour
  // leaves the sprite's own colour unchanged.
  info->Upgrade_Sprite = rounded("Upgrade_Sprite", {0.2f, 0.62f, 0.3f, 1}, 14);
  info->Buy_Sprite = rounded("Buy_Sprite", style::kAccent, 14);
  Button& buyButton = button(world, buy, "BuyBtn", {1, 0.5f}, {-115, 0}, {220, 64}, "BUY", *info,
                             "Upgread_Click", {}, {1, 1, 1, 1}, 26);
  buyButton.gameObject().getComponent<Image>()->sprite = info->Buy_Sprite;
  // Nothing is chosen yet, so there is nothing to buy; refreshCaption() turns this state into
  // CHOOSE.
  buyButton.interactable = false;
  info->BuyBtn = &buyButton;
  // Relies on button() making its caption as the first child.
  view.buyCaption = buyButton.gameObject().children().front()->getComponent<Text>();
  return *info;
}

}  // namespace

GameObject& buildUpgradeUi(World& world, GameObject& popups, Button_Controllers& menu) {
  GameObject& p =
      popup(world, popups, "PlayerUpgrade", {1120, 600}, "PLAYER UPGRADE", menu, "ClosePlayerUpgrade");
  menu.PlayerUpgrade = &p;
  GameObject& body = *p.children().front();
  auto* view = body.addComponent<UpgradePopupView>();
  view->popup = &p;

  GameObject& shop = element(world, body, "Items", {0.5f, 0.5f}, {-222, -28}, {640, 500});
  auto* items = shop.addComponent<Item_Ability>();
  for (const char* name : kBulletIcons) items->Bullets.push_back(IconLibrary::getUnpainted(name));
  for (size_t i = 0; i < std::size(kItems); ++i) {
    // Columns are 212 apart and rows 244, leaving 12 and 8 between tiles of 200 by 236. Item 4,
    // for example, has 4 % 3 = 1 and lands at (0, -122).
    const glm::vec2 at{(static_cast<float>(i % 3) - 1) * 212, i < 3 ? 122.f : -122.f};
    view->tiles.push_back(itemTile(world, shop, kItems[i], at, *items));
  }
  GameObject& divider = element(world, body, "Divider", {0.5f, 0.5f}, {112, -28}, {3, 480});
  roundedFill(divider, style::kPlate, 1.5f);
  infoPanel(world, body, *view, *items);

  // The map's offers show their purchase over the items, on a veil that
  // takes the taps meant for what is under it.
  GameObject& area = element(world, body, "PurchaseArea", {0.5f, 0.5f}, {0, -28}, {1100, 520});
  area.addComponent<Image>()->color = {0.05f, 0.05f, 0.06f, 0.98f};
  area.setActive(false);
  view->purchaseArea = &area;
  // The host is a child of the area, so whatever is put in it shows and hides with the veil.
  return element(world, area, "PurchaseHost", {0.5f, 0.5f}, {0, 0}, {540, 330});
}

void showPurchaseOnClick(World& world, const char* path) {
  GameObject* offer = world.findAny(path);
  Button* b = offer ? offer->getComponent<Button>() : nullptr;
  // This path must match the names used when the popup was built; the view sits on its Body.
  GameObject* area = world.findAny("Canvas/Popups/PlayerUpgrade/Body");
  UpgradePopupView* view = area ? area->getComponent<UpgradePopupView>() : nullptr;
  if (!b || !view) {
    Log::errorf("home scene: no map offer button at {} or no player upgrade popup to show its purchase",
                path);
    return;
  }
  // This call only shows the area. Opening the popup is left to the button's other calls, and
  // update() puts the area away again if the popup is still closed by then.
  b->onClickCalls.push_back(PersistentCall{view, "showPurchase", {}, {}});
}

}  // namespace home
}  // namespace gf::content
