#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"

#include <memory>
#include <string>
#include <vector>

namespace gf::game {

// The six item buttons of the player upgrade popup: three abilities bought
// level by level (Health, EXP, Coin) and three consumables (grenades, first
// aid, bullets for the selected gun). It remembers the item chosen and fills
// the popup through Info_Ability, which performs the purchase. Its start also
// makes sure a new profile has its first-run values.
class Item_Ability : public Component {
  GF_COMPONENT(Item_Ability, Component)
 public:
  // Item identifiers, as the item buttons pass them.
  enum Item { kHealth = 1, kExp = 2, kCoin = 3, kGrenade = 4, kFirstAid = 5, kBullets = 6 };

  static inline Ref<Item_Ability> instance;

  int ClickID = 0;  // the item last chosen; 0 until one is
  // Ability level labels: "(Level-n)".
  Ref<Text> Health_Text, EXP_Text, Coin_Text;
  // The bullet picture of each gun, index = gun number - 1.
  std::vector<std::shared_ptr<Sprite>> Bullets;
  // Shows the selected gun's bullet picture.
  Ref<Image> GunsImg;
  int seleceted_Guns_Number = 0;  // the stored selected gun, copied every frame

  void awake() override;
  void start() override;
  void update() override;

  void On_Item_Click(int ID);
  // The bullets view's gun choice: stores gun number `gun` as the selected
  // gun (the pistol or a gun whose bullets are stored) and shows its offer.
  void Select_Bullet_Gun(int gun);

  // "(Level-n)" for the stored level under `levelKey`.
  static std::string levelText(const char* levelKey);
  // The bullet picture of gun number `gun`, or null (reported once) when
  // the list has none for it.
  std::shared_ptr<Sprite> bulletPicture(int gun);

  static void reflect(ClassBuilder<Item_Ability>& c);

 private:
  // Writes a label the scene gives; says once which one it does not.
  void setLabel(const Ref<Text>& label, const char* field, const std::string& text);
};

}  // namespace gf::game
