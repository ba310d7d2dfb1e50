/*
 * Takes damage at one link of a chain of components, scales it along the way and subtracts it from
 * the health held at the last link. When that health runs out, the last link runs its death steps,
 * reaching the level through the function pointers of levelLink(). Separately, a component that
 * has a health label rewrites the label and the shared HUD bar on every update.
 */
#include "game/enemies/HealthManager.h"

#include "game/enemies/HealthText.h"
#include "game/enemies/Helthbar.h"
#include "game/enemies/LevelLink.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace gf::game {
namespace {

constexpr const char* kHealthTextPath = "UI/InGameUI/CharacterStatus/HealthText";

}  // namespace

void HealthManager::reflect(gf::ClassBuilder<HealthManager>& c) {
  c.field("health", &HealthManager::health)
      .field("isPlayer", &HealthManager::isPlayer)
      .field("removeColliderOnDeath", &HealthManager::removeColliderOnDeath)
      .field("referer", &HealthManager::referer)
      .field("damageFactor", &HealthManager::damageFactor)
      .field("healthText", &HealthManager::healthText)
      .field("animator", &HealthManager::animator)
      .property("IsDead", [](HealthManager& h) { return gf::Value{h.IsDead()}; })
      .op("ApplyDamage", &HealthManager::ApplyDamage)
      .op("SetHealth", &HealthManager::SetHealth);
}

// A component without a referer is its own end. Up to 64 links are followed; a 65th makes the
// result null, which callers must handle.
const HealthManager* HealthManager::chainEnd() const {
  // A designer can point zones at each other by mistake; a loop has no end,
  // so it takes no damage instead of hanging the frame. No real body has
  // anywhere near this many links.
  constexpr int kMaxLinks = 64;
  const HealthManager* c = this;
  for (int links = 0; const HealthManager* next = c->referer.get(); c = next) {
    if (++links > kMaxLinks) {
      // Reported once per component, since IsDead() may be polled every frame; the flag is mutable
      // because this walk is const.
      if (!reportedLoop_)
        gf::Log::errorf(
            "HealthManager on '{}': the referer chain loops back on itself (no end within {} links)",
            gameObject().path(), kMaxLinks);
      reportedLoop_ = true;
      return nullptr;
    }
  }
  return c;
}

HealthManager* HealthManager::chainEnd() {
  return const_cast<HealthManager*>(std::as_const(*this).chainEnd());
}

bool HealthManager::IsDead() const {
  const HealthManager* end = chainEnd();
  return end && end->health <= 0;
}

void HealthManager::ApplyDamage(float damage) {
  HealthManager* end = chainEnd();
  // Health already at 0 takes nothing more, so further blows on a dead body cannot run die() and
  // count the kill again, unless SetHealth() has raised the health in between.
  if (!end || end->health <= 0) return;
  // Every link scales the damage, the end included.
  for (HealthManager* c = this;; c = c->referer.get()) {
    // A blow of 30 on a zone with factor 2, whose body has factor 0.5, becomes 60 and then 30. The
    // loop needs no null check, because chainEnd() has just walked these same links to their end.
    damage *= c->damageFactor;
    if (c == end) break;
  }
  end->health -= damage;
  if (end->health > 0) return;
  // The zone that took the last blow decides how the body falls.
  end->killingZone_ = this == end ? std::string() : gameObject().name;
  // The zone name is stored before this call, so the level callbacks that die() runs can already
  // read it.
  end->die();
}

void HealthManager::SetHealth(float newHealth) {
  // Writes this component's own field without following referer. A value of 0 or less makes no
  // call to die(), so no trigger or level callback follows from it.
  health = newHealth;
}

void HealthManager::die() {
  // Drops the overshoot: a blow of 50 on 20 health leaves 0, not -30.
  health = 0;
  const LevelLink& level = levelLink();
  if (!isPlayer) {
    if (level.countKill)
      level.countKill(*this);
    else
      gf::Log::errorf("HealthManager on '{}' died but no level is linked to count the kill",
                      gameObject().path());
  }
  if (gf::Animator* a = animator.get()) a->setTrigger("Dead");
  if (removeColliderOnDeath) switchOffColliders();
  // Comes after countKill, so a check that looks at the kill count can include this death.
  if (level.checkCompletion)
    level.checkCompletion(*this);
  else
    gf::Log::errorf("HealthManager on '{}' died but no level is linked to check completion",
                    gameObject().path());
}

void HealthManager::switchOffColliders() {
  for (gf::Collider* c : gameObject().getComponents<gf::Collider>()) c->setEnabled(false);
  for (gf::Collider* c : gameObject().getComponentsInChildren<gf::Collider>(true)) c->setEnabled(false);
}

void HealthManager::start() {
  animator = getComponent<gf::Animator>();
  if (!isPlayer) return;
  gf::GameObject* label = world().find(kHealthTextPath);
  gf::Text* text = label ? label->getComponent<gf::Text>() : nullptr;
  if (text)
    healthText = text;
  else
    gf::Log::errorf("HealthManager: the player's health label '{}' is missing", kHealthTextPath);
}

void HealthManager::update() {
  if (healthText) refreshReadout();
}

void HealthManager::refreshReadout() {
  const std::string value = formatHealth(health);
  healthText->text = "HP: " + value;
  Helthbar* bar = Helthbar::instance.get();
  if (!bar) {
    if (!reportedMissingBar_)
      gf::Log::error("HealthManager: there is no Helthbar.instance to show the health");
    reportedMissingBar_ = true;
    return;
  }
  // The fill is a share of 100, whatever health the body started with: 82.5 gives 0.825 here and
  // "82.5%" below.
  if (gf::Image* img = bar->HelthImg.get()) img->setFillAmount(health / 100.0f);
  if (gf::Text* per = bar->Helth_Per.get()) per->text = value + "%";
}

}  // namespace gf::game
