#pragma once

#include <string>
#include <string_view>

namespace gf {
class TableObject;
}

namespace gf::game {

// One thing for sale: its price in coins, how much of the stock one
// purchase adds, and the texts that present it.
struct Offer {
  int price = 0;
  int units = 0;
  std::string title;
  std::string description;
};

// assets/tables/economy.json: what things cost, what the game pays, the life
// limit and its refill, and the shop texts that quote those numbers. A text
// says "{price}", "{coins}" or "{lives}" where the number goes.
struct Economy {
  struct Lives {
    int max = 0;  // the life limit the menu counts against and the countdown refills to
    float refillSeconds = 0;
    int price = 0;  // coins for one life when none is left
    // A won level's lives gift is paid only while the stored lives are at most this.
    int giftPaidWhileAtMost = 0;
    std::string offerText;
    std::string offerButton;
  } lives;

  // A rewarded video: lives when it was asked for a life, coins otherwise.
  struct Video {
    int coins = 0;
    int lives = 0;
    std::string coinShopText;
    std::string lifeButton;
  } video;
  // The menu's own "video watched" reward.
  int watchCompleteCoins = 0;

  // The result popup's win, in levels of behaviour-driven enemies.
  struct Win {
    int coins = 0;
    int lives = 0;
  } resultWin;

  // The level map's purchase popup.
  Offer mapGrenade, mapFirstAid, mapBullets;
  // The gameplay scene's shop panels (one item per purchase).
  Offer playGrenade, playFirstAid;
  // The in-level HUD controller's own two small shops.
  Offer hudGrenade, hudFirstAid;
};

Economy readEconomy(const TableObject& root);

// `text` with every "{name}" replaced by `value`.
std::string fillIn(std::string text, std::string_view name, int value);

}  // namespace gf::game
