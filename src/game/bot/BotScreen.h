#pragma once

#include <string>
#include <vector>

namespace gf::game {

// Where a level's screen shows what the bot reads, and the buttons it taps:
// paths of scene objects, filled in by the scene's content. A path that is
// missing in a scene is a label the bot cannot read there (it is logged once).
struct BotScreen {
  std::string camera;         // the object carrying the player's camera
  std::string healthPercent;  // a label "83%"
  std::string ammo;           // a label "Ammo: 12 / 99"
  std::string grenades;       // a label with the count
  std::string bombs;          // the bomb's count, where bombs are the throw that works
  std::string firstAidKits;   // a label with the count
  // The level's end panels: shown when scaled up and active, with the
  // button that goes back to the home screen and the one that plays on
  // (the next level after a win, the same one again after a loss).
  struct EndPanel {
    std::string panel;
    std::string homeButton;
    std::string playOnButton;
    bool won = false;
  };
  std::vector<EndPanel> endPanels;
  // Giving up: the pause button, then the pause panel's way home.
  std::string pauseButton, pauseHomeButton;
  // After a win the bot plays on from the end panel instead of going home
  // (where a win only counts once played on).
  bool playOnAfterWin = false;
  // The enemies wait where they came in until they see the player.
  bool enemiesWait = false;
};

// The home screen's controls the bot uses between levels.
struct BotHomeScreen {
  std::string coins;         // a label with the balance
  std::string lives;         // a label "n/max" or "n"
  std::string levelsButton;  // opens the level map
  std::string huntButton;    // spends a life and opens the hunt on the stored level
  std::string mapPopup;      // the level map's popup (shown while open)
  std::string mapLevels;     // the parent of the map's level buttons, named by level number
  std::string mapNext, mapPrevious, mapClose;
  std::string mapPlay;                               // the map's PLAY
  std::string lifeShop, lifeShopBuy, lifeShopClose;  // opened by PLAY with no life left
  // The lives popup: a rewarded video there pays a life.
  std::string livesButton, livesPopup, livesVideo, livesClose;
  // The map's offers: each button opens the purchase popup; its label shows
  // the stock. `stock` names the shop rule of bot.json that applies.
  struct Offer {
    enum class Stock { Grenades, FirstAid, Bullets };
    Stock stock = Stock::Grenades;
    std::string button;
    std::string count;
  };
  std::vector<Offer> offers;
  std::string purchasePopup, purchasePrice, purchaseBuy, purchaseClose;
  // The gun shop: its button on the menu, the panel, a tile per shop slot
  // (tilePrefix + slot) with its lock showing while the gun is not owned,
  // the previewed gun's price, BUY with its confirmation, EQUIP and the close.
  std::string gunShopButton, gunShopPanel, gunTilePrefix, gunTileLock;
  std::string gunShopCoins, gunPrice, gunBuy, gunConfirm, gunEquip, gunShopClose;
};

}  // namespace gf::game
