/*
 * Polls the preference store on every update and does nothing until it reports failing writes.
 * From then on it shows the notice once and, on each update, searches the world for buttons wired
 * to an operation in a fixed list and makes them non-interactable. Nothing here turns a button
 * back on or hides the notice again.
 */
#include "game/profile/SaveFailureGuard.h"

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/PersistentCall.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <array>

namespace gf::game {

namespace {

// One list entry, matched by exact text against a button's call. An operation or component type
// that is renamed has to be renamed in the list too, or its button stays usable while saving
// fails.
struct Action {
  std::string_view type;
  std::string_view method;
};

// The buttons whose whole point is a change to the profile: purchases,
// upgrades, rewards and unlocks. Opening a shop or a popup is not among them,
// so the player can still look around and read why nothing is sold.
constexpr std::array kProgressActions{
    Action{"Button_Controllers", "BuyLifeClick"},
    Action{"Button_Controllers", "Watch_Video_For_Life"},
    Action{"Button_Controllers", "WatchComplete"},
    Action{"Selected_Gun", "OpenConformation"},
    Action{"Selected_Gun", "Conformation_YES"},
    Action{"Selected_Gun", "_UnlockGun"},
    Action{"Selected_Gun", "UpgradeButtonClick"},
    Action{"Guns_Level_Controller", "Level_Up"},
    Action{"Info_Ability", "Upgread_Click"},
    Action{"Item_Ability", "On_Item_Click"},
    Action{"Level_Menu", "mapItempurchaseClick"},
    Action{"Level_Menu", "PopupUpgeradeClick"},
    Action{"WinLostPopup", "BuyBombClick"},
    Action{"WinLostPopup", "BuyHealthClick"},
    Action{"Buttons_Controller", "___________Buy_Grande"},
    Action{"Buttons_Controller", "___________Buy_First_AID"},
    Action{"AdmobController", "ShowRewardBasedVideo"},
    Action{"LifeRefill", "Refill"},
};

}  // namespace

bool SaveFailureGuard::keepsProgress(std::string_view type, std::string_view method) {
  // Both halves must match in the same entry, since a method name alone could belong to another
  // component type.
  return std::any_of(kProgressActions.begin(), kProgressActions.end(),
                     [&](const Action& a) { return a.type == type && a.method == method; });
}

void SaveFailureGuard::forEachProgressAction(
    const std::function<void(std::string_view, std::string_view)>& visit) {
  for (const Action& a : kProgressActions) visit(a.type, a.method);
}

bool SaveFailureGuard::keepsProgress(const gf::PersistentCall& call) {
  const gf::Component* target = call.target.get();
  // A call without a live target gives false, so it never causes a button to be switched off.
  return target && keepsProgress(target->type().name, call.method);
}

void SaveFailureGuard::start() {
  if (!notice) reportOnce("SaveFailureGuard: no notice to show when saving fails");
  // The shown_ test keeps a notice that is already up from being hidden again.
  if (notice && !shown_) notice->setActive(false);
}

void SaveFailureGuard::update() {
  if (!gf::prefs().writesFailing()) return;
  // The notice goes up once, but the button sweep repeats, which catches buttons created or
  // re-enabled since the last update.
  if (!shown_) showNotice();
  switchOffProgressButtons();
}

void SaveFailureGuard::showNotice() {
  // Set even when no notice or text is assigned, so the work here is not repeated on every update.
  shown_ = true;
  const std::string cause = gf::prefs().writeFault();
  if (noticeText) noticeText->text = cause + ". Purchases, rewards and unlocks are off until a restart.";
  if (notice) notice->setActive(true);
}

void SaveFailureGuard::switchOffProgressButtons() {
  for (gf::Button* b : world().findObjectsOfType<gf::Button>(true)) {
    if (!b->interactable) continue;
    const auto& calls = b->onClickCalls;
    // One matching call is enough: a button that also does harmless things is switched off as a
    // whole.
    if (std::any_of(calls.begin(), calls.end(), [](const gf::PersistentCall& c) { return keepsProgress(c); }))
      b->interactable = false;
  }
}

void SaveFailureGuard::reflect(gf::ClassBuilder<SaveFailureGuard>& c) {
  c.field("notice", &SaveFailureGuard::notice).field("noticeText", &SaveFailureGuard::noticeText);
}

}  // namespace gf::game
