/*
 * Adds one stored life per call, then restarts the countdown only if the new total is still below
 * the limit.
 */
#include "content/home/LifeRefill.h"

#include "game/menus/LifeRestore.h"
#include "game/profile/ProfileKeys.h"
#include "platform/app/CountdownTimerButton.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/prefs/PreferenceStore.h"

namespace gf::content::home {

void LifeRefill::Refill() {
  gf::PreferenceStore& store = gf::prefs();
  const int lives = store.getInt(gf::game::keys::kLife);
  // Nothing is written here, so a count already past the limit is kept, not cut down.
  if (lives >= gf::game::LifeRestore::MAX_LIVES()) return;
  store.setInt(gf::game::keys::kLife, lives + 1);
  gf::Log::info("A life restored by the countdown");
  // `lives` still holds the old count: with a limit of 5, going from 4 to 5 ends here.
  if (lives + 1 >= gf::game::LifeRestore::MAX_LIVES()) return;
  if (auto* countdown = getComponent<gf::CountdownTimerButton>())
    countdown->RewardButtonClicked();
  else
    gf::Log::error("LifeRefill: no countdown on " + gameObject().name + " to restart");
}

void LifeRefill::reflect(gf::ClassBuilder<LifeRefill>& c) {
  c.op("Refill", &LifeRefill::Refill);
}

}  // namespace gf::content::home
