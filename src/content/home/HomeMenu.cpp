/*
 * Builds the whole home canvas in code: the main menu, the popups above it and the loading screen
 * on top. Each builder creates its objects from shared helpers such as element, label, button and
 * popup, and stores those the controller needs in the fields of Button_Controllers. Buttons go the
 * other way, naming the method to call as text. buildHomeUi fixes the order, which decides both
 * what draws over what and which areas exist when a later builder needs them.
 */
#include "content/home/HomeMenu.h"

#include "content/home/GunShopUi.h"
#include "content/home/HomeUi.h"
#include "content/home/HuntEntry.h"
#include "content/home/LevelMapUi.h"
#include "content/home/LifeHearts.h"
#include "content/home/LifeRefill.h"
#include "content/home/LoadingTips.h"
#include "content/home/SettingsUi.h"
#include "content/home/UpgradeUi.h"
#include "game/ads/AdmobController.h"
#include "game/menus/Button_Controllers.h"
#include "game/menus/Level_Menu.h"
#include "game/menus/LifeRestore.h"
#include "game/menus/LoadingBarScript.h"
#include "game/menus/SetCanvasScaler.h"
#include "game/tables/GameTables.h"
#include "platform/app/CountdownTimerButton.h"
#include "platform/core/AssetRoot.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <string>

