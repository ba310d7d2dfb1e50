#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"

#include <memory>
#include <string>
#include <vector>

namespace gf::game {

// The player upgrade popup's panel: the chosen item's picture, name, price,
// title and description, the three ability levels, and the buy button, whose
// click buys the item Item_Ability last chose. The price shown is the price
// charged.
class Info_Ability : public Component {
  GF_COMPONENT(Info_Ability, Component)
 public:
  static inline Ref<Info_Ability> instance;

  // One picture per item, index = item identifier - 1; picture 5 shows the
  // selected gun's bullets.
  std::vector<Ref<Image>> Clicked_Item_img;
  Ref<Text> Item_name, Coin_Text, Purchase_Item_Name, Item_Description;
  Ref<Text> Health_Text, EXP_Text, Coin_Text_Level;
  Ref<Button> BuyBtn;
  // The buy button's look for ability upgrades and for purchases.
  std::shared_ptr<Sprite> Upgrade_Sprite, Buy_Sprite;
  // The panel's grenade, first-aid and bullet decorations: its children 0, 1
  // and 5, taken when it is created.
  ObjRef bombObj, healthObj, goliObj;

  void awake() override;
  void update() override;

  void Set_Value_On_UI(int ID, std::string item_name, std::string coin, std::string purchase_item,
                       std::string descri);
  void Upgread_Click();
  void Save_Prefrence(std::string NameOfPref, int value);

  // The buy button's look and whether it can be pressed.
  void setBuyButton(bool interactable);
  void setBuyButtonLook(const std::shared_ptr<Sprite>& look);
  // Shows each decoration exactly when its flag is set.
  void showDecorations(bool bomb, bool health, bool bullets);

  static void reflect(ClassBuilder<Info_Ability>& c);

 private:
  // Writes a label the scene gives; says once which one it does not.
  void setLabel(const Ref<Text>& label, const char* field, const std::string& text);
  void takeDecorations();
  void buyUpgrade(int id, int64_t price);
  void buyConsumable(int id, int64_t price);
};

}  // namespace gf::game
