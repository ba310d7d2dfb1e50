/*
 * Runs the level map and its small item shop. One set of page buttons serves all pages: Counter
 * picks the page, and SetlevelDataOnStart() renames each button to its level number, which
 * On_NEW_Level_Click() reads back, checks against the stored level and passes to DDOL. In the
 * shop, mapItempurchaseClick() sets the offer, plusButton() and minusButton() rewrite the total in
 * Coin_Text, and PopupUpgeradeClick() charges that text. The gift tables are also copied to static
 * storage, so they can be read after the map is gone.
 */
#include "game/menus/Level_Menu.h"

#include "game/flow/DDOL.h"
#include "game/menus/Button_Controllers.h"
#include "game/profile/ProfileKeys.h"
#include "game/tables/GameTables.h"
#include "platform/anim/Animation.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <optional>
#include <string_view>

namespace gf::game {
namespace {

constexpr const char* kPulseName = "PlayBtn_Zoom_in_out";

int storedLevel() {
  return prefs().getInt(keys::kLevel);
}

// Accepts nothing but a complete number: "12" gives 12, while "12a", empty text and a value beyond
// 64 bits give nullopt.
std::optional<int64_t> parseInteger(std::string_view text) {
  int64_t value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc{} || ptr != end) return std::nullopt;
  return value;
}

// Takes the object and not the button itself, so both an unset reference and an object without a
// Button end in the log line.
void setInteractable(const ObjRef& object, bool on, const char* field) {
  GameObject* g = object.get();
  Button* b = g ? g->getComponent<Button>() : nullptr;
  if (!b) {
    Log::errorf("Level_Menu: {} has no button; its state is left as it was", field);
    return;
  }
  b->interactable = on;
}

void setText(const Ref<Text>& label, const std::string& text, const char* field) {
  if (Text* t = label.get())
    t->text = text;
  else
    Log::errorf("Level_Menu: {} is not set; \"{}\" is not shown", field, text);
}

// The popups the map opens belong to the menu of the same scene.
void callMenu(void (Button_Controllers::*operation)(), const char* name) {
  // Taking the operation as a member pointer lets the popup calls share this one test for a
  // missing menu.
  if (Button_Controllers* menu = Button_Controllers::instance.get())
    (menu->*operation)();
  else
    Log::errorf("Level_Menu: no Button_Controllers in the scene; {} skipped", name);
}

// This is how a choice leaves the map: the run context holds the level, and without one the choice
// is logged and dropped.
void selectLevel(int level) {
  if (DDOL* run = DDOL::Inst.get())
    run->Selected_Level = level;
  else
    Log::errorf("Level_Menu: no run context (DDOL) to take level {}", level);
}

}  // namespace

// A function-local static is built on first use and lasts until the program ends, so it outlives
// the map objects.
Level_Menu::GiftTables& Level_Menu::lastTables() {
  static GiftTables tables;
  return tables;
}

// A live map refreshes the copy first, so changes made to its tables since awake() are seen. With
// no live map, the last copy kept is returned.
const Level_Menu::GiftTables& Level_Menu::giftTables() {
  if (Level_Menu* live = instance.get()) live->keepTables();
  return lastTables();
}

void Level_Menu::keepTables() const {
  auto& t = lastTables();
  t.Coins_Gift = Coins_Gift;
  t.Lifes = Lifes;
}

// insert() reports true just for a name not seen before, so a field missing in every frame's
// update() is logged once per map.
void Level_Menu::reportMissing(const char* field) {
  if (reported_.insert(field).second) Log::errorf("Level_Menu: {} is not set; it is not updated", field);
}

void Level_Menu::awake() {
  instance = this;
  keepTables();
  const int level = storedLevel();
  // Opens the map on the page that holds the stored level. Subtracting 1 keeps the last level of a
  // page on that page: with ten levels to a page, level 10 gives 9 / 10 = 0 and level 11 gives 10
  // / 10 = 1. A level outside the range leaves Counter as it was.
  if (level >= 1 && level <= kLevelCount) Counter = (level - 1) / kLevelsPerPage;
}

