#pragma once

#include "game/flow/GiftTables.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace gf {
class AnimationClip;
class Image;
class Scrollbar;
class Sprite;
class Text;
}  // namespace gf

namespace gf::game {

struct Offer;

// The level map of the home scene: a hundred levels shown as ten pages of ten
// buttons plus a full map with one object per level, unlocked up to the
// stored "Level". Picking an unlocked level writes it into the run context.
// It also sells grenades, first-aid kits and bullets through a small
// purchase popup, and carries the per-level gift tables that a won level
// pays from, after the home scene itself has been unloaded.
class Level_Menu : public Component {
  GF_COMPONENT(Level_Menu, Component)
 public:
  // The map of the newest home scene; null once that scene is gone (the gift
  // tables stay available through giftTables()).
  static inline Ref<Level_Menu> instance;
  // A request to load the gameplay scene, raised when a life is spent.
  static inline bool isLoad = false;

  // The map's shape; levels.json must have a row for every level on it.
  static constexpr int kPageCount = 10;
  static constexpr int kLevelsPerPage = 10;
  static constexpr int kLevelCount = kPageCount * kLevelsPerPage;

  // ---- set by the scene
  // Its children are named by level number; the current level's one pulses.
  Ref<Transform> BgImgRef;
  ObjRef Next_Btn;
  ObjRef Prev_Btn;
  // Cloned onto every full-map level object as its number.
  Ref<Text> Level_Number_Text;
  std::shared_ptr<Sprite> Level_OFF;
  std::shared_ptr<Sprite> Level_ON;
  // Full map, index i = level i + 1; each is named by its level number.
  std::vector<ObjRef> Levels;
  std::vector<int32_t> Coins_Gift;
  std::vector<int32_t> Lifes;
  Ref<Scrollbar> sb;
  Ref<Text> CurrentLevelText;
  // The ten page buttons; each one's first child holds its caption.
  std::vector<ObjRef> NewLevels;
  std::shared_ptr<AnimationClip> animation;
  std::shared_ptr<Sprite> bombTxt;
  std::shared_ptr<Sprite> healthTxt;
  std::shared_ptr<Sprite> bulletTxt;
  std::shared_ptr<Sprite> bombMain;
  std::shared_ptr<Sprite> healthMain;
  std::shared_ptr<Sprite> bulletMain;
  Ref<Image> itemMainImg;
  Ref<Image> titleImg;
  Ref<Text> MAINtEXT;
  Ref<Text> DscriText;
  // The purchase popup's price; what it reads is what is charged.
  Ref<Text> Coin_Text;
  Ref<Text> CounterText;
  Ref<Text> bombCount;
  Ref<Text> HealthCount;

  // ---- kept by the map
  int Counter = 0;  // page shown
  ObjRef CurrentLevelObj;
  int indexx = 0;  // offer in the purchase popup: 1 grenade, 2 first-aid kit, 3 bullets
  int seleceted_Guns_Number = 0;
  int currentPrice = 0;  // unit price of the offer
  int Counters = 1;      // quantity

  using GiftTables = game::GiftTables;
  // The tables of the live map, or a copy of the last map's tables when it has
  // been destroyed; empty when no map ever existed in this run.
  static const GiftTables& giftTables();

  void awake() override;
  void start() override;
  void update() override;
  void onDestroy() override;

  void SetlevelDataOnStart(bool wantInstantiateNew);
  void checkForButtons();
  void NEXT();
  void PREVIOUS();
  void Scroll_Map_Auto();
  void On_Level_Click(int n);
  // Acts on the page button whose click listener called it; see
  // onPageButtonClicked.
  void On_NEW_Level_Click();
  void mapItempurchaseClick(int index);
  void setValueOnUI(std::shared_ptr<Sprite> mainSprite, std::shared_ptr<Sprite> titleSprite, int price,
                    std::string title, std::string descri);
  void PopupUpgeradeClick();
  void plusButton();
  void minusButton();

  static void reflect(ClassBuilder<Level_Menu>& c);

 private:
  void keepTables() const;
  static GiftTables& lastTables();

  void onPageButtonClicked(const ObjRef& button);
  void buildFullMap(int level);
  void highlight(int level);
  void showPrice(int64_t price);
  void showOffer(const Offer& offer, std::shared_ptr<Sprite> mainSprite, std::shared_ptr<Sprite> titleSprite);
  // Logs an error naming a missing designer field once per map, for the
  // checks that run every frame.
  void reportMissing(const char* field);

  ObjRef clickedPageButton_;
  std::set<std::string> reported_;
};

}  // namespace gf::game
