/*
 * Builds the level map under one root object and keeps its highlights up to date. designerAssets
 * fills the pictures and tables of Level_Menu first, because the builders after it copy those
 * pictures into cells, page buttons, offers and the purchase popup. Each builder stores what it
 * makes in Level_Menu's fields, and the click calls wired here reach that component by operation
 * name. At run time LevelPulse and LevelMarks poll the same Level_Menu on each update: one scales
 * the current level, the other shows or hides the lock and tick that levelMarks placed.
 */
#include "content/home/LevelMapUi.h"

#include "content/LevelData.h"
#include "content/home/HomeUi.h"
#include "game/flow/DDOL.h"
#include "game/menus/Level_Menu.h"
#include "platform/anim/Animation.h"
#include "platform/anim/AnimationClip.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/IconLibrary.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"

#include <cmath>
#include <numbers>
#include <string>

namespace gf::content {

// Shows the map's pulse: the clip player only keeps time, so this scales the
// highlighted level's object in and out with the clip's play position.
class LevelPulse : public Component {
  GF_COMPONENT(LevelPulse, Component)
 public:
  Ref<game::Level_Menu> map;
  float amount = 0.18f;  // extra scale at the top of the pulse

  void update() override {
    game::Level_Menu* m = map.get();
    GameObject* target = m ? m->CurrentLevelObj.get() : nullptr;
    // When the map moves its highlight, the old object goes back to normal size first; otherwise
    // it would keep whatever scale its last pulse left.
    if (target != shown_.get()) {
      if (GameObject* old = shown_.get()) setScale(*old, 1);
      shown_ = target;
    }
    if (!target) return;
    auto* player = target->getComponent<Animation>();
    // A highlighted level whose clip is stopped or absent is held at normal size, not frozen in
    // mid-pulse.
    if (!player || !player->isPlaying()) return setScale(*target, 1);
    const float t = player->normalizedTime();
    // The fraction of the play position runs along half a sine wave, so each pass starts and ends
    // at normal size and peaks halfway. At a position of 2.25 the fraction is 0.25, the sine about
    // 0.71 and the scale about 1.13; at 2.5 it is the full 1.18.
    setScale(*target, 1 + amount * std::sin(std::numbers::pi_v<float> * (t - std::floor(t))));
  }

  static void reflect(ClassBuilder<LevelPulse>& c) {
    c.field("map", &LevelPulse::map).field("amount", &LevelPulse::amount);
  }

 private:
  static void setScale(GameObject& g, float s) {
    g.transform().localScale.x = s;
    g.transform().localScale.y = s;
  }
  ObjRef shown_;
};

// Marks the map's levels as the player reads them: a lock on each level
// still shut, and a tick on the level chosen to play. Follows the map's own
// pictures, so a level unlocked or a page turned is marked at once.
class LevelMarks : public Component {
  GF_COMPONENT(LevelMarks, Component)
 public:
  Ref<game::Level_Menu> map;

  void update() override {
    game::Level_Menu* m = map.get();
    if (!m) return;
    const game::DDOL* run = game::DDOL::Inst.get();
    // The full map's level objects are named by their number, so the choice is compared as text.
    // Without a run context the text is empty and no numbered level is ticked.
    const std::string selected = run ? std::to_string(run->Selected_Level) : std::string();
    for (const ObjRef& level : m->Levels) mark(level.get(), *m, selected);
    // Page buttons are built with names such as "Page3", which equal no number, so one is ticked
    // only while its name is the chosen level's number.
    for (const ObjRef& page : m->NewLevels) mark(page.get(), *m, selected);
  }

  static void reflect(ClassBuilder<LevelMarks>& c) { c.field("map", &LevelMarks::map); }