// Passes true to SetlevelDataOnStart() so that the page buttons get their click listeners; the
// page changes pass false.
void Level_Menu::start() {
  // checkForButtons() has no case for page 0, so the back button is disabled here when the map
  // opens there.
  if (Counter == 0) setInteractable(Prev_Btn, false, "Prev_Btn");
  buildFullMap(storedLevel());
  SetlevelDataOnStart(true);
}

// Gives each full-map entry a copy of the number label and then locks the entries above the stored
// level. Unset entries are skipped in both loops, and a missing label stops the numbering but not
// the locking.
void Level_Menu::buildFullMap(int level) {
  Text* numberLabel = Level_Number_Text.get();
  if (!numberLabel) Log::error("Level_Menu: Level_Number_Text is not set; the full map shows no numbers");
  for (size_t i = 0; i < Levels.size(); ++i) {
    GameObject* entry = Levels[i].get();
    if (!entry) {
      Log::errorf("Level_Menu: Levels[{}] is not set", i);
      continue;
    }
    if (!numberLabel) continue;
    GameObject* copy = world().instantiate(numberLabel->gameObject());
    if (!copy) continue;
    copy->setParent(entry, false);
    // The text shown is the entry's object name, so the scene has to name the entries as they
    // should read.
    if (Text* t = copy->getComponent<Text>()) t->text = entry->name;
  }
  // With a stored level of 3, entries 0 to 2 stay as they are and locking starts at index 3.
  // Without max(), a negative level would become a huge index and nothing would be locked.
  for (size_t j = static_cast<size_t>(std::max(level, 0)); j < Levels.size(); ++j) {
    GameObject* entry = Levels[j].get();
    if (!entry) continue;
    if (auto* b = entry->getComponent<Button>()) b->interactable = false;
    if (auto* img = entry->getComponent<Image>()) img->sprite = Level_OFF;
  }
}

// Writes the captions, names and pictures of the current page's buttons. The flag creates no
// objects, it just attaches the click listeners, so a second call with true would add another
// listener to each button.
void Level_Menu::SetlevelDataOnStart(bool wantInstantiateNew) {
  const int level = storedLevel();
  Log::infof("Current Level :::  {}", level);
  for (size_t i = 0; i < NewLevels.size(); ++i) {
    GameObject* page = NewLevels[i].get();
    if (!page) {
      Log::errorf("Level_Menu: NewLevels[{}] is not set", i);
      continue;
    }
    // With ten levels to a page, Counter 2 and i 4 give 2 * 10 + 4 + 1 = level 25.
    const int n = Counter * kLevelsPerPage + static_cast<int>(i) + 1;
    Text* caption = page->children().empty() ? nullptr : page->children()[0]->getComponent<Text>();
    if (caption)
      caption->text = "LEVEL " + std::to_string(n);
    else
      Log::errorf("Level_Menu: page button {} has no caption label as its first child", i);
    // The name is data, not decoration: the click handler parses it to learn the level. Renaming
    // on each page change is what lets one listener serve every page.
    page->name = std::to_string(n);
    auto* button = page->getComponent<Button>();
    if (wantInstantiateNew) {
      if (button)
        button->addListener([map = Ref<Level_Menu>(this), self = ObjRef(page)] {
          if (Level_Menu* m = map.get()) m->onPageButtonClicked(self);
        });
      else
        Log::errorf("Level_Menu: page button {} has no button to click", i);
    }
    const int b = static_cast<int>(parseInteger(page->name).value_or(n));
    auto* image = page->getComponent<Image>();
    // The stored level itself is open: at a stored level of 12, button 12 gets Level_ON and button
    // 13 gets Level_OFF.
    if (level < b) {
      if (image) image->sprite = Level_OFF;
      Log::infof("CHECKING FOR PASS>>>    {}", b);
    } else {
      if (image) image->sprite = Level_ON;
      Log::infof("CHECKING FOR ******FAIL*****>>>     {}", b);
    }
  }
  checkForButtons();
  highlight(level);
}

