/*
 * Holds the scene paths that tell the bot which labels to read and which buttons to tap.
 * combatScreen() fills in what both kinds of level share, waveLevels() and hunt() add their own
 * health label, end panels and pause button, and botScreens() joins them with the home screen. The
 * strings repeat object names, odd spellings included, so an object renamed in a scene has to be
 * renamed here too.
 */
#include "content/bot/BotScreens.h"

namespace gf::content {
namespace {

constexpr const char* kCamera = "Player(Clone)/FirstPersonCharacter";
// Ends in a slash so that a child's name can be appended directly.
constexpr const char* kHud = "UI/CombatHud/";

game::BotScreen combatScreen() {
  game::BotScreen s;
  s.camera = kCamera;
  s.ammo = std::string(kHud) + "Ammo";
  s.grenades = std::string(kHud) + "Grenade/Count";
  s.firstAidKits = std::string(kHud) + "FirstAid/Count";
  s.pauseButton = std::string(kHud) + "Pause";
  return s;
}

game::BotScreen waveLevels() {
  game::BotScreen s = combatScreen();
  s.healthPercent = "UI/InGameUI/Helth/Helth_Per";
  // The wave zombies fall to the timed bomb's blast, not to hand grenades.
  s.bombs = std::string(kHud) + "Bomb/Count";
  // Each entry gives the panel, its home button, its onward button and whether the panel means a
  // win.
  s.endPanels = {
      {"UI/InGameUI/LevelComplete", "UI/InGameUI/LevelComplete/Home", "UI/InGameUI/LevelComplete/NextLevel",
       true},
      {"UI/InGameUI/LevelFailed", "UI/InGameUI/LevelFailed/Home", "UI/InGameUI/LevelFailed/TryAgain", false},
  };
  s.pauseHomeButton = "UI/InGameUI/Pause/Home";
  return s;
}

game::BotScreen hunt() {
  game::BotScreen s = combatScreen();
  s.healthPercent = "UI/InGameUI/Health/Percent";
  // The same field order as in waveLevels(). The names below ResultPopup are those that
  // resultPopup() in LevelUi.cpp gives its panels and buttons, so the two must change together.
  s.endPanels = {
      {"UI/InGameUI/ResultPopup/Win", "UI/InGameUI/ResultPopup/Win/Home", "UI/InGameUI/ResultPopup/Win/Next",
       true},
      {"UI/InGameUI/ResultPopup/Lost", "UI/InGameUI/ResultPopup/Lost/Home",
       "UI/InGameUI/ResultPopup/Lost/TryAgain", false},
  };
  s.pauseHomeButton = "UI/InGameUI/ResultPopup/Pause/Home";
  s.playOnAfterWin = true;
  s.enemiesWait = true;
  return s;
}

game::BotHomeScreen home() {
  game::BotHomeScreen h;
  // Both prefixes end in a slash, so mapNext becomes
  // "Canvas/Popups/SelectLevel/Body/MapArea/LevelMap/Next_Btn".
  const std::string menu = "Canvas/MainMenu/";
  const std::string map = "Canvas/Popups/SelectLevel/Body/MapArea/LevelMap/";
  h.coins = menu + "TopBar/Coins/Value";
  h.lives = menu + "TopBar/Lives/Value";
  h.levelsButton = menu + "Side/Levels";
  h.huntButton = menu + "Hunt";
  h.mapPopup = "Canvas/Popups/SelectLevel";
  h.mapLevels = map + "NewLevels";
  h.mapNext = map + "Next_Btn";
  h.mapPrevious = map + "Prev_Btn";
  h.mapClose = "Canvas/Popups/SelectLevel/Body/TitleBar/Close";
  h.mapPlay = "Canvas/Popups/SelectLevel/Body/Play";
  h.lifeShop = "Canvas/Popups/NewLifeShop";
  h.lifeShopBuy = "Canvas/Popups/NewLifeShop/Body/Buy";
  h.lifeShopClose = "Canvas/Popups/NewLifeShop/Body/TitleBar/Close";
  h.livesButton = menu + "Side/LivesBtn";
  h.livesPopup = "Canvas/Popups/Life_popup";
  h.livesVideo = "Canvas/Popups/Life_popup/Body/WatchVideo";
  h.livesClose = "Canvas/Popups/Life_popup/Body/TitleBar/Close";
  using Stock = game::BotHomeScreen::Offer::Stock;
  // Each offer ties a stock to its buy button and its count label, both on the level map.
  h.offers = {{Stock::FirstAid, map + "Offers/FirstAid/Buy", map + "Offers/FirstAid/Count"},
              {Stock::Grenades, map + "Offers/Grenades/Buy", map + "Offers/Grenades/Count"}};
  // The map's purchase shows in the upgrade popup's purchase area.
  h.purchasePopup = "Canvas/Popups/PlayerUpgrade";
  h.purchaseClose = "Canvas/Popups/PlayerUpgrade/Body/TitleBar/Close";
  // This path and the next are given without the popup's own path in front, unlike the close
  // button above.
  h.purchasePrice = "ItemPurchase/Coin_Text";
  h.purchaseBuy = "ItemPurchase/Buy";
  h.gunShopButton = menu + "Side/GunShop";
  h.gunShopPanel = "GunShop/Tiles";
  h.gunTilePrefix = "GunShop/Tiles/Tile";
  h.gunTileLock = "Lock";
  h.gunShopCoins = "GunShop/Header/Coins/Value";
  h.gunPrice = "GunShop/Actions/Price/Amount";
  h.gunBuy = "GunShop/Actions/Buy";
  h.gunConfirm = "Conformation_PopUp/Body/Yes";
  h.gunEquip = "GunShop/Actions/Equip";
  h.gunShopClose = "GunShop/Header/Close";
  return h;
}

}  // namespace

game::BotJourney::Screens botScreens() {
  game::BotJourney::Screens s;
  // The keys are the names of the level scenes; the home screen has a type of its own and so stays
  // outside this map.
  s.levels["Play"] = waveLevels();
  s.levels["Hunt"] = hunt();
  s.home = home();
  return s;
}

}  // namespace gf::content
