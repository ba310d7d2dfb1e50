/*
 * Drives the on-screen controls of a level: gun cycling, grenades, first aid, pause and two small
 * shops. SetUp finds the player and sorts its guns into the usable list, which the gun change then
 * walks through by counter. Clicks read and write stocks and coins straight in the preference
 * store, and update copies those values to the labels, so no click has to refresh the display.
 * Shops and pause both stop the game by setting the time scale to zero, and their closing methods
 * set it back to one. Missing scene objects are reported and the action is dropped.
 */
#include "game/hud/Buttons_Controller.h"

#include "game/enemies/HealthManager.h"
#include "game/hud/GrenadeThrowLink.h"
#include "game/hud/PlayerFirstAid.h"
#include "game/menus/Button_Controllers.h"
#include "game/profile/ProfileKeys.h"
#include "game/tables/GameTables.h"
#include "game/weapons/WeaponManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <array>
#include <string>

namespace gf::game {
namespace {

constexpr const char* kWeaponHolderPath = "Player(Clone)/FirstPersonCharacter/WeaponHolder";
constexpr const char* kPlayerName = "Player(Clone)";
// The path must match the scene's object names exactly, spelling included, since blinkHealth looks
// the image up by it.
constexpr const char* kHealthImagePath = "UI/InGameUI/Helth";
// Health counts on a 0 to 100 scale; above this a kit would be wasted.
constexpr float kFullEnough = 99;
constexpr float kWarningSeconds = 3;
constexpr float kBlinkStepSeconds = 0.2f;
// Seven steps of 0.2 seconds make a blink of 1.4 seconds; the list ends dimmed, so blinkHealth
// restores full opacity afterwards.
constexpr std::array<float, 7> kBlinkAlphas{0.5f, 1, 0.5f, 1, 0.5f, 1, 0.5f};

// What the gun change writes into the two-slot switch for the k-th usable
// gun: the kind being left as primary, the kind being entered as secondary.
struct SlotPair {
  Weapon primary;
  Weapon secondary;
};
// Each row's secondary is the next row's primary, and the last row leads back to the first, so the
// rows form a closed cycle.
constexpr std::array<SlotPair, 4> kSlotPairs{{
    {Weapon::AKM, Weapon::Glock},
    {Weapon::Glock, Weapon::M870},
    {Weapon::M870, Weapon::MP5K},
    {Weapon::MP5K, Weapon::AKM},
}};

// A substring match, so an instance named "Glock(Clone)" still counts as a Glock.
bool contains(const std::string& text, const char* part) {
  return text.find(part) != std::string::npos;
}

void setText(const gf::Ref<gf::Text>& label, int value) {
  if (gf::Text* t = label.get()) t->text = std::to_string(value);
}

}  // namespace

void Buttons_Controller::reflect(gf::ClassBuilder<Buttons_Controller>& c) {
  using B = Buttons_Controller;
  c.staticRef("instance", &instance)
      .field("Player", &B::Player)
      .field("Player_Prefab", &B::Player_Prefab)
      .field("Guns", &B::Guns)
      .field("Glock", &B::Glock)
      .field("M870", &B::M870)
      .field("MP5K", &B::MP5K)
      .field("AKM", &B::AKM)
      .field("Gun_counter", &B::Gun_counter)
      .field("Usable_Gun_List", &B::Usable_Gun_List)
      .field("Pause_Gameobject", &B::Pause_Gameobject)
      .field("FAK", &B::FAK)
      .field("F_AID_Txt", &B::F_AID_Txt)
      .field("BOMB", &B::BOMB)
      .field("BombTxt", &B::BombTxt)
      .field("Coin1", &B::Coin1)
      .field("Coin2", &B::Coin2)
      .field("CurrentWeapon", &B::CurrentWeapon)
      .field("Granade_Shop", &B::Granade_Shop)
      .field("F_aid_Shop", &B::F_aid_Shop)
      .field("Warning_G", &B::Warning_G)
      .field("Warning_F", &B::Warning_F)
      .op("SetUp", &B::SetUp)
      .op("____Fire_Click", &B::____Fire_Click)
      .op("____Reload_Click", &B::____Reload_Click)
      .op("____Change_Gun_Click", &B::____Change_Gun_Click)
      .op("____Bomb_Click", &B::____Bomb_Click)
      .op("___________Buy_Grande", &B::___________Buy_Grande)
      .op("___________Buy_First_AID", &B::___________Buy_First_AID)
      .op("____Close_Buy_G", &B::____Close_Buy_G)
      .op("____Close_Buy_F", &B::____Close_Buy_F)
      .op("____First_AID_Kit_Click", &B::____First_AID_Kit_Click)
      .op("__________pause", &B::__________pause)
      .op("pause____HOME", &B::pause____HOME)
      .op("pause____Resume", &B::pause____Resume);
}

void Buttons_Controller::awake() {
  // Set in awake so that other components can reach the controls by the time their start runs; the
  // keyboard input goes through it for pause, bomb and first aid.
  instance = this;
}

void Buttons_Controller::start() {
  SetUp();
}

void Buttons_Controller::SetUp() {
  // Both lookups go by name, so the player must already be in the scene. When the holder is
  // missing, no guns are added and the gun change later reports an empty list.
  Player = world().find(kWeaponHolderPath);
  Player_Prefab = world().find(kPlayerName);
  if (gf::GameObject* holder = Player.get()) {
    gf::Log::info("Player found");
    for (gf::GameObject* child : holder->children()) Guns.push_back(child);
  }
  collectGuns();
  if (!Usable_Gun_List.empty()) CurrentWeapon = Usable_Gun_List.front();
}

// Sorts the holder's children into the named slots and the usable list. The Glock is usable
// without any condition; the other three need a stored 1 under their own key. The list keeps the
// order of the children, which fixes the order of cycling.
void Buttons_Controller::collectGuns() {
  const auto& store = gf::prefs();
  // A copy: the list grows as the entries are read.
  const std::vector<gf::ObjRef> guns = Guns;
  for (const gf::ObjRef& entry : guns) {
    gf::GameObject* gun = entry.get();
    // A gun destroyed since it was listed is passed over.
    if (!gun) continue;
    const std::string& name = gun->name;
    if (contains(name, "Glock")) {
      Glock = gun;
      Usable_Gun_List.push_back(gun);
    }
    if (contains(name, "M870") && store.getInt(keys::kLockGun2) == 1) {
      M870 = gun;
      Usable_Gun_List.push_back(gun);
    }
    if (contains(name, "MP5K") && store.getInt(keys::kLockGun3) == 1) {
      MP5K = gun;
      Usable_Gun_List.push_back(gun);
    }
    if (contains(name, "AKM") && store.getInt(keys::kLockGun4) == 1) {
      AKM = gun;
      Usable_Gun_List.push_back(gun);
    }
  }
}

// Each stock and the coin balance has two labels, and both are written from the same stored value
// every frame, so they cannot disagree.
void Buttons_Controller::update() {
  const auto& store = gf::prefs();
  setText(FAK, store.getInt(keys::kFirstAidKit));
  setText(F_AID_Txt, store.getInt(keys::kFirstAidKit));
  setText(BOMB, store.getInt(keys::kBombPower));
  setText(BombTxt, store.getInt(keys::kBombPower));
  setText(Coin1, store.getInt(keys::kDoller));
  setText(Coin2, store.getInt(keys::kDoller));
}

// Fire and reload belong to the gun panel; these exist for button bindings.
void Buttons_Controller::____Fire_Click() {}
void Buttons_Controller::____Reload_Click() {}

// With no player object this is false, so a missing player does not count as a dead one and each
// click goes on to its own checks.
bool Buttons_Controller::playerDown() const {
  gf::GameObject* player = Player_Prefab.get();
  return player && runOut(healthModelsOn(*player));
}

void Buttons_Controller::____Change_Gun_Click() {
  // Tested before the sound and the counter, so clicks after death leave no trace in the cycle.
  if (playerDown()) return;
  Button_Controllers::Button_Click_Sound();
  Gun_counter += 1;
  if (Usable_Gun_List.empty()) {
    reportOnce("no usable gun (no weapon holder found); the gun change selects nothing");
    return;
  }
  // The counter only grows and the remainder wraps it. With three usable guns, clicks from zero
  // select 1, 2, then 3 % 3 = 0. The empty check above also guards this division.
  selectUsableGun(Gun_counter % static_cast<int>(Usable_Gun_List.size()));
}

void Buttons_Controller::selectUsableGun(int k) {
  WeaponManager* manager = WeaponManager::instance.get();
  if (!manager) reportOnce("no WeaponManager.instance; the gun change only shows the gun");
  // The index must lie within the usable list; the caller's remainder ensures that.
  const gf::ObjRef entry = Usable_Gun_List[k];
  // The table has four rows, so a fifth usable gun would be shown and requested without new slot
  // values.
  if (manager && k < static_cast<int>(kSlotPairs.size())) {
    manager->primaryWeapon = kSlotPairs[k].primary;
    manager->secondaryWeapon = kSlotPairs[k].secondary;
    manager->primaryWeaponGO = entry;
    manager->secondaryWeaponGO = entry;
  }
  // The gun shown before stays shown: the weapon manager acts on the request.
  if (gf::GameObject* gun = entry.get()) gun->setActive(true);
  // Raised last, after the slots hold the new values, so whoever acts on the request finds them
  // filled in.
  if (manager) manager->changeGun = true;
  CurrentWeapon = entry;
}

void Buttons_Controller::openShop(const gf::ObjRef& shop, const char* what) {
  gf::GameObject* panel = shop.get();
  // Checked before time is stopped: without a panel there would be no close button to start the
  // game again.
  if (!panel) {
    reportOnce(std::string("no ") + what + " panel to open");
    return;
  }
  panel->setActive(true);
  world().time().timeScale = 0;
}

void Buttons_Controller::____Bomb_Click() {
  if (playerDown()) return;
  auto& store = gf::prefs();
  // With no grenades left the click turns into an offer to buy one, and nothing is thrown.
  if (store.getInt(keys::kBombPower) <= 0) {
    openShop(Granade_Shop, "Granade_Shop");
    return;
  }
  // A grenade that could not be thrown is not spent.
  if (!throwGrenade(world())) return;
  store.setInt(keys::kBombPower, store.getInt(keys::kBombPower) - 1);
}

// Serves both shops. A shortfall shows the given warning and changes nothing. Otherwise coins are
// exchanged for stock: 100 coins and a price of 40 leave 60. The shop stays open either way, so
// the player can buy again, and time stays stopped until a close button is pressed.
void Buttons_Controller::buy(const Offer& offer, const char* stockKey, const gf::ObjRef& warning) {
  auto& store = gf::prefs();
  if (store.getInt(keys::kDoller) < offer.price) {
    startRoutine(Warning_TexT(warning));
    return;
  }
  store.setInt(keys::kDoller, store.getInt(keys::kDoller) - offer.price);
  store.setInt(stockKey, store.getInt(stockKey) + offer.units);
}

void Buttons_Controller::___________Buy_Grande() {
  buy(economy().hudGrenade, keys::kBombPower, Warning_G);
}

void Buttons_Controller::___________Buy_First_AID() {
  buy(economy().hudFirstAid, keys::kFirstAidKit, Warning_F);
}

void Buttons_Controller::____Close_Buy_G(gf::ObjRef shop) {
  if (gf::GameObject* panel = shop.get()) panel->setActive(false);
  // Runs even when the panel reference is empty, so the close button always gets the game moving
  // again.
  world().time().timeScale = 1;
}

void Buttons_Controller::____Close_Buy_F(gf::ObjRef shop) {
  if (gf::GameObject* panel = shop.get()) panel->setActive(false);
  world().time().timeScale = 1;
}

// The order of the checks decides what a click costs. A dead player gets nothing, a nearly full
// one sees only the blink, an empty stock opens the shop, and only then is a kit spent.
void Buttons_Controller::____First_AID_Kit_Click() {
  gf::GameObject* player = Player_Prefab.get();
  HealthManager* manager = player ? player->getComponent<HealthManager>() : nullptr;
  if (!manager) {
    reportOnce("no HealthManager on Player_Prefab (\"Player(Clone)\"); no first aid");
    return;
  }
  // A kit heals the living: it must not raise a dead player under the
  // failure panel.
  if (runOut(healthModelsOn(*player))) return;
  // Strictly above: health of 99.5 blinks and keeps the kit, while exactly 99 uses one.
  if (manager->health > kFullEnough) {
    gf::Log::info("health is already full");
    startRoutine(blinkHealth());
    return;
  }
  auto& store = gf::prefs();
  if (store.getInt(keys::kFirstAidKit) <= 0) {
    openShop(F_aid_Shop, "F_aid_Shop");
    return;
  }
  store.setInt(keys::kFirstAidKit, store.getInt(keys::kFirstAidKit) - 1);
  // Acts on the health models found on the player, the same set the death check looked at.
  healToFull(healthModelsOn(*player));
}

gf::Routine Buttons_Controller::Warning_TexT(gf::ObjRef _text) {
  gf::GameObject* text = _text.get();
  if (!text) {
    reportOnce("a shop has no warning to show");
    co_return;
  }
  text->setActive(true);
  co_await gf::WaitSeconds{kWarningSeconds};
  // Looked up again after the wait, because the warning may have been destroyed along with its
  // scene in the meantime.
  if (gf::GameObject* still = _text.get()) still->setActive(false);
}

gf::Routine Buttons_Controller::blinkHealth() {
  gf::GameObject* holder = world().find(kHealthImagePath);
  gf::Ref<gf::Image> image = holder ? holder->getComponent<gf::Image>() : nullptr;
  if (!image) {
    reportOnce(std::string("no health image at \"") + kHealthImagePath + "\" to blink");
    co_return;
  }
  for (float alpha : kBlinkAlphas) {
    // Checked on every step, since the image can disappear during the wait before it.
    if (!image) co_return;
    image->color.a = alpha;
    co_await gf::WaitSeconds{kBlinkStepSeconds};
  }
  // Leaves the image fully opaque, whatever the last step set.
  if (image) image->color.a = 1;
}

void Buttons_Controller::__________pause() {
  Button_Controllers::Popup_Open_Close_Sound();
  gf::GameObject* panel = Pause_Gameobject.get();
  if (!panel) {
    // Stopping the game without a panel to resume from would leave it stuck.
    reportOnce("no Pause_Gameobject; the game is not paused");
    return;
  }
  // The back key tells pause from resume by whether this panel is active, so the panel and the
  // time scale have to change together.
  panel->setActive(true);
  world().time().timeScale = 0;
}

void Buttons_Controller::pause____Resume() {
  Button_Controllers::Popup_Open_Close_Sound();
  // The panel is optional here, unlike when pausing: time is restored even if it has gone.
  if (gf::GameObject* panel = Pause_Gameobject.get()) panel->setActive(false);
  world().time().timeScale = 1;
}

void Buttons_Controller::pause____HOME() {
  Button_Controllers::Button_Click_Sound();
  // The menus must never start paused.
  world().time().timeScale = 1;
  world().loadScene("Home");
}

}  // namespace gf::game