// Looks the level up by object name, so a stored level of 12 needs a child of BgImgRef called
// "12". When there is none, CurrentLevelObj keeps its earlier value and no animation is started.
void Level_Menu::highlight(int level) {
  Transform* background = BgImgRef.get();
  if (!background) {
    Log::error("Level_Menu: BgImgRef is not set; no level is highlighted");
    return;
  }
  GameObject* target = background->gameObject().child(std::to_string(level));
  if (!target) {
    Log::errorf("Level_Menu: BgImgRef has no child named \"{}\"; no level is highlighted", level);
    return;
  }
  // Set before the animation test, so the current level is known even when there is no clip to
  // play.
  CurrentLevelObj = target;
  if (!animation) {
    Log::error("Level_Menu: animation is not set; the current level does not pulse");
    return;
  }
  // Every page change highlights again; one player per object is enough.
  auto* player = target->getComponent<Animation>();
  if (!player) player = target->addComponent<Animation>();
  player->clip = animation;
  player->addClip(animation, kPulseName);
  player->play();
}

// Acts on two pages and leaves both buttons as they are on the others. Page 9 matters when the map
// opens there directly, with no NEXT() to disable the forward button.
void Level_Menu::checkForButtons() {
  if (Counter == 1) setInteractable(Prev_Btn, true, "Prev_Btn");
  if (Counter == 9) setInteractable(Next_Btn, false, "Next_Btn");
}

// Counter is not limited here; paging ends because the forward button is disabled at 9. Any other
// caller has to stay within the last page itself.
void Level_Menu::NEXT() {
  Log::info("NEXT CLICK .........");
  Button_Controllers::Button_Click_Sound();
  Counter += 1;
  // The listeners are already attached, so the page is redrawn with false.
  SetlevelDataOnStart(false);
  if (Counter == 1) setInteractable(Prev_Btn, true, "Prev_Btn");
  if (Counter == 9) setInteractable(Next_Btn, false, "Next_Btn");
}

// The lower end is kept by the disabled back button, not by a test on Counter.
void Level_Menu::PREVIOUS() {
  Button_Controllers::Button_Click_Sound();
  Counter -= 1;
  SetlevelDataOnStart(false);
  if (Counter == 0) setInteractable(Prev_Btn, false, "Prev_Btn");
  // Stepping back from 9 to 8 is the one move that leaves the last page, so the forward button is
  // enabled again here.
  if (Counter == 8) setInteractable(Next_Btn, true, "Next_Btn");
}

void Level_Menu::Scroll_Map_Auto() {
  const int level = storedLevel();
  Log::infof("<color=red> Scroll_Map_Auto </color> {}", level);
  const int steps = std::clamp((level - 1) / kLevelsPerPage, 0, kPageCount - 1);
  // Turning pages through NEXT() redraws the buttons, plays the click sound and updates the arrow
  // buttons at each step.
  for (int i = 0; i < steps; ++i) NEXT();
  if (steps > 0)
    Log::infof("<color=red>LEVEL:==>>{}      &&  Level is > {} </color> ", level, steps * kLevelsPerPage);
}

// Passes n on without comparing it with the stored level, unlike On_NEW_Level_Click(), so the
// caller has to give a level the player may play.
void Level_Menu::On_Level_Click(int n) {
  Button_Controllers::Button_Click_Sound();
  callMenu(&Button_Controllers::OpenPlayerUpgrade, "OpenPlayerUpgrade");
  selectLevel(n);
  Log::infof(" Selected_Level  =================>> {}", n);
}

// On_NEW_Level_Click() takes no argument, so the clicked button reaches it through a member.
// Clearing the member afterwards keeps a later direct call from acting on an old click.
void Level_Menu::onPageButtonClicked(const ObjRef& button) {
  clickedPageButton_ = button;
  On_NEW_Level_Click();
  clickedPageButton_.reset();
}

