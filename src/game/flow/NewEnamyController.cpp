/*
 * Places the player at a random point in awake, then releases the level's enemies from a routine
 * begun in start. The routine goes through the kinds in order, with random pauses, and adds each
 * enemy to the WinLostPopup's total. The popup is told when releasing begins and ends, so it can
 * tell a pause between enemies from the end of the supply. After the counted enemies, a last batch
 * of random kinds comes out at once.
 */
#include "game/flow/NewEnamyController.h"

#include "game/flow/WinLostPopup.h"
#include "game/profile/ProfileKeys.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/prefs/PreferenceStore.h"

namespace gf::game {

void enamyController::reflect(gf::RecordBuilder<enamyController>& b) {
  b.field("enamyCounter", &enamyController::enamyCounter);
}

void NewEnamyController::reflect(gf::ClassBuilder<NewEnamyController>& c) {
  c.field("Enamys", &NewEnamyController::Enamys);
  c.field("EnamysPosition", &NewEnamyController::EnamysPosition);
  c.field("PlayerPosition", &NewEnamyController::PlayerPosition);
  c.field("player", &NewEnamyController::player);
  c.field("enamyCounter", &NewEnamyController::enamyCounter);
  c.op("GeneratePlayer", &NewEnamyController::GeneratePlayer);
}

void NewEnamyController::awake() {
  GeneratePlayer();
}

void NewEnamyController::start() {
  startRoutine(StartLevel());
}

void NewEnamyController::onDisable() {
  // Its routine stops with it: the enemies out so far are all there will be.
  if (WinLostPopup* p = popup_.get()) p->setReleasing(false);
}

// With no start points the player is neither moved nor activated. If the drawn entry is empty, the
// player is still activated, at the place it already has.
void NewEnamyController::GeneratePlayer() {
  gf::GameObject* target = player.get();
  if (!target) {
    gf::Log::error("NewEnamyController: no player to place");
    return;
  }
  if (PlayerPosition.empty()) {
    gf::Log::error("NewEnamyController: PlayerPosition is empty; player not placed");
    return;
  }
  // The upper bound is excluded, so the draw is a valid index; the empty list was ruled out above
  // because it would leave nothing to draw from.
  const int d = gf::Random::range(0, static_cast<int>(PlayerPosition.size()));
  if (gf::GameObject* point = PlayerPosition[d].get())
    target->transform().setPosition(point->transform().position());
  else
    gf::Log::errorf("NewEnamyController: PlayerPosition {} is empty", d);
  target->setActive(true);
}

gf::Routine NewEnamyController::StartLevel() {
  // The popup is looked up once, held weakly, and re-read after every wait.
  popup_ = world().findObjectOfType<WinLostPopup>(true);
  const gf::Ref<WinLostPopup> popup = popup_;
  if (!popup) gf::Log::error("NewEnamyController: no WinLostPopup in the scene; enemies are not counted");
  // Announced before the first wait, so the popup already knows that enemies are coming while the
  // totals are both still 0.
  if (popup) popup->setReleasing(true);

  for (int kind = 0; kind < static_cast<int>(Enamys.size()); ++kind) {
    co_await gf::WaitSeconds{gf::Random::range(0.f, 0.5f)};
    // The row is looked up after the wait: the stored level and the table
    // may have changed while this routine slept.
    const int level = gf::prefs().getInt(keys::kLevel);
    // The stored level is itself the index here, unlike Zombie_Numbers, which uses level - 1: a
    // stored 2 reads the third entry.
    if (level < 0 || level >= static_cast<int>(enamyCounter.size())) {
      gf::Log::errorf("NewEnamyController: enamyCounter has no entry for level {}", level);
      // Only this kind is skipped; the next one waits again and reads the level afresh.
      continue;
    }
    const std::vector<int> counts = enamyCounter[level].enamyCounter;  // a copy: the loop waits
    if (kind >= static_cast<int>(counts.size())) {
      gf::Log::errorf("NewEnamyController: level {} has no count for kind {}", level, kind);
      continue;
    }
    for (int n = 0; n < counts[kind]; ++n) {
      // Counted before the enemy is created, so the total already includes it when it appears. The
      // popup may have gone during a wait, hence the new lookup for each enemy.
      if (WinLostPopup* p = popup.get()) p->TotalEnamyInLevel += 1;
      release(kind);
      co_await gf::WaitSeconds{gf::Random::range(2.f, 4.f)};
    }
  }

  if (WinLostPopup* p = popup.get()) p->setReleasing(false);
  // Half the total, rounded down: 9 counted enemies bring 4 more, and 1 brings none. Without a
  // popup there is no total and no extra batch.
  const int extra = popup ? popup->TotalEnamyInLevel / 2 : 0;
  // Draws kinds 0 to 3; release logs and skips a kind that Enamys does not hold.
  for (int n = 0; n < extra; ++n) release(gf::Random::range(0, 4));
}

void NewEnamyController::release(int kind) {
  gf::GameObject* enemy = kind >= 0 && kind < static_cast<int>(Enamys.size()) ? Enamys[kind].get() : nullptr;
  if (!enemy) {
    gf::Log::errorf("NewEnamyController: no enemy template of kind {}", kind);
    return;
  }
  if (EnamysPosition.empty()) {
    gf::Log::error("NewEnamyController: EnamysPosition is empty; enemy not released");
    return;
  }
  const int d = gf::Random::range(0, static_cast<int>(EnamysPosition.size()));
  gf::GameObject* point = EnamysPosition[d].get();
  if (!point) {
    gf::Log::errorf("NewEnamyController: EnamysPosition {} is empty", d);
    return;
  }
  // The quaternion is written w first, so this is no rotation: enemies take the point's position
  // but not its facing.
  world().instantiate(*enemy, point->transform().position(), glm::quat(1, 0, 0, 0));
}

}  // namespace gf::game