namespace gf::content::home {
namespace {

using gf::game::Button_Controllers;
constexpr auto kLeft = gf::TextAnchor::MiddleLeft;

// The picture of a plate of the top bar.
void badge(gf::World& world, gf::GameObject& parent, glm::vec2 offset, const std::string& iconName) {
  icon(world, parent, "Icon", {0, 0.5f}, offset, {40, 40}, iconName);
}

// A plate of the top bar: badge, value label and, when `method` is given, a
// "+" button that opens where more can be had.
gf::Text& plate(gf::World& world, gf::GameObject& bar, const std::string& name, float x, float width,
                const std::string& iconName, Button_Controllers& menu, const std::string& method) {
  // `x` is the plate's left edge, while elements are placed by their middle. For the coins, with
  // width 210, the value label runs from 56 to 156 and the add button from 163 to 203. The label
  // is 110 narrower than the plate, so `width` has to be larger than that.
  gf::GameObject& p = element(world, bar, name, {0, 0.5f}, {x + width / 2, 0}, {width, 50});
  roundedFill(p, {0, 0, 0, 0.55f}, 25);
  badge(world, p, {28, 0}, iconName);
  gf::Text& value =
      label(world, p, "Value", {0, 0.5f}, {56 + (width - 110) / 2, 0}, {width - 110, 40}, "0", 24, kLeft);
  value.fontStyle = gf::FontStyle::Bold;
  if (!method.empty())
    button(world, p, "Add", {1, 0.5f}, {-27, 0}, {40, 40}, "+", menu, method, {}, style::kAccent, 26);
  return value;
}

void topBar(gf::World& world, gf::GameObject& root, Button_Controllers& menu) {
  gf::GameObject& bar = element(world, root, "TopBar", {0.5f, 1}, {0, -44}, {1240, 60});
  // The labels are handed to the menu, which can then change the starting "0". The plates cover 0
  // to 210, 225 to 415, 430 to 560 and 575 to 705, leaving gaps of 15; a wider plate means moving
  // those after it.
  menu.CoinText = &plate(world, bar, "Coins", 0, 210, "Coin", menu, "Coin_Shop");
  menu.LifeText = &plate(world, bar, "Lives", 225, 190, "Life", menu, "Open_Life_popup");
  // An empty method name leaves out the "+" button, here and for the first-aid plate.
  menu.Bomb_Text = &plate(world, bar, "Grenades", 430, 130, "Grenade", menu, "");
  menu.FAK_Text = &plate(world, bar, "FirstAid", 575, 130, "FirstAid", menu, "");
  gf::Button& settings = button(world, bar, "Settings", {1, 0.5f}, {-80, 0}, {160, 50}, "SETTINGS", menu,
                                "Setting_Open", {}, style::kButton, 20);
  icon(world, settings.gameObject(), "Gear", {0, 0.5f}, {22, 0}, {30, 30}, "Gear");
  // Moves the button's first child, taken to be its caption, to the right to make room for the
  // gear. The gear is added later and so is not the first child; this line depends on that order.
  settings.gameObject().children().front()->getComponent<gf::RectTransform>()->anchoredPosition.x = 16;
}

// The returned root holds everything of the main menu, so the gun shop can put it away as a whole.
gf::GameObject& mainMenu(gf::World& world, gf::GameObject& canvas, Button_Controllers& menu) {
  gf::GameObject& root = stretched(world, canvas, "MainMenu");
  topBar(world, root, menu);

  // A dark copy a little below the title lifts it off the sky.
  label(world, root, "TitleShadow", {0.5f, 1}, {4, -176}, {900, 120}, "GRAVEFIRE", 104,
        gf::TextAnchor::MiddleCenter, {0, 0, 0, 0.6f})
      .fontStyle = gf::FontStyle::Bold;
  // Made after the shadow so that it draws over it. Text, size and box must stay the same in both,
  // or the shadow no longer follows the letters.
  gf::Text& title = label(world, root, "Title", {0.5f, 1}, {0, -170}, {900, 120}, "GRAVEFIRE", 104);
  title.fontStyle = gf::FontStyle::Bold;
  label(world, root, "Tagline", {0.5f, 1}, {0, -245}, {900, 36}, "THE DEAD DO NOT REST", 24,
        gf::TextAnchor::MiddleCenter, style::kAccent);

  gf::GameObject& side = element(world, root, "Side", {0, 0.5f}, {180, -40}, {280, 320});
  // One row for each button: object name, caption and the method of the menu to call. The method
  // is plain text, so renaming it in Button_Controllers means changing it here too; the compiler
  // will not notice.
  struct Entry {
    const char* name;
    const char* caption;
    const char* method;
  };
  const Entry entries[] = {{"Levels", "LEVELS", "OpenSelectLevel"},
                           {"GunShop", "GUN SHOP", "Gun_Shop"},
                           {"Upgrade", "UPGRADE", "OpenPlayerUpgrade"},
                           {"LivesBtn", "LIVES", "Open_Life_popup"}};
  // The four buttons land at 115, 39, -37 and -113, about evenly around the middle. The step of 76
  // is the height of 62 plus a gap of 14, so another entry needs a new starting value and a taller
  // panel.
  float y = 115;
  for (const Entry& e : entries) {
    gf::Button& b = button(world, side, e.name, {0.5f, 0.5f}, {0, y}, {260, 62}, e.caption, menu, e.method);
    gf::GameObject& stripe = element(world, b.gameObject(), "Stripe", {0, 0.5f}, {10, 0}, {6, 34});
    roundedFill(stripe, style::kAccent, 3);
    // Lets a press on the stripe go through to the button it decorates.
    stripe.getComponent<gf::Image>()->raycastTarget = false;
    // The name is turned into a string because comparing two char pointers would compare
    // addresses, not text.
    if (std::string(e.name) == "GunShop") menu.GunShop_btn = &b;
    y -= 76;
  }

  button(world, root, "Play", {0.5f, 0}, {0, 150}, {340, 96}, "PLAY", menu, "Start_Game", {}, style::kAccent,
         46);
  // The hunt: the behaviour-driven enemies' level, on the stored level.
  button(world, root, "Hunt", {0.5f, 0}, {0, 62}, {280, 60}, "HUNT", *root.addComponent<HuntEntry>(),
         "Start_Hunt", {}, style::kButton, 28);

  gf::GameObject& links = element(world, root, "Links", {1, 0}, {-250, 50}, {480, 56});
  const Entry linkEntries[] = {{"Rate", "RATE", "RateOpen"},
                               {"Like", "LIKE", "Like"},
                               {"More", "MORE", "More"},
                               {"Privacy", "PRIVACY", "Privacy_Policy"}};
  // The links land at -180, -60, 60 and 180. With a width of 110 they leave gaps of 10 and reach
  // 235 to either side, inside the panel's 480.
  float x = -180;
  for (const Entry& e : linkEntries) {
    button(world, links, e.name, {0.5f, 0.5f}, {x, 0}, {110, 46}, e.caption, menu, e.method, {},
           style::kButton, 16);
    x += 120;
  }
  return root;
}

gf::Text& note(gf::World& world, gf::GameObject& body, const std::string& name, float y,
               const std::string& text, int size = 24, Color color = style::kMuted) {
  return label(world, body, name, {0.5f, 0.5f}, {0, y}, {480, 60}, text, size, gf::TextAnchor::MiddleCenter,
               color);
}

// A large picture at the top of a popup's content, on a dark disc, with a
// bold mark (a count) at its lower right when given.
void emblem(gf::World& world, gf::GameObject& body, float y, const std::string& iconName,
            const std::string& mark = "") {
  gf::GameObject& e = element(world, body, "Emblem", {0.5f, 0.5f}, {0, y}, {104, 104});
  // The radius is half the side of 104, which makes the square a disc.
  roundedFill(e, {0, 0, 0, 0.35f}, 52);
  icon(world, e, "Icon", {0.5f, 0.5f}, {0, 0}, {84, 84}, iconName);
  if (!mark.empty())
    label(world, e, "Mark", {1, 0}, {6, 18}, {64, 36}, mark, 28, gf::TextAnchor::MiddleCenter, style::kText)
        .fontStyle = gf::FontStyle::Bold;
}

// Takes the popup's first child as its content panel. The popup must already have a child, and
// anything put in front of the panel would be returned instead.
gf::GameObject& body(gf::GameObject& popup) {
  return *popup.children().front();
}

// The video button calls the ad controller directly, not the menu, so that controller has to be in
// the world before this UI is built. If it is not, an error is logged and the popup is still made,
// without the button.
void coinShop(gf::World& world, gf::GameObject& root, Button_Controllers& menu) {
  gf::GameObject& p = popup(world, root, "CoinShop", {560, 380}, "COIN SHOP", menu, "Close_CoinShop");
  gf::GameObject& b = body(p);
  emblem(world, b, 58, "Coin");
  const gf::game::Economy& e = gf::game::economy();
  note(world, b, "Info", -24, gf::game::fillIn(e.video.coinShopText, "coins", e.video.coins));
  if (auto* ads = world.findObjectOfType<gf::game::AdmobController>(true))
    button(world, b, "WatchVideo", {0.5f, 0}, {0, 70}, {300, 64}, "WATCH VIDEO", *ads, "ShowRewardBasedVideo",
           {}, style::kAccent, 24);
  else
    gf::Log::error("home scene: no AdmobController for the coin shop's video button");
  menu.CoinShop = &p;
}

// The level selection with its play button; the map goes into the returned
// area once the popups it opens exist above it.
gf::GameObject& levelSelection(gf::World& world, gf::GameObject& root, Button_Controllers& menu) {
  gf::GameObject& p =
      popup(world, root, "SelectLevel", {1160, 660}, "SELECT LEVEL", menu, "CloseSelectLevel");
  // Starts collapsed to nothing, so being active is not enough to show it: whatever opens the
  // popup has to bring the scale back.
  p.transform().localScale = {0.001f, 0, 1};
  gf::GameObject& b = body(p);
  gf::GameObject& area = element(world, b, "MapArea", {0.5f, 0.5f}, {0, 10}, {1120, 500});
  button(world, b, "Play", {1, 0}, {-130, 46}, {220, 64}, "PLAY", menu, "Start_Game", {}, style::kAccent, 30);
  menu.SelectLevel = &p;
  // Still empty here. buildHomeUi passes it to buildLevelMap after the upgrade popup has been
  // made.
  return area;
}

// A heart for each life up to the limit, dim for the missing ones, and the
// count beside them.
void lifeHearts(gf::World& world, gf::GameObject& body, float y) {
  // At least one, so that the division below never meets a zero from the economy table.
  const int max = std::max(gf::game::economy().lives.max, 1);
  gf::GameObject& row = element(world, body, "Hearts", {0.5f, 0.5f}, {0, y}, {400, 48});
  auto* hearts = row.addComponent<LifeHearts>();
  // Up to five hearts keep the full step of 52. More are squeezed into 300 units: ten lives give a
  // step of 30 and hearts 24 wide.
  const float step = std::min(52.f, 300.f / static_cast<float>(max));
  // Hearts are centred on -40, not 0, to leave the right end to the count. Five of them land at
  // -144, -92, -40, 12 and 64.
  for (int i = 0; i < max; ++i)
    hearts->hearts.push_back(&icon(world, row, "Heart" + std::to_string(i + 1), {0.5f, 0.5f},
                                   {(static_cast<float>(i) - (max - 1) * 0.5f) * step - 40, 0},
                                   {step - 6, step - 6}, "Life"));
  hearts->count = &label(world, row, "Count", {1, 0.5f}, {-40, 0}, {80, 40}, "", 26);
  hearts->count->fontStyle = gf::FontStyle::Bold;
}

void livesPopup(gf::World& world, gf::GameObject& root, Button_Controllers& menu) {
  gf::GameObject& p = popup(world, root, "Life_popup", {560, 400}, "LIVES", menu, "Close_Life_poppup");
  gf::GameObject& b = body(p);
  note(world, b, "Info", 104, "Every level costs one life.");
  lifeHearts(world, b, 52);
  gf::GameObject& timer = element(world, b, "RestoreLife", {0.5f, 0.5f}, {0, -16}, {400, 56});
  roundedFill(timer, style::kPlate, 12);
  label(world, timer, "Caption", {0, 0.5f}, {110, 0}, {190, 44}, "NEXT LIFE", 22, kLeft, style::kMuted);
  // The countdown writes here while lives are missing.
  gf::Text& countdown = label(world, timer, "Timer", {1, 0.5f}, {-100, 0}, {180, 44}, "FULL", 26);
  countdown.fontStyle = gf::FontStyle::Bold;
  // The restore component and the clock share one id and one label, so a change to either has to
  // be made in both.
  auto* restore = timer.addComponent<gf::game::LifeRestore>();
  restore->TimerText = &countdown;
  restore->buttonID = "RestoreLife";
  auto* clock = timer.addComponent<gf::CountdownTimerButton>();
  clock->buttonID = "RestoreLife";
  clock->countdownSeconds = gf::game::economy().lives.refillSeconds;
  clock->label = &countdown;
  // The same word the label starts with, so the text reads alike before the first countdown and
  // after one has run out.
  clock->readyText = "FULL";
  auto* refill = timer.addComponent<LifeRefill>();
  // When the countdown ends, Refill is called by name on the component added just above. That
  // component has to exist before the call is registered, and it lives on the same object as the
  // clock.
  clock->onReady.push_back(gf::PersistentCall{refill, "Refill", {}, {}});
  menu.tbe = clock;
  const gf::game::Economy::Video& video = gf::game::economy().video;
  // The menu keeps this button as well as the popup, so it can change the one without the other.
  // The number of lives on it comes from the economy table.
  menu.WatchVideoForLife = &button(world, b, "WatchVideo", {0.5f, 0}, {0, 70}, {320, 64},
                                   gf::game::fillIn(video.lifeButton, "lives", video.lives), menu,
                                   "Watch_Video_For_Life", {}, style::kAccent, 24);
  menu.Life_popup = &p;
}

void rating(gf::World& world, gf::GameObject& root, Button_Controllers& menu) {
  gf::GameObject& p = popup(world, root, "RatePopup", {540, 340}, "RATE US", menu, "RateClose");
  gf::GameObject& b = body(p);
  // Five stars 62 apart around the middle, from -124 to 124.
  for (int i = 0; i < 5; ++i)
    icon(world, b, "Star" + std::to_string(i + 1), {0.5f, 0.5f}, {(i - 2) * 62.f, 62}, {56, 56}, "Star");
  note(world, b, "Info", -2, "Enjoying the fight? Give us five stars.");
  // Calls the same method as the LIKE link of the main menu. LATER and the popup's own close
  // button share RateClose.
  button(world, b, "RateNow", {0.5f, 0}, {-110, 64}, {200, 60}, "RATE NOW", menu, "Like", {}, style::kAccent);
  button(world, b, "Later", {0.5f, 0}, {110, 64}, {200, 60}, "LATER", menu, "RateClose");
  menu.RatePopup = &p;
}

void singleLife(gf::World& world, gf::GameObject& root, Button_Controllers& menu) {
  gf::GameObject& p =
      popup(world, root, "NewLifeShop", {560, 380}, "OUT OF LIVES", menu, "NewSingleLifePurchase_Close");
  gf::GameObject& b = body(p);
  emblem(world, b, 58, "Life", "+1");
  const gf::game::Economy::Lives& lives = gf::game::economy().lives;
  // The sentence and the button below are filled from the same price, so they cannot show
  // different amounts.
  note(world, b, "Info", -24, gf::game::fillIn(lives.offerText, "price", lives.price));
  button(world, b, "Buy", {0.5f, 0}, {0, 70}, {300, 64},
         gf::game::fillIn(lives.offerButton, "price", lives.price), menu, "BuyLifeClick", {}, style::kAccent,
         26);
  menu.NewLifeShop = &p;
}

void exitPopup(gf::World& world, gf::GameObject& root, Button_Controllers& menu) {
  gf::GameObject& p = popup(world, root, "Exit", {520, 300}, "QUIT", menu, "Exit_No");
  gf::GameObject& b = body(p);
  icon(world, b, "Emblem", {0.5f, 0.5f}, {0, 40}, {60, 60}, "Tombstone");
  note(world, b, "Info", -18, "Leave the graveyard?", 26, style::kText);
  button(world, b, "Yes", {0.5f, 0}, {-110, 60}, {190, 60}, "YES", menu, "Exit_Yes");
  // NO does exactly what closing the popup does, so both ways of staying run through Exit_No.
  button(world, b, "No", {0.5f, 0}, {110, 60}, {190, 60}, "NO", menu, "Exit_No", {}, style::kAccent);
  menu.Exit = &p;
}

// A rounded shape of flat colour, drawn only.
void shape(gf::World& world, gf::GameObject& parent, const std::string& name, glm::vec2 anchor, glm::vec2 at,
           glm::vec2 size, gf::Color color, float radius) {
  // With a radius of half the side this draws a circle, as for the moon: 150 wide, radius 75.
  gf::GameObject& g = element(world, parent, name, anchor, at, size);
  roundedFill(g, color, radius);
  g.getComponent<gf::Image>()->raycastTarget = false;
}

// What the player looks at while the level loads: a graveyard under the
// moon, a zombie shambling in from the left, tombstones against the sky.
void loadingBackdrop(gf::World& world, gf::GameObject& screen) {
  // The shapes are made from back to front, since later ones draw over earlier ones. Ground and
  // zombie share this colour, so the figure reads as one silhouette.
  const gf::Color night{0.02f, 0.02f, 0.03f, 1};
  shape(world, screen, "MoonGlow", {0.78f, 0.7f}, {0, 0}, {300, 300}, {0.7f, 0.75f, 0.9f, 0.06f}, 150);
  shape(world, screen, "Moon", {0.78f, 0.7f}, {0, 0}, {150, 150}, {0.86f, 0.84f, 0.74f, 1}, 75);
  shape(world, screen, "MoonShade", {0.78f, 0.7f}, {-30, 22}, {34, 30}, {0.74f, 0.72f, 0.64f, 1}, 15);
  shape(world, screen, "FarHill", {0.3f, 0}, {0, 120}, {1400, 300}, {0.06f, 0.07f, 0.09f, 1}, 150);
  shape(world, screen, "NearHill", {0.8f, 0}, {0, 90}, {1500, 260}, {0.04f, 0.05f, 0.06f, 1}, 130);
  // Far wider than the 1280 of the reference resolution, so the ground still reaches both edges on
  // very wide screens.
  shape(world, screen, "Ground", {0.5f, 0}, {0, 60}, {8192, 120}, night, 0);
  struct Stone {
    float x, y, side;
  };
  for (const Stone& st :
       {Stone{0.5f, 250, 70}, Stone{0.6f, 236, 90}, Stone{0.72f, 226, 110}, Stone{0.88f, 214, 130}}) {
    // The name is built from the side length, as in "Tombstone70", so two stones of equal size
    // would share a name.
    gf::Image& stone = icon(world, screen, "Tombstone" + std::to_string(static_cast<int>(st.side)), {st.x, 0},
                            {0, st.y}, {st.side, st.side}, "Tombstone");
    // Darkens the icon to a silhouette but keeps the alpha it came with.
    stone.color = {0.09f, 0.09f, 0.11f, stone.color.a};
  }
  // Arms reaching forward, one leg dragging behind.
  gf::GameObject& zombie = element(world, screen, "Zombie", {0.2f, 0}, {0, 250}, {200, 260});
  shape(world, zombie, "LegBack", {0.5f, 0.5f}, {-28, -78}, {28, 110}, night, 12);
  shape(world, zombie, "LegFront", {0.5f, 0.5f}, {18, -84}, {28, 104}, night, 12);
  shape(world, zombie, "Body", {0.5f, 0.5f}, {-2, 10}, {70, 110}, night, 24);
  shape(world, zombie, "ArmFar", {0.5f, 0.5f}, {52, 46}, {100, 22}, night, 11);
  shape(world, zombie, "ArmNear", {0.5f, 0.5f}, {58, 30}, {106, 24}, night, 12);
  shape(world, zombie, "Head", {0.5f, 0.5f}, {16, 88}, {52, 56}, night, 24);
  // The one part of the zombie not in the night colour. It is made last so that the head does not
  // cover it.
  shape(world, zombie, "Eye", {0.5f, 0.5f}, {30, 92}, {8, 6}, {0.85f, 0.12f, 0.1f, 1}, 3);
}

// The loader sits on the holder and the visible screen is a child of it, so the screen can be
// switched off while the loader's own object stays active.
void loadingScreen(gf::World& world, gf::GameObject& canvas) {
  gf::GameObject& holder = stretched(world, canvas, "Loading");
  auto* loader = holder.addComponent<gf::game::LoadingBarScript>();
  loader->LoadingSceneName = "Play";
  gf::GameObject& screen = stretched(world, holder, "LoadingScreen");
  screen.addComponent<gf::Image>()->color = {0.05f, 0.05f, 0.09f, 1};
  loadingBackdrop(world, screen);
  gf::Text& title = label(world, screen, "Title", {0.5f, 0.5f}, {0, 150}, {900, 120}, "GRAVEFIRE", 88);
  title.fontStyle = gf::FontStyle::Bold;
  gf::Text& hint = label(world, screen, "Hint", {0.5f, 0.5f}, {0, 80}, {900, 40}, "Aim for the head.", 26,
                         gf::TextAnchor::MiddleCenter, style::kText);
  auto* tips = screen.addComponent<LoadingTips>();
  // The hint label is handed over before the tips are read from the asset tables. Its own text is
  // what shows until a tip replaces it.
  tips->text = &hint;
  tips->loadFrom(gf::assetRoot() / "tables" / "loading_tips.json");
  gf::GameObject& bar = element(world, screen, "Slider", {0.5f, 0}, {0, 140}, {720, 18});
  auto* slider = bar.addComponent<gf::Slider>();
  slider->interactable = false;
  // The bar only reports; a clear cover over the screen keeps pointers off it.
  stretched(world, screen, "Cover").addComponent<gf::Image>()->color = {0, 0, 0, 0};
  gf::Text& text = label(world, screen, "LoadingText", {0.5f, 0}, {0, 190}, {400, 40}, "Loading...", 28);
  // The loader gets its label, bar and screen once all of them exist. They are plain pointers, so
  // these objects have to stay for as long as the loader uses them.
  loader->loadingText = &text;
  loader->sliderBar = slider;
  loader->LoadingScreen = &screen;
}

}  // namespace

// Fills `menu` with the widgets it works with and returns the canvas. `menu` has to outlive the
// UI, because the buttons call back into it.
gf::GameObject& buildHomeUi(gf::World& world, gf::game::Button_Controllers& menu) {
  gf::GameObject& canvas = world.createObject("Canvas");
  canvas.addComponent<gf::RectTransform>()->stretchToParent();
  canvas.addComponent<gf::Canvas>();
  auto* scaler = canvas.addComponent<gf::CanvasScaler>();
  // Positions and sizes in the builders above are in units of this 1280 by 720 layout, not in
  // screen pixels.
  scaler->referenceResolution = {1280, 720};
  scaler->matchWidthOrHeight = 0.5f;
  canvas.addComponent<gf::game::SetCanvasScaler>();

  gf::GameObject& menuRoot = mainMenu(world, canvas, menu);
  // Later popups draw over earlier ones: what the level selection opens comes
  // after it, and the coin shop, which the offers open, after those.
  gf::GameObject& popups = stretched(world, canvas, "Popups");
  gf::GameObject& mapArea = levelSelection(world, popups, menu);
  gf::GameObject& purchaseArea = buildUpgradeUi(world, popups, menu);
  // Needs the areas returned by the two builders before it. It also has to run before the calls
  // below, which name their offer buttons by path.
  buildLevelMap(world, mapArea, purchaseArea);
  // The map's grenade and first-aid offers show their purchase in the
  // player upgrade popup, over its items.
  showPurchaseOnClick(world, "Offers/Grenades/Buy");
  showPurchaseOnClick(world, "Offers/FirstAid/Buy");
  // Needs the root of the main menu, which it puts away while the shop is open.
  menu.GunShop = &buildGunShop(world, popups, menuRoot, menu);
  livesPopup(world, popups, menu);
  buildSettingsUi(world, popups, menu);
  rating(world, popups, menu);
  singleLife(world, popups, menu);
  coinShop(world, popups, menu);
  exitPopup(world, popups, menu);
  // A child of the canvas made after the popups, so it covers any popup still open when loading
  // starts.
  loadingScreen(world, canvas);
  return canvas;
}

}  // namespace gf::content::home