void Level_Menu::On_NEW_Level_Click() {
  Button_Controllers::Button_Click_Sound();
  GameObject* page = clickedPageButton_.get();
  if (!page) {
    Log::error("Level_Menu: On_NEW_Level_Click without a clicked page button; nothing selected");
    return;
  }
  const auto a = parseInteger(page->name);
  if (!a) {
    Log::errorf("Level_Menu: page button \"{}\" is not named by a level number; nothing selected",
                page->name);
    return;
  }
  // A level equal to the stored one is playable: with 12 stored, 12 passes and 13 is turned away.
  if (storedLevel() < *a) {
    Log::info("You can't play this level.......");
    return;
  }
  selectLevel(static_cast<int>(*a));
  setText(CurrentLevelText, "LEVEL: " + std::to_string(*a), "CurrentLevelText");
  Log::infof(" Selected_Level  =================>> {}", page->name);
}

void Level_Menu::update() {
  // Repeated every frame, so a scrollbar that something else switches on goes off again at the
  // next update.
  if (Scrollbar* bar = sb.get())
    bar->gameObject().setActive(false);
  else
    reportMissing("sb");
  seleceted_Guns_Number = prefs().getInt(keys::kSelectedGun);
  // The stock counts are reread from the store every frame, so a purchase shows up without any
  // call from the shop code.
  if (Text* t = bombCount.get())
    t->text = std::to_string(prefs().getInt(keys::kBombPower));
  else
    reportMissing("bombCount");
  if (Text* t = HealthCount.get())
    t->text = std::to_string(prefs().getInt(keys::kFirstAidKit));
  else
    reportMissing("HealthCount");
  if (Text* t = CurrentLevelText.get())
    t->text = "LEVEL: " + std::to_string(storedLevel());
  else
    reportMissing("CurrentLevelText");
}

// Starts an offer at a quantity of 1 and remembers its index for PopupUpgeradeClick(). An index
// without a case opens nothing but is still remembered, and a later buy click then just closes the
// popup.
void Level_Menu::mapItempurchaseClick(int index) {
  Counters = 1;
  setText(CounterText, "1", "CounterText");
  indexx = index;
  const Economy& prices = economy();
  switch (index) {
    case 1:
      showOffer(prices.mapGrenade, bombMain, bombTxt);
      callMenu(&Button_Controllers::OpenPlayerUpgrade, "OpenPlayerUpgrade");
      break;
    case 2:
      showOffer(prices.mapFirstAid, healthMain, healthTxt);
      callMenu(&Button_Controllers::OpenPlayerUpgrade, "OpenPlayerUpgrade");
      break;
    case 3:
      // The unit price follows the price shown: kept from an earlier offer it
      // would make more bullets cost the old offer's price, or nothing.
      showOffer(prices.mapBullets, bulletMain, bulletTxt);
      callMenu(&Button_Controllers::Gun_Shop, "Gun_Shop");
      break;
    default:
      break;
  }
}

// Sets the unit price along with the texts. setValueOnUI() called by itself changes what is shown
// but not currentPrice, so the plus and minus buttons would still count with the earlier price.
void Level_Menu::showOffer(const Offer& offer, std::shared_ptr<Sprite> mainSprite,
                           std::shared_ptr<Sprite> titleSprite) {
  currentPrice = offer.price;
  setValueOnUI(std::move(mainSprite), std::move(titleSprite), offer.price, offer.title, offer.description);
}

