/*
 * Turns the economy table's JSON objects into an Economy and fills numbers into the shop texts.
 * The reader checks the format first, then takes each section in turn, giving every number its
 * allowed range at the point where it is read. fillIn works separately, on a text and a value
 * handed to it.
 */
#include "game/tables/Economy.h"

#include "platform/core/Tables.h"

namespace gf::game {
namespace {

// Leaves room in a 32-bit int: two amounts at this limit add up to 2,000,000,000, still below
// 2,147,483,647.
constexpr int kMostCoins = 1'000'000'000;
constexpr int kMostLives = 1'000;
// Seven days in seconds, 604,800.
constexpr float kLongestRefill = 7 * 24 * 3600;

// With `described` false the description is not read and stays empty; only the level map's offers
// ask for one.
Offer readOffer(const TableObject& row, bool described) {
  Offer o;
  o.price = row.integer("price", 0, kMostCoins);
  // The lower limit is 1, not 0, so that a purchase adds something to the stock. A price may be 0.
  o.units = row.integer("units", 1, kMostCoins);
  o.title = row.text("title");
  if (described) o.description = row.text("description");
  return o;
}

}  // namespace

Economy readEconomy(const TableObject& root) {
  root.expectFormat(1);
  Economy e;
  const TableObject lives = root.object("lives");
  e.lives.max = lives.integer("max", 1, kMostLives);
  e.lives.refillSeconds = lives.number("refillSeconds", 0, kLongestRefill);
  e.lives.price = lives.integer("price", 0, kMostCoins);
  e.lives.giftPaidWhileAtMost = lives.integer("giftPaidWhileAtMost", 0, kMostLives);
  e.lives.offerText = lives.text("offerText");
  e.lives.offerButton = lives.text("offerButton");

  const TableObject video = root.object("video");
  e.video.coins = video.integer("coins", 0, kMostCoins);
  e.video.lives = video.integer("lives", 0, kMostLives);
  e.video.coinShopText = video.text("coinShopText");
  e.video.lifeButton = video.text("lifeButton");
  e.watchCompleteCoins = root.integer("watchCompleteCoins", 0, kMostCoins);

  const TableObject win = root.object("resultWin");
  e.resultWin.coins = win.integer("coins", 0, kMostCoins);
  e.resultWin.lives = win.integer("lives", 0, kMostLives);

  const TableObject map = root.object("mapOffers");
  e.mapGrenade = readOffer(map.object("grenade"), true);
  e.mapFirstAid = readOffer(map.object("firstAid"), true);
  e.mapBullets = readOffer(map.object("bullets"), true);

  const TableObject play = root.object("playShop");
  e.playGrenade = readOffer(play.object("grenade"), false);
  e.playFirstAid = readOffer(play.object("firstAid"), false);

  const TableObject hud = root.object("hudShop");
  e.hudGrenade = readOffer(hud.object("grenade"), false);
  e.hudFirstAid = readOffer(hud.object("firstAid"), false);
  return e;
}

std::string fillIn(std::string text, std::string_view name, int value) {
  const std::string mark = "{" + std::string(name) + "}";
  const std::string number = std::to_string(value);
  // The search resumes after the inserted number. With "{price} coins" and 250, the text becomes
  // "250 coins" and the next search starts at position 3. A text without the mark comes back
  // unchanged.
  for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + number.size()))
    text.replace(at, mark.size(), number);
  return text;
}

}  // namespace gf::game
