#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <string>
#include <vector>

namespace gf {
class Text;
}

namespace gf::game {

class GunStatDisplay;

// The home scene's gun shop: six gun tiles (shop slots 0 to 5), a preview
// of the gun being looked at with its statistics and price, and the buy,
// equip and upgrade buttons. Guns are bought through a confirmation popup;
// exactly one owned gun is equipped. Ownership lives in the stored gun
// flags, which the level reads when it starts.
class Selected_Gun : public gf::Component {
  GF_COMPONENT(Selected_Gun, gf::Component)
 public:
  static constexpr int kSlots = 6;
  static inline gf::Ref<Selected_Gun> instance;

  int CURRENT_SELECTED_GUN = 0;  // slot whose tile is highlighted
  int currentSelectedGun = 0;    // slot previewed; buy, equip and upgrade act on it
  int Selected_Gun_ref = 0;      // slot an action is being applied to

  // Tiles by slot: child 0 the highlight frame, child 1 the lock overlay and
  // (when present) child 2 the mark of the equipped gun, child 3 that of one
  // owned but not equipped.
  std::vector<gf::ObjRef> gunsObjects;
  std::vector<int> GunItems;                            // price of each slot in coins
  gf::ObjRef Gun_1, Gun_2, Gun_3, Gun_4, Gun_5, Gun_6;  // previews of slots 0..5
  gf::Ref<GunStatDisplay> __Pistol, __ShotGun, __SMG, __AKM, __SMG2, __AKM2;
  gf::ObjRef Gun_2_buy, Gun_3_buy, Gun_4_buy, Gun_5_buy, Gun_6_buy;
  gf::ObjRef Conformation_PopUp;
  gf::Ref<gf::Text> GunPrice;
  gf::Ref<gf::Text> upgradePrice;
  gf::ObjRef BuyButton, eqipeButton, UpgradeButton;
  // Optional: the previewed gun's name, the coins and the popup's question.
  gf::Ref<gf::Text> gunName;
  gf::Ref<gf::Text> coinText;
  gf::ObjRef priceBlock;  // shown only for a gun not yet owned
  gf::Ref<gf::Text> conformationText;
  std::vector<std::string> gunNames;

  void awake() override;
  void start() override;
  void update() override;

  int GetCurrentActiveGun();
  void _CheckStatusGun();
  void _HighLightGun(int index);
  void _SelectedGunItem(int index);
  void _Check(int index);
  void Unlock_Guns(int SelectGun);
  void Set_Selected_Gun(int ID);
  void Selected_HighLighted(int CurrentSelected_Gun);
  void checkEqipeOrNot(int index);
  void buyButtonClick(int index);
  // Opens the confirmation popup for the previewed gun (the buy button).
  void OpenConformation();
  void Conformation_YES();
  void Conformation_No();
  void _UnlockGun(int index, bool isBought, bool isActive);
  void EquipButtonClick();
  void UpgradeButtonClick();
  void Check_Gun_Locked_UnLocked();

  // Owned: "IsBought" + slot exists and reads true.
  static bool owned(int slot);
  // Equipped: "IsActive" + slot exists and reads true.
  static bool equipped(int slot);
  // A tenth of the slot's price; 0 outside the price list.
  int upgradePriceOf(int slot) const;

  static void reflect(gf::ClassBuilder<Selected_Gun>& c);

 private:
  int priceOf(int slot) const;
  gf::GameObject* tile(int slot) const;
  void setTileChild(int slot, int child, bool shown);
  gf::GameObject* preview(int slot) const;
  GunStatDisplay* display(int slot) const;
  gf::GameObject* buyButtonOf(int slot) const;
  void showExactly(int slot);
  void drawEquippedMarks();
  void showUpgradePrice(int slot);
};

}  // namespace gf::game
