/*
 * Runs the player's weapon switch as a small state machine driven by update. A request, from a
 * digit button or ChangeGunManually, is checked by GetAnimatorByButtonName, which copies the
 * wanted entry to NextAnimator and sets changeAnimation. While that flag is set,
 * ListenerAnimations asks for the Hide behaviour each frame and waits until the animation is far
 * enough along. swapWeapons then makes the next entry the current one, tells the HUD and the
 * behaviour listener, and clears the flag so that new requests are accepted again.
 */
#include "game/weapons/ChangingGun.h"

#include "game/common/WeaponAmmo.h"
#include "game/enemies/Health.h"
#include "game/player/PlayerBehaviorControl.h"
#include "game/player/PlayerBehaviorListener.h"
#include "game/weapons/ActiveGunLink.h"
#include "game/weapons/CountAmmo.h"
#include "game/weapons/GunControlBehavior.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/input/InputService.h"

#include <algorithm>

namespace gf::game {
namespace {

// The start scan looks for the weapon in hand among this many entries; a
// request only among the first kSelectableEntries.
constexpr size_t kScannedEntries = 10;
// Entries 9 and 10 can thus be in hand at the start, but can't be switched to later.
constexpr size_t kSelectableEntries = 8;
// The weapon in hand is put away by this state; the swap happens once it is
// this far through.
constexpr const char* kHideState = "BaseLayer.Hide";
constexpr float kSwapAt = 0.8f;
// Polled in this order, so of two digits held at once the earlier one wins.
constexpr const char* kDigitButtons[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "0"};

}  // namespace

void ChangingGun::BlockAnimation::reflect(gf::RecordBuilder<BlockAnimation>& b) {
  b.field("animationName", &BlockAnimation::animationName)
      .field("currentAnimator", &BlockAnimation::currentAnimator)
      .field("animatorObject", &BlockAnimation::animatorObject)
      .field("buttonName", &BlockAnimation::buttonName)
      .field("gameObjForAnimator", &BlockAnimation::gameObjForAnimator)
      .field("scriptAnimators", &BlockAnimation::scriptAnimators);
}

void ChangingGun::BlockAnimation::ResetAllValues() {
  *this = BlockAnimation{};
}

void ChangingGun::BlockAnimation::CopyValues(const BlockAnimation& objValues) {
  *this = objValues;
}

void ChangingGun::reflect(gf::ClassBuilder<ChangingGun>& c) {
  c.field("EntAnimList", &ChangingGun::EntAnimList)
      .field("CurrentAnimator", &ChangingGun::CurrentAnimator)
      .field("NextAnimator", &ChangingGun::NextAnimator)
      .field("changeAnimation", &ChangingGun::changeAnimation)
      .field("counterAmmo", &ChangingGun::counterAmmo)
      .field("endlessWeapon", &ChangingGun::endlessWeapon)
      .op("ChangeGunManually", &ChangingGun::ChangeGunManually);
}

// A refused request is dropped silently, since the result is ignored here.
void ChangingGun::ChangeGunManually(std::string GunIndex) {
  GetAnimatorByButtonName(GunIndex);
}

// A mark beyond the scanned entries gives null rather than falling back to the shown weapon; the
// fallback is for lists with no mark at all.
const ChangingGun::BlockAnimation* ChangingGun::startEntry() {
  const auto marked = std::find_if(EntAnimList.begin(), EntAnimList.end(),
                                   [](const BlockAnimation& e) { return e.currentAnimator; });
  if (marked != EntAnimList.end()) {
    if (static_cast<size_t>(marked - EntAnimList.begin()) < kScannedEntries) return &*marked;
    reportOnce("the EntAnimList entry marked currentAnimator lies past the first " +
               std::to_string(kScannedEntries) + "; no weapon is taken in hand");
    return nullptr;
  }
  gf::Log::errorf(
      "ChangingGun on '{}': no EntAnimList entry is marked currentAnimator; taking the first "
      "whose weapon is shown",
      gameObject().path());
  const size_t scanned = std::min(EntAnimList.size(), kScannedEntries);
  for (size_t i = 0; i < scanned; ++i) {
    const gf::GameObject* weapon = EntAnimList[i].gameObjForAnimator.get();
    if (weapon && weapon->activeSelf()) return &EntAnimList[i];
  }
  return nullptr;
}

void ChangingGun::start() {
  playerHealth = getComponent<Health>();
  playerListener_ = getComponent<PlayerBehaviorListener>();
  if (!playerHealth && !playerListener_)
    reportOnce("no Health and no PlayerBehaviorListener on the player; a dead player still switches");
  // Passed on only when set, so an unset endlessWeapon doesn't erase what the label already holds.
  if (CountAmmo* label = counterAmmo.get(); label && endlessWeapon)
    label->gunObjectForInfinity = endlessWeapon;
  const BlockAnimation* entry = startEntry();
  // CurrentAnimator then keeps its empty defaults, which the first switch treats as empty hands.
  if (!entry) return;
  CurrentAnimator.CopyValues(*entry);
  if (gf::GameObject* weapon = CurrentAnimator.gameObjForAnimator.get())
    weapon->setActive(true);
  else
    reportOnce("the weapon in hand ('" + CurrentAnimator.buttonName + "') has no gameObjForAnimator");
  showAmmoOf(CurrentAnimator);
}

bool ChangingGun::playerAlive() {
  // The HUD may ask for a switch before this component has started.
  const Health* health = hasStarted() ? playerHealth.get() : getComponent<Health>();
  const PlayerBehaviorListener* behavior =
      hasStarted() ? playerListener_.get() : getComponent<PlayerBehaviorListener>();
  // Either source alone can declare the player dead. With neither present the player counts as
  // alive.
  if (health && health->health <= 0) return false;
  return !(behavior && !behavior->alive());
}

void ChangingGun::update() {
  // Death also freezes a switch in progress: changeAnimation stays set, but nothing moves it on.
  if (!playerAlive()) return;
  pollDigitButtons();
  ListenerAnimations();
}

void ChangingGun::pollDigitButtons() {
  const gf::InputService* input = world().service<gf::InputService>();
  if (!input) return;
  // There is no break after a hit. Once a request is accepted, changeAnimation makes the rest
  // fail; if it is refused, the next held digit gets its chance. With 2 locked, holding 2 and 3
  // selects 3.
  for (const char* name : kDigitButtons)
    if (input->getButton(name)) GetAnimatorByButtonName(name);
}

void ChangingGun::showAmmoOf(const BlockAnimation& entry) {
  CountAmmo* label = counterAmmo.get();
  if (!label) {
    reportOnce("no counterAmmo (the HUD ammunition label); it keeps showing the old weapon");
    return;
  }
  const gf::GameObject* weapon = entry.gameObjForAnimator.get();
  WeaponAmmo* ammo = weapon ? weapon->getComponent<WeaponAmmo>() : nullptr;
  if (!ammo) reportOnce("the weapon of button '" + entry.buttonName + "' has no WeaponAmmo to show");
  // May be null, which makes CountAmmo leave its last text standing.
  label->Ammo = ammo;
}

// Returns true only when a switch was begun. Asking for the weapon in hand or asking during a
// switch is refused, so a button held over many frames starts just one.
bool ChangingGun::GetAnimatorByButtonName(const std::string& b) {
  // An empty name would match the unfilled entries.
  if (b.empty() || CurrentAnimator.buttonName == b || changeAnimation) return false;
  // Aliveness is tested here as well because ChangeGunManually doesn't pass through update.
  if (lockedButtonNames.count(b) || !playerAlive()) return false;
  const size_t searched = std::min(EntAnimList.size(), kSelectableEntries);
  for (size_t i = 0; i < searched; ++i) {
    if (EntAnimList[i].buttonName != b) continue;
    // A copy, so later edits to the list don't affect the switch under way. With duplicate button
    // names the first entry wins.
    NextAnimator.CopyValues(EntAnimList[i]);
    // The label shows the new weapon's ammunition from the request on.
    showAmmoOf(NextAnimator);
    changeAnimation = true;
    return true;
  }
  return false;
}

// Follows CurrentAnimator, so the answer can change within a switch: before the swap it is the old
// weapon's listener, after it the new one's.
PlayerBehaviorListener* ChangingGun::listener() const {
  if (const PlayerBehaviorControl* control = CurrentAnimator.scriptAnimators.get())
    if (PlayerBehaviorListener* l = control->plrBehavior.get()) return l;
  return hasStarted() ? playerListener_.get() : getComponent<PlayerBehaviorListener>();
}

void ChangingGun::ListenerAnimations() {
  if (!changeAnimation) return;
  if (PlayerBehaviorListener* l = listener())
    l->NextBehavior = PlayerBehavior::Hide;
  else
    reportOnce("no PlayerBehaviorListener for the weapon in hand; it is not put away");
  // Empty hands have nothing to put away.
  if (!CurrentAnimator.gameObjForAnimator) {
    // Without this there would be no Hide animation to wait for, and the first weapon could never
    // be taken out.
    swapWeapons();
    return;
  }
  const gf::Animator* anim = CurrentAnimator.animatorObject.get();
  if (!anim) {
    reportOnce("the weapon in hand ('" + CurrentAnimator.buttonName +
               "') has no animatorObject; the switch never completes");
    return;
  }
  const gf::AnimatorStateInfo playing = anim->currentState(0);
  // The state name is checked too, since the progress of whatever played before Hide could already
  // be past the mark: Idle at 0.95 doesn't swap, Hide at 0.79 waits, Hide at 0.8 swaps.
  if (playing.fullName == kHideState && playing.normalizedTime >= kSwapAt) swapWeapons();
}

void ChangingGun::swapWeapons() {
  // Hidden before CurrentAnimator is overwritten, which would lose the reference to the old
  // weapon. Hiding before showing also keeps the object visible if both entries share it.
  if (gf::GameObject* old = CurrentAnimator.gameObjForAnimator.get()) old->setActive(false);
  CurrentAnimator.ResetAllValues();
  CurrentAnimator.CopyValues(NextAnimator);
  gf::GameObject* weapon = CurrentAnimator.gameObjForAnimator.get();
  if (weapon)
    weapon->setActive(true);
  else
    reportOnce("the weapon of button '" + CurrentAnimator.buttonName + "' has no gameObjForAnimator");
  // Null tells the panel that the new entry has no weapon or no GunControlBehavior.
  tellActiveGun(world(), weapon ? weapon->getComponent<GunControlBehavior>() : nullptr);
  // Looked up after the copy above, so Get and Idle go to the new weapon's listener where it has
  // one.
  if (PlayerBehaviorListener* l = listener()) {
    l->CurrentBehavior = PlayerBehavior::Get;
    l->NextBehavior = PlayerBehavior::Idle;
    // A weapon taken out for the first time has not started yet.
    const PlayerBehaviorControl* control = CurrentAnimator.scriptAnimators.get();
    WeaponAmmo* ammo = control ? control->Ammo.get() : nullptr;
    if (!ammo && weapon) ammo = weapon->getComponent<WeaponAmmo>();
    l->Ammo = ammo;
  }
  // Cleared last, so a request made from within the HUD link is still refused.
  changeAnimation = false;
}

}  // namespace gf::game
