/*
 * Builds a level's result popup with its win, lost, shop and pause panels in code, from a few
 * small helpers for labels, buttons and panels. resultPopup() makes the popup component first,
 * then creates each panel hidden beneath it and stores it in the popup's matching field. Buttons
 * from button() carry their click call from the start; those from plainButton() have none until
 * other code adds it. Object names matter, because the HUD wiring and the bot find these controls
 * by path.
 */
#include "content/common/LevelUi.h"

#include "content/UiElements.h"
#include "game/flow/WinLostPopup.h"
#include "game/tables/GameTables.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

#include <string>
#include <utility>

namespace gf::content::level {
namespace {

using gf::game::WinLostPopup;

// Far larger than the 1280 by 720 reference size, so the shade reaches past the screen's edges
// from behind a centred panel.
constexpr float kBackdropSide = 8192;
const gf::Color kBackdrop{0, 0, 0, 0.45f};

// The pause panel holds the coins and the switches; the "off" mark over
// each switch shows while it is on.
gf::GameObject& pausePanel(gf::World& world, gf::GameObject& host, WinLostPopup& popup, TargetLabel target) {
  gf::GameObject& pause = hiddenPanel(world, host, "Pause", "PAUSED", {520, 400});
  // With OnHud the label sits on the HUD instead and resultPopup() has already set targetText, so
  // it is left alone here.
  if (target == TargetLabel::OnPausePanel)
    popup.targetText = &label(world, pause, "Target", {0.5f, 1}, {0, -88}, {300, 36}, "Target: 0/0", 24);
  // The caption ends and the balance begins either side of the middle.
  label(world, pause, "CoinsCaption", {0.5f, 1}, {-105, -128}, {200, 30}, "Coins:", 22,
        gf::TextAnchor::MiddleRight)
      .color = kCaption;
  // The offsets mirror each other: with boxes 200 wide, the caption ends at -105 + 100 = -5 and
  // the balance begins at 105 - 100 = 5.
  label(world, pause, "Coins", {0.5f, 1}, {105, -128}, {200, 30}, "0", 22, gf::TextAnchor::MiddleLeft)
      .color = {1, 0.82f, 0.2f, 1};
  // Both switches call the same method; the argument, "M" here and "S" below, tells them apart.
  gf::Button& music = button(world, pause, "Music", {0.5f, 0.5f}, {-100, -5}, "MUSIC", popup,
                             "OnClk_Sound_Music_Options", gf::Value{std::string("M")});
  gf::Button& sound = button(world, pause, "Sound", {0.5f, 0.5f}, {100, -5}, "SOUND", popup,
                             "OnClk_Sound_Music_Options", gf::Value{std::string("S")});
  // Resume and Home are made without a click call. bindHudController() in CombatHud.cpp finds them
  // by these names and adds the calls, so the names must match there.
  plainButton(world, pause, "Resume", {0.5f, 0}, {-100, 60}, "RESUME");
  plainButton(world, pause, "Home", {0.5f, 0}, {100, 60}, "HOME", kQuietButton);
  auto mark = [&](gf::Button& b, const char* name) {
    gf::GameObject& m = element(world, b.gameObject(), name, {0, 1}, {20, -20}, {24, 24});
    auto* img = m.addComponent<gf::Image>();
    img->color = {0.2f, 0.9f, 0.3f, 1};
    // The mark lies on top of the switch and must let taps through to it.
    img->raycastTarget = false;
    return &m;
  };
  popup.M_off = mark(music, "M_off");
  popup.S_off = mark(sound, "S_off");
  return pause;
}

// What the win pays, from the table that pays it: each amount beside its
// picture, captioned.
void rewardMarks(gf::World& world, gf::GameObject& win) {
  // The amounts become text while the panel is built, so a later change to the table would not
  // reach these labels.
  const auto& reward = gf::game::economy().resultWin;
  giftRow(world, win, "Coins", "Coin", {-90, 10}, "+" + std::to_string(reward.coins), style::kCoin);
  giftRow(world, win, "Lives", "Life", {90, 10}, "+" + std::to_string(reward.lives), style::kLife);
}

}  // namespace

gf::Text& panelTitle(gf::World& world, gf::GameObject& panel, const std::string& title, float panelWidth) {
  // Leaves 20 units free on either side: a panel 520 wide gets a title 480 wide.
  gf::Text& t = label(world, panel, "Title", {0.5f, 1}, {0, -40}, {panelWidth - 40, 44}, title, 32);
  t.fontStyle = gf::FontStyle::Bold;
  // The accent underline the home menu's headings carry.
  gf::GameObject& stripe = element(world, panel, "TitleStripe", {0.5f, 1}, {0, -66}, {96, 4});
  // The fill supplies the Image that the next line fetches, so the two cannot change places.
  style::roundedFill(stripe, style::kAccent, 2);
  stripe.getComponent<gf::Image>()->raycastTarget = false;
  return t;
}

// Lays out three pieces around `at`, with the icon to the left, the amount to the right and the
// caption below. For "Coins" at (-90, 10) they land at (-130, 18), (-58, 18) and (-90, -26).
// `name` is both the visible caption and the start of the objects' names, so changing the wording
// also changes the paths. The amount's label is returned for callers that update the figure.
gf::Text& giftRow(gf::World& world, gf::GameObject& panel, const std::string& name,
                  const std::string& iconName, glm::vec2 at, const std::string& amount, gf::Color amountColor,
                  const std::string& amountName) {
  style::icon(world, panel, name + "Mark", {0.5f, 0.5f}, at + glm::vec2{-40, 8}, {52, 52}, iconName);
  // Without an amountName the label is called after the row, as in "CoinsAmount"; a caller that
  // must find it under another name passes one.
  gf::Text& value = label(world, panel, amountName.empty() ? name + "Amount" : amountName, {0.5f, 0.5f},
                          at + glm::vec2{32, 8}, {90, 44}, amount, 34, gf::TextAnchor::MiddleLeft);
  value.fontStyle = gf::FontStyle::Bold;
  value.color = amountColor;
  label(world, panel, name + "Caption", {0.5f, 0.5f}, at + glm::vec2{0, -36}, {150, 26}, name, 18).color =
      kCaption;
  return value;
}

// The root that the rest of the interface hangs from. Positions and sizes are given in units of a
// 1280 by 720 screen, and a match of 0.5 weighs width and height equally when the real screen has
// another shape.
gf::GameObject& interfaceRoot(gf::World& world) {
  gf::GameObject& ui = world.createObject("UI");
  ui.addComponent<gf::RectTransform>()->stretchToParent();
  ui.addComponent<gf::Canvas>();
  auto* scaler = ui.addComponent<gf::CanvasScaler>();
  scaler->referenceResolution = {1280, 720};
  scaler->matchWidthOrHeight = 0.5f;
  return ui;
}

// Text starts out white; a caller that wants another colour or style sets it on the returned
// reference.
gf::Text& label(gf::World& world, gf::GameObject& parent, const std::string& name, glm::vec2 anchor,
                glm::vec2 offset, glm::vec2 size, const std::string& text, int fontSize,
                gf::TextAnchor align) {
  auto* t = element(world, parent, name, anchor, offset, size).addComponent<gf::Text>();
  t->text = text;
  t->fontSize = fontSize;
  t->alignment = align;
  t->color = kWhite;
  return *t;
}

// The shade is created before the frame so that it lies beneath it. Both are children of an object
// that has just the panel's size, so what callers add later comes on top of them.
gf::GameObject& panel(gf::World& world, gf::GameObject& parent, const std::string& name, glm::vec2 size) {
  gf::GameObject& g = element(world, parent, name, {0.5f, 0.5f}, {0, 0}, size);
  element(world, g, "Backdrop", {0.5f, 0.5f}, {0, 0}, {kBackdropSide, kBackdropSide})
      .addComponent<gf::Image>()
      ->color = kBackdrop;
  style::roundedFill(element(world, g, "Frame", {0.5f, 0.5f}, {0, 0}, size), kPanel, 18);
  return g;
}

gf::GameObject& hiddenPanel(gf::World& world, gf::GameObject& parent, const std::string& name,
                            const std::string& title, glm::vec2 size) {
  gf::GameObject& p = panel(world, parent, name, size);
  // Switched off before the title and the caller's own content are added, so a panel is never seen
  // half built. It stays hidden until something activates it.
  p.setActive(false);
  panelTitle(world, p, title, size.x);
  return p;
}

gf::Button& plainButton(gf::World& world, gf::GameObject& parent, const std::string& name, glm::vec2 anchor,
                        glm::vec2 offset, const std::string& caption, gf::Color color) {
  gf::GameObject& g = element(world, parent, name, anchor, offset, kButtonSize);
  // The corner radius follows the button's height, so the shape keeps its look if kButtonSize
  // changes.
  style::roundedFill(g, color, kButtonSize.y * 0.22f);
  auto* b = g.addComponent<gf::Button>();
  gf::Text& text = label(world, g, "Label", {0.5f, 0.5f}, {0, 0}, kButtonSize, caption, 24);
  // The caption covers the whole button, so it has to let taps through to the button beneath.
  text.raycastTarget = false;
  text.fontStyle = gf::FontStyle::Bold;
  return *b;
}

// Adds one click call to a plain button. The method is named by a string and must match the
// target's own spelling, which the compiler cannot check. The argument here is a plain value and
// the call's last field stays empty, the reverse of call() in CombatHud.cpp, which passes an
// object.
gf::Button& button(gf::World& world, gf::GameObject& parent, const std::string& name, glm::vec2 anchor,
                   glm::vec2 offset, const std::string& caption, gf::Component& target,
                   const std::string& method, gf::Value argument, gf::Color color) {
  gf::Button& b = plainButton(world, parent, name, anchor, offset, caption, color);
  b.onClickCalls.push_back(gf::PersistentCall{&target, method, std::move(argument), {}});
  return b;
}

gf::game::WinLostPopup& resultPopup(gf::World& world, gf::GameObject& hud, TargetLabel target) {
  gf::GameObject& host = stretched(world, hud, "ResultPopup");
  // The component comes before the panels because their buttons need it as the target of their
  // clicks.
  auto* popup = host.addComponent<WinLostPopup>();
  if (target == TargetLabel::OnHud) {
    gf::Text& count = label(world, hud, "Target", {0.5f, 1}, {0, -30}, {360, 40}, "Target: 0/0", 28);
    count.fontStyle = gf::FontStyle::Bold;
    popup->targetText = &count;
  }

  // The panel and button names here and in the lost panel also appear in the bot's paths for the
  // hunt, in BotScreens.cpp.
  gf::GameObject& win = hiddenPanel(world, host, "Win", "YOU WIN");
  rewardMarks(world, win);
  button(world, win, "Home", {0.5f, 0}, {-100, 60}, "HOME", *popup, "HomeClick", {}, kQuietButton);
  button(world, win, "Next", {0.5f, 0}, {100, 60}, "NEXT", *popup, "NextClick");
  popup->winObj = &win;

  gf::GameObject& lost = hiddenPanel(world, host, "Lost", "YOU DIED");
  popup->LevelText_Failed = &label(world, lost, "LevelText", {0.5f, 0.5f}, {0, 10}, {400, 40}, "Level: ", 28);
  button(world, lost, "Home", {0.5f, 0}, {-100, 60}, "HOME", *popup, "HomeClick", {}, kQuietButton);
  button(world, lost, "TryAgain", {0.5f, 0}, {100, 60}, "RETRY", *popup, "TryAgainClick");
  popup->lostObj = &lost;

  // Prices are filled into the shop titles once, as the panels are built. These are the table's
  // playGrenade and playFirstAid entries, separate from the hudGrenade and hudFirstAid ones that
  // titleShops() shows on the HUD.
  const gf::game::Economy& shop = gf::game::economy();
  gf::GameObject& bomb = hiddenPanel(
      world, host, "BombShop", gf::game::fillIn(shop.playGrenade.title, "price", shop.playGrenade.price));
  label(world, bomb, "Info", {0.5f, 0.5f}, {0, 20}, {460, 40}, "One more grenade for your stock.", 22).color =
      kCaption;
  button(world, bomb, "Buy", {0.5f, 0}, {-100, 60}, "BUY", *popup, "BuyBombClick");
  button(world, bomb, "Close", {0.5f, 0}, {100, 60}, "CLOSE", *popup, "CloseBombPopup", {}, kQuietButton);
  popup->BombPopup = &bomb;

  gf::GameObject& aid = hiddenPanel(
      world, host, "HealthShop", gf::game::fillIn(shop.playFirstAid.title, "price", shop.playFirstAid.price));
  label(world, aid, "Info", {0.5f, 0.5f}, {0, 20}, {460, 40}, "One more kit: full health at a tap.", 22)
      .color = kCaption;
  button(world, aid, "Buy", {0.5f, 0}, {-100, 60}, "BUY", *popup, "BuyHealthClick");
  button(world, aid, "Close", {0.5f, 0}, {100, 60}, "CLOSE", *popup, "CloseHealthPopup", {}, kQuietButton);
  popup->healthPopup = &aid;

  // Over the shops, which open it when the coins fall short.
  gf::GameObject& coins = hiddenPanel(world, host, "CoinShop", "NOT ENOUGH COINS");
  // The only button on this panel, so it sits in the middle instead of at -100 or 100.
  button(world, coins, "Close", {0.5f, 0}, {0, 60}, "CLOSE", *popup, "CloseCoinShop", {}, kQuietButton);
  popup->CoinPopup = &coins;

  // wireCombatHud() reads pausePopup, so the popup has to be built before the HUD is wired.
  popup->pausePopup = &pausePanel(world, host, *popup, target);
  return *popup;
}

}  // namespace gf::content::level