 private:
  static void mark(GameObject* level, const game::Level_Menu& m, const std::string& selected) {
    if (!level) return;
    const auto* image = level->getComponent<Image>();
    // The state is read from the picture: holding the very sprite object in Level_OFF means
    // locked. Testing Level_OFF itself keeps an image without a sprite from counting as locked
    // when that field is unset.
    const bool locked = image && m.Level_OFF && image->sprite == m.Level_OFF;
    if (GameObject* lock = level->child("Lock")) lock->setActive(locked);
    // A locked level gets no tick even when it is the selected one. The child names must match
    // those levelMarks gives.
    if (GameObject* tick = level->child("Selected")) tick->setActive(!locked && level->name == selected);
  }
};

namespace {

using game::Level_Menu;

// The lock and the tick LevelMarks shows, laid on a level's button.
void levelMarks(World& world, GameObject& level, float lockSide, glm::vec2 lockAt, float tickSide) {
  // Both marks start hidden, so neither shows until LevelMarks first runs.
  home::icon(world, level, "Lock", {0.5f, 0.5f}, lockAt, {lockSide, lockSide}, "Lock")
      .gameObject()
      .setActive(false);
  home::icon(world, level, "Selected", {1, 1}, {-tickSide * 0.2f, -tickSide * 0.2f}, {tickSide, tickSide},
             "Check")
      .gameObject()
      .setActive(false);
}

namespace style = home::style;
const Color kWell{0.04f, 0.04f, 0.05f, 0.9f};
const Color kLocked{0.17f, 0.17f, 0.2f, 1};

using home::element;

std::shared_ptr<Sprite> roundSprite(const std::string& name, Color color, float radius) {
  auto s = Sprite::make(name, color);
  s->cornerRadius = radius;
  return s;
}

Text& label(World& world, GameObject& parent, const std::string& name, glm::vec2 anchor, glm::vec2 offset,
            glm::vec2 size, const std::string& text, int fontSize, FontStyle fontStyle = FontStyle::Normal,
            Color color = style::kText) {
  Text& t =
      home::label(world, parent, name, anchor, offset, size, text, fontSize, TextAnchor::MiddleCenter, color);
  t.fontStyle = fontStyle;
  return t;
}

Image& picture(GameObject& g, std::shared_ptr<Sprite> sprite, Color tint = {1, 1, 1, 1}) {
  auto* img = g.addComponent<Image>();
  img->sprite = std::move(sprite);
  img->color = tint;
  return *img;
}

// One white panel sprite serves the map, the offers row and the purchase popup, so the colour each
// gives its image decides the look.
struct Looks {
  std::shared_ptr<Sprite> panel = roundSprite("MapPanel", {1, 1, 1, 1}, 14);
};

// The full map: a hundred level objects in a ten by ten grid on the
// background, each taking the number label the map clones onto it.
void fullMap(World& world, GameObject& root, Level_Menu& map, const Looks& looks) {
  label(world, root, "MapTitle", {0.28f, 0.5f}, {0, 212}, {470, 30}, "ALL LEVELS", 18, FontStyle::Bold,
        style::kMuted);
  GameObject& bg = element(world, root, "BgImgRef", {0.28f, 0.5f}, {0, 0}, {470, 380});
  auto* backdrop = bg.addComponent<RawImage>();
  backdrop->sprite = looks.panel;
  backdrop->color = kWell;
  backdrop->raycastTarget = false;
  map.BgImgRef = &bg.transform();

  GameObject& numberTemplate = world.createTemplate("Level_Number_Text");
  numberTemplate.addComponent<RectTransform>()->stretchToParent();
  auto* number = numberTemplate.addComponent<Text>();
  number->fontSize = 15;
  number->fontStyle = FontStyle::Bold;
  number->color = style::kText;
  map.Level_Number_Text = number;

  // Cells run left to right from the top row, 45 apart across and 35 down, centred on the
  // background. Level 37 has i = 36, so column 6 and row 3, which puts it at (67.5, 52.5).
  for (int i = 0; i < Level_Menu::kLevelCount; ++i) {
    const float col = static_cast<float>(i % 10), row = static_cast<float>(i / 10);
    const int n = i + 1;
    GameObject& cell =
        element(world, bg, std::to_string(n), {0.5f, 0.5f}, {(col - 4.5f) * 45, (4.5f - row) * 35}, {40, 30});
    picture(cell, map.Level_ON);
    levelMarks(world, cell, 14, {13, -8}, 16);
    // The map receives the level number, counted from 1, while `Levels` fills in the same order
    // from index 0: level 37 is Levels[36].
    cell.addComponent<Button>()->onClickCalls.push_back(PersistentCall{&map, "On_Level_Click", Value{n}, {}});
    map.Levels.push_back(&cell);
  }

  auto* bar = element(world, root, "sb", {0.28f, 0.5f}, {248, 0}, {10, 380}).addComponent<Scrollbar>();
  map.sb = bar;
}

// The paged view: ten buttons renumbered for the page shown, with Previous
// and Next under them.
void pages(World& world, GameObject& root, Level_Menu& map) {
  GameObject& grid = element(world, root, "NewLevels", {0.74f, 0.5f}, {0, 80}, {500, 170});
  // Two rows of five: button 8 has i = 7, so column 2 of the lower row, at (0, -42). Every row
  // after the first gets that same height, so more than ten buttons would overlap.
  for (int i = 0; i < Level_Menu::kLevelsPerPage; ++i) {
    const float col = static_cast<float>(i % 5), row = static_cast<float>(i / 5);
    GameObject& page = element(world, grid, "Page" + std::to_string(i + 1), {0.5f, 0.5f},
                               {(col - 2) * 100, row == 0 ? 42.f : -42.f}, {90, 74});
    picture(page, map.Level_ON);
    page.addComponent<Button>();
    // The caption stays the first child: the map renumbers it page by page.
    label(world, page, "Caption", {0.5f, 0.5f}, {0, -12}, {90, 40}, "LEVEL", 17, FontStyle::Bold);
    levelMarks(world, page, 28, {0, 16}, 30);
    map.NewLevels.push_back(&page);
  }
  // The caption and the operation name are equal here, but only the last argument has to match an
  // operation of Level_Menu.
  map.Prev_Btn = &home::button(world, root, "Prev_Btn", {0.74f, 0.5f}, {-110, -40}, {170, 50}, "PREVIOUS",
                               map, "PREVIOUS")
                      .gameObject();
  map.Next_Btn =
      &home::button(world, root, "Next_Btn", {0.74f, 0.5f}, {110, -40}, {170, 50}, "NEXT", map, "NEXT")
           .gameObject();
}

// The stock of grenades and first-aid kits, each with a button that offers
// more; bullets are offered through the gun shop.
void offers(World& world, GameObject& root, Level_Menu& map, const Looks& looks) {
  GameObject& row = element(world, root, "Offers", {0.74f, 0.5f}, {0, -140}, {500, 130});
  picture(row, looks.panel, kWell).raycastTarget = false;
  // `count` points at the map's field for the stock label, or is null for an offer that shows no
  // stock.
  struct Offer {
    const char* name;
    const char* caption;
    std::shared_ptr<Sprite> icon;
    Ref<Text>* count;
  };
  const Offer list[] = {{"Grenades", "GRENADES", map.bombMain, &map.bombCount},
                        {"FirstAid", "FIRST AID", map.healthMain, &map.HealthCount},
                        {"Bullets", "BULLETS", map.bulletMain, nullptr}};
  for (int i = 0; i < 3; ++i) {
    const Offer& o = list[i];
    GameObject& slot = element(world, row, o.name, {0.5f, 0.5f}, {(i - 1) * 160.f, 0}, {150, 120});
    label(world, slot, "Caption", {0.5f, 1}, {0, -14}, {150, 24}, o.caption, 16, FontStyle::Bold,
          style::kMuted);
    const float iconX = o.count ? -30.f : 0.f;
    picture(element(world, slot, "Icon", {0.5f, 0.5f}, {iconX, 4}, {38, 38}), o.icon).raycastTarget = false;
    if (o.count)
      *o.count = &label(world, slot, "Count", {0.5f, 0.5f}, {22, 4}, {60, 38}, "0", 26, FontStyle::Bold);
    // Sends 1 for grenades, 2 for first aid and 3 for bullets, so reordering `list` would change
    // the number each button sends.
    home::button(world, slot, "Buy", {0.5f, 0}, {0, 22}, {110, 34}, "BUY", map, "mapItempurchaseClick",
                 Value{i + 1}, style::kAccent, 18);
  }
}

// The purchase popup: title, picture, description, quantity and price.
void purchasePopup(World& world, GameObject& host, Level_Menu& map, const Looks& looks) {
  GameObject& popup = element(world, host, "ItemPurchase", {0.5f, 0.5f}, {0, 0}, {540, 330});
  picture(popup, looks.panel, {style::kPanel.r, style::kPanel.g, style::kPanel.b, 1});
  GameObject& title = element(world, popup, "titleImg", {0.5f, 1}, {0, -40}, {500, 56});
  map.titleImg = &picture(title, map.bombTxt);
  map.titleImg->raycastTarget = false;
  map.MAINtEXT = &label(world, popup, "MAINtEXT", {0.5f, 1}, {0, -40}, {500, 56}, "", 28, FontStyle::Bold);
  GameObject& item = element(world, popup, "itemMainImg", {0, 0.5f}, {100, 20}, {120, 120});
  map.itemMainImg = &picture(item, map.bombMain);
  map.itemMainImg->raycastTarget = false;
  map.DscriText = &label(world, popup, "DscriText", {0.5f, 0.5f}, {70, 45}, {320, 60}, "", 20);

  home::button(world, popup, "Minus", {0.5f, 0.5f}, {-20, -20}, {50, 46}, "-", map, "minusButton");
  map.CounterText =
      &label(world, popup, "CounterText", {0.5f, 0.5f}, {50, -20}, {70, 46}, "1", 26, FontStyle::Bold);
  home::button(world, popup, "Plus", {0.5f, 0.5f}, {120, -20}, {50, 46}, "+", map, "plusButton");
  home::icon(world, popup, "CoinLabel", {0.5f, 0.5f}, {30, -78}, {34, 34}, "Coin");
  map.Coin_Text =
      &label(world, popup, "Coin_Text", {0.5f, 0.5f}, {110, -78}, {140, 36}, "0", 26, FontStyle::Bold);
  home::button(world, popup, "Buy", {0.5f, 0}, {0, 40}, {200, 50}, "BUY", map, "PopupUpgeradeClick", {},
               style::kAccent, 24);
}

void designerAssets(Level_Menu& map) {
  // Level_ON and Level_OFF must be two separate sprite objects, because LevelMarks tells a locked
  // level by which one its image holds.
  map.Level_ON = roundSprite("Level_ON", style::kAccent, 8);
  map.Level_OFF = roundSprite("Level_OFF", kLocked, 8);
  map.bombMain = IconLibrary::getUnpainted("Grenade");
  map.healthMain = IconLibrary::getUnpainted("FirstAid");
  map.bulletMain = IconLibrary::getUnpainted("Bullets");
  map.bombTxt = roundSprite("bombTxt", {0.2f, 0.26f, 0.14f, 1}, 10);
  map.healthTxt = roundSprite("healthTxt", {0.42f, 0.12f, 0.12f, 1}, 10);
  map.bulletTxt = roundSprite("bulletTxt", {0.4f, 0.3f, 0.1f, 1}, 10);
  map.animation = std::make_shared<AnimationClip>("PlayBtn_Zoom_in_out", 1.0f, true);
  map.Coins_Gift = levelData().Coins_Gift;
  map.Lifes = levelData().Lifes;
}

GameObject& build(World& world, GameObject& parent, GameObject* purchaseHost) {
  GameObject& root = world.createObject("LevelMap", &parent);
  root.addComponent<RectTransform>()->stretchToParent();
  auto* map = root.addComponent<Level_Menu>();
  designerAssets(*map);
  // Needed only while building: the images share ownership of the panel sprite and keep it alive
  // after this returns.
  const Looks looks;

  map->CurrentLevelText = &label(world, root, "CurrentLevelText", {0.74f, 1}, {0, -30}, {420, 44},
                                 "LEVEL: ", 32, FontStyle::Bold);
  fullMap(world, root, *map, looks);
  pages(world, root, *map);
  offers(world, root, *map, looks);
  if (purchaseHost) {
    purchasePopup(world, *purchaseHost, *map, looks);
  } else {
    GameObject& hidden = element(world, root, "ItemPurchaseHost", {0.5f, 0.5f}, {0, 0}, {540, 330});
    hidden.transform().localScale = {0, 0, 1};
    purchasePopup(world, hidden, *map, looks);
  }
  root.addComponent<LevelPulse>()->map = map;
  root.addComponent<LevelMarks>()->map = map;
  return root;
}

}  // namespace

GameObject& buildLevelMap(World& world, GameObject& parent) {
  return build(world, parent, nullptr);
}

// The popup becomes a child of `purchaseHost` and not of the returned object's own tree, though
// its buttons still call this map.
GameObject& buildLevelMap(World& world, GameObject& parent, GameObject& purchaseHost) {
  return build(world, parent, &purchaseHost);
}

}  // namespace gf::content