void Level_Menu::setValueOnUI(std::shared_ptr<Sprite> mainSprite, std::shared_ptr<Sprite> titleSprite,
                              int price, std::string title, std::string descri) {
  if (Image* img = itemMainImg.get())
    img->sprite = std::move(mainSprite);
  else
    Log::error("Level_Menu: itemMainImg is not set; the offer's picture is not shown");
  if (Image* img = titleImg.get())
    img->sprite = std::move(titleSprite);
  else
    Log::error("Level_Menu: titleImg is not set; the offer's title picture is not shown");
  setText(MAINtEXT, title, "MAINtEXT");
  setText(Coin_Text, std::to_string(price), "Coin_Text");
  setText(DscriText, descri, "DscriText");
}

// The total written here is the text that PopupUpgeradeClick() parses and charges, so a change of
// Counters has to be followed by this call to keep price and quantity in step.
void Level_Menu::showPrice(int64_t price) {
  setText(Coin_Text, std::to_string(price), "Coin_Text");
  setText(CounterText, std::to_string(Counters), "CounterText");
}

void Level_Menu::plusButton() {
  if (Counters < std::numeric_limits<int>::max()) Counters += 1;
  // Widened before multiplying, because the product of two ints can pass 32 bits but fits 64. At a
  // unit price of 300, going from 2 to 3 shows 900.
  showPrice(int64_t{currentPrice} * Counters);
}

void Level_Menu::minusButton() {
  // The quantity stops at 1, so a total of zero cannot come from pressing minus; at 1 the labels
  // are just written again.
  if (Counters > 1) Counters -= 1;
  showPrice(int64_t{Counters} * currentPrice);
}

// Picks the stock key and pack size from the remembered index, then charges the total shown in
// Coin_Text. Coins and stock are both checked before either is written, so a refused purchase
// changes neither.
void Level_Menu::PopupUpgeradeClick() {
  Log::infof("indexxx :: {}", indexx);
  const char* key = nullptr;
  // Units gained for each 1 of quantity: a pack of 5 at quantity 3 adds 15. Its 64-bit type also
  // makes the multiplication below 64-bit.
  int64_t unit = 1;
  switch (indexx) {
    case 1:
      key = keys::kBombPower;
      unit = economy().mapGrenade.units;
      break;
    case 2:
      key = keys::kFirstAidKit;
      unit = economy().mapFirstAid.units;
      break;
    case 3:
      key = keys::kGun2Bullets;
      unit = economy().mapBullets.units;
      break;
    default:
      callMenu(&Button_Controllers::ClosePlayerUpgrade, "ClosePlayerUpgrade");
      return;
  }
  const Text* priceLabel = Coin_Text.get();
  const auto price = priceLabel ? parseInteger(priceLabel->text) : std::nullopt;
  // Catches an unset label, text that is not a number and a negative total, which would otherwise
  // add coins.
  if (!price || *price < 0) {
    Log::errorf("Level_Menu: the purchase popup shows no price (Coin_Text {}); nothing bought",
                priceLabel ? "\"" + priceLabel->text + "\"" : std::string("not set"));
    callMenu(&Button_Controllers::ClosePlayerUpgrade, "ClosePlayerUpgrade");
    return;
  }
  const int32_t coins = prefs().getInt(keys::kDoller);
  // The comparison is done in 64 bits, so a total beyond the 32-bit range counts as too expensive
  // and does not wrap round.
  if (coins < *price) {
    Log::info("Not enough coin...");
    callMenu(&Button_Controllers::Coin_Shop, "Coin_Shop");
  } else {
    // If 2147483640 are stored and 10 are bought, the sum is 2147483650, above the 32-bit limit,
    // so the purchase is refused.
    const int64_t stock = int64_t{prefs().getInt(key)} + unit * Counters;
    if (stock > std::numeric_limits<int32_t>::max()) {
      Log::errorf("Level_Menu: {} of {} would not fit the stored stock; nothing bought", Counters, key);
    } else {
      Button_Controllers::Popup_Open_Close_Sound();
      prefs().setInt(key, static_cast<int32_t>(stock));
      // The total is at least 0 and at most coins here, so the narrowing cast loses nothing.
      prefs().setInt(keys::kDoller, static_cast<int32_t>(coins - *price));
    }
  }
  callMenu(&Button_Controllers::ClosePlayerUpgrade, "ClosePlayerUpgrade");
}

// Saves the tables a last time so that giftTables() can still answer with their final values.
void Level_Menu::onDestroy() {
  // A newer map may already have registered itself; only the current one
  // leaves its tables behind.
  if (instance.get() == this) keepTables();
}

void Level_Menu::reflect(ClassBuilder<Level_Menu>& c) {
  c.staticRef("instance", &instance)
      .field("BgImgRef", &Level_Menu::BgImgRef)
      .field("Next_Btn", &Level_Menu::Next_Btn)
      .field("Prev_Btn", &Level_Menu::Prev_Btn)
      .field("Level_Number_Text", &Level_Menu::Level_Number_Text)
      .field("Level_OFF", &Level_Menu::Level_OFF)
      .field("Level_ON", &Level_Menu::Level_ON)
      .field("Levels", &Level_Menu::Levels)
      .field("Coins_Gift", &Level_Menu::Coins_Gift)
      .field("Lifes", &Level_Menu::Lifes)
      .field("sb", &Level_Menu::sb)
      .field("CurrentLevelText", &Level_Menu::CurrentLevelText)
      .field("NewLevels", &Level_Menu::NewLevels)
      .field("animation", &Level_Menu::animation)
      .field("bombTxt", &Level_Menu::bombTxt)
      .field("healthTxt", &Level_Menu::healthTxt)
      .field("bulletTxt", &Level_Menu::bulletTxt)
      .field("bombMain", &Level_Menu::bombMain)
      .field("healthMain", &Level_Menu::healthMain)
      .field("bulletMain", &Level_Menu::bulletMain)
      .field("itemMainImg", &Level_Menu::itemMainImg)
      .field("titleImg", &Level_Menu::titleImg)
      .field("MAINtEXT", &Level_Menu::MAINtEXT)
      .field("DscriText", &Level_Menu::DscriText)
      .field("Coin_Text", &Level_Menu::Coin_Text)
      .field("CounterText", &Level_Menu::CounterText)
      .field("bombCount", &Level_Menu::bombCount)
      .field("HealthCount", &Level_Menu::HealthCount)
      .field("Counter", &Level_Menu::Counter)
      .field("CurrentLevelObj", &Level_Menu::CurrentLevelObj)
      .field("indexx", &Level_Menu::indexx)
      .field("seleceted_Guns_Number", &Level_Menu::seleceted_Guns_Number)
      .field("currentPrice", &Level_Menu::currentPrice)
      .field("Counters", &Level_Menu::Counters)
      .property(
          "isLoad", [](Level_Menu&) { return Value(isLoad); },
          [](Level_Menu&, const Value& v) {
            // A value that does not convert to a bool leaves isLoad unchanged, and the setter
            // returns false to say so. The Level_Menu argument goes unused because isLoad is
            // static and shared by all maps.
            auto b = asBool(v);
            if (b) isLoad = *b;
            return b.has_value();
          })
      .op("SetlevelDataOnStart", &Level_Menu::SetlevelDataOnStart)
      .op("checkForButtons", &Level_Menu::checkForButtons)
      .op("NEXT", &Level_Menu::NEXT)
      .op("PREVIOUS", &Level_Menu::PREVIOUS)
      .op("Scroll_Map_Auto", &Level_Menu::Scroll_Map_Auto)
      .op("On_Level_Click", &Level_Menu::On_Level_Click)
      .op("On_NEW_Level_Click", &Level_Menu::On_NEW_Level_Click)
      .op("mapItempurchaseClick", &Level_Menu::mapItempurchaseClick)
      .op("setValueOnUI", &Level_Menu::setValueOnUI)
      .op("PopupUpgeradeClick", &Level_Menu::PopupUpgeradeClick)
      .op("plusButton", &Level_Menu::plusButton)
      .op("minusButton", &Level_Menu::minusButton);
}

}  // namespace gf::game
