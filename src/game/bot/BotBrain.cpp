#include "game/bot/BotBrain.h"

#include "platform/core/Angles.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace gf::game {
namespace {

// How fast the hand closes on the aim point: the share of the remaining
// angle covered per second (a smooth, slightly lagging sweep).
constexpr float kFollowPerSecond = 14;
// The fire button is let go for one frame this often, so guns that fire
// once a press keep firing as well as automatic ones.
constexpr double kFirePulseSeconds = 0.12;
// Lobbing: the aim rises this share of the distance over a grenade's target.
constexpr float kLobPerMetre = 0.18f;
// A heading this far off the walk's corner turns before it walks on.
constexpr float kWalkTurnFirstDegrees = 50;
constexpr double kReloadCooldown = 2.5, kSwitchCooldown = 1.5, kHealCooldown = 3;
// The grenade's steps: out of the pocket, the throw, its release, back to the gun.
constexpr double kGrenadeDraw = 1.0, kGrenadeThrow = 0.25, kGrenadeRelease = 1.2;
// A new target this close to the last one's place is re-aimed in this share
// of the reaction time.
constexpr float kNearbyDegrees = 20;
// The bomb is thrown once the view is this close to the group, or after this long.
constexpr float kBombWithinDegrees = 4;
constexpr double kBombAimSeconds = 0.6;
constexpr float kNearbyReactionShare = 0.5f;

float headingTo(const glm::vec3& from, const glm::vec3& to) {
  return glm::degrees(std::atan2(to.x - from.x, to.z - from.z));
}

float tiltTo(const glm::vec3& from, const glm::vec3& to) {
  const glm::vec3 d = to - from;
  return glm::degrees(std::atan2(d.y, std::sqrt(d.x * d.x + d.z * d.z)));
}

float flatDistance(const glm::vec3& a, const glm::vec3& b) {
  return std::hypot(a.x - b.x, a.z - b.z);
}

}  // namespace

BotBrain::BotBrain(BotTuning tuning, uint64_t seed) : tuning_(std::move(tuning)), rng_(seed) {}

float BotBrain::gauss() {
  // Box-Muller on the bot's own stream: the same numbers on every library.
  constexpr double kTwoPi = 2 * std::numbers::pi;
  const double u1 = (static_cast<double>(rng_() >> 11) + 1.0) / 9007199254740993.0;
  const double u2 = static_cast<double>(rng_() >> 11) / 9007199254740992.0;
  return static_cast<float>(std::sqrt(-2 * std::log(u1)) * std::cos(kTwoPi * u2));
}

void BotBrain::redrawSpread() {
  spreadYaw_ = gauss() * tuning_.aimSpreadDegrees;
  spreadTilt_ = gauss() * tuning_.aimSpreadDegrees;
}

void BotBrain::remember(const BotView& view) {
  for (const SeenEnemy& e : view.enemies) memory_[e.id] = {e.head, e.feet, view.time};
  std::erase_if(memory_,
                [&](const auto& entry) { return view.time - entry.second.seenAt > tuning_.rememberSeconds; });
  // An enemy not where it was remembered, though the spot is in plain view,
  // is gone (dead or moved); the eyes only report the living.
}

const SeenEnemy* BotBrain::visible(const BotView& view, uint64_t id) const {
  for (const SeenEnemy& e : view.enemies)
    if (e.id == id) return &e;
  return nullptr;
}

std::optional<uint64_t> BotBrain::pickThreat(const BotView& view) const {
  std::optional<uint64_t> best;
  float bestDistance = 0;
  for (const SeenEnemy& e : view.enemies) {
    if (!best || e.distance < bestDistance) {
      best = e.id;
      bestDistance = e.distance;
    }
  }
  if (best) return best;
  for (const auto& [id, m] : memory_) {
    const float d = glm::distance(m.head, view.eye);
    if (!best || d < bestDistance) {
      best = id;
      bestDistance = d;
    }
  }
  return best;
}

void BotBrain::acquire(uint64_t id, const BotView& view) {
  if (target_ == id) return;
  // The next enemy of a group already in the crosshair's neighbourhood is
  // taken quicker than one that surprises from the side.
  glm::vec3 head = view.eye;
  if (const SeenEnemy* e = visible(view, id))
    head = e->head;
  else if (auto m = memory_.find(id); m != memory_.end())
    head = m->second.head;
  const float off = std::hypot(signedAngle180(headingTo(view.eye, head) - view.yawDegrees),
                               tiltTo(view.eye, head) - view.elevationDegrees);
  const bool nearby = target_.has_value() && off < kNearbyDegrees;
  target_ = id;
  targetSince_ = view.time;
  const float jitter = tuning_.reactionJitterSeconds;
  std::uniform_real_distribution<float> spread(-jitter, jitter);
  const float reaction = tuning_.reactionSeconds * (nearby ? kNearbyReactionShare : 1.f);
  reaction_ = std::max(0.f, reaction + (jitter > 0 ? spread(rng_) : 0.f));
  redrawSpread();
}

void BotBrain::aimAt(const BotView& view, const glm::vec3& point, float offsetYaw, float offsetTilt,
                     BotIntent& out, float& errorDegrees) const {
  const float yawError = signedAngle180(headingTo(view.eye, point) + offsetYaw - view.yawDegrees);
  const float tiltError = tiltTo(view.eye, point) + offsetTilt - view.elevationDegrees;
  errorDegrees = std::hypot(yawError, tiltError);
  const float share = std::min(1.f, kFollowPerSecond * view.dt);
  const float most = tuning_.turnDegreesPerSecond * view.dt;
  out.turnDegrees = {std::clamp(yawError * share, -most, most), std::clamp(tiltError * share, -most, most)};
}

int BotBrain::enemiesWithin(const glm::vec3& centre, float radius) const {
  int n = 0;
  for (const auto& [id, m] : memory_)
    if (flatDistance(m.feet, centre) <= radius) ++n;
  return n;
}

void BotBrain::keepGunsFed(const BotView& view, BotIntent& out) {
  if (!view.magazine) return;
  const int spare = view.spare.value_or(0);
  if (*view.magazine == 0 && spare > 0 && view.time >= reloadReadyAt_) {
    out.presses.push_back("Reload");
    reloadReadyAt_ = view.time + kReloadCooldown;
  } else if (*view.magazine == 0 && spare == 0 && view.time >= switchReadyAt_) {
    out.presses.push_back("SwitchWeapon");
    switchReadyAt_ = view.time + kSwitchCooldown;
    reloadReadyAt_ = view.time + kSwitchCooldown;
  }
}

bool BotBrain::heal(const BotView& view, BotIntent& out) {
  if (!view.healthPercent || *view.healthPercent >= tuning_.firstAidBelowHealth) return false;
  // With none left the button opens a shop that holds the game: not mid-fight.
  if (view.firstAidKits.value_or(0) <= 0 || view.time < healReadyAt_) return false;
  out.presses.push_back("FirstAid");
  healReadyAt_ = view.time + kHealCooldown;
  return true;
}

bool BotBrain::grenade(const BotView& view, const SeenEnemy* aimed, BotIntent& out) {
  const double since = view.time - grenadeStageAt_;
  auto next = [&](GrenadeStage stage) {
    grenadeStage_ = stage;
    grenadeStageAt_ = view.time;
  };
  switch (grenadeStage_) {
    case GrenadeStage::None: {
      const int stock = view.bombs ? *view.bombs : view.grenades.value_or(0);
      if (!aimed || stock <= 0 || view.time < grenadeReadyAt_) return false;
      if (aimed->distance < tuning_.grenade.minMetres || aimed->distance > tuning_.grenade.maxMetres)
        return false;
      glm::vec3 sum(0);
      int n = 0;
      for (const SeenEnemy& e : view.enemies)
        if (flatDistance(e.feet, aimed->feet) <= tuning_.grenade.groupRadius) {
          sum += e.feet;
          ++n;
        }
      if (n < tuning_.grenade.groupSize) return false;
      grenadeAim_ = sum / static_cast<float>(n);
      if (view.bombs) {
        next(GrenadeStage::BombAiming);
        break;
      }
      out.presses.push_back("Grenade");
      next(GrenadeStage::Drawing);
      break;
    }
    case GrenadeStage::BombAiming: {
      // The bomb flies ahead of the view: once it points at the group, throw.
      const float distance = flatDistance(view.eye, grenadeAim_);
      float error = 0;
      aimAt(view, grenadeAim_ + glm::vec3(0, distance * kLobPerMetre, 0), 0, 0, out, error);
      if (error < kBombWithinDegrees || since > kBombAimSeconds) {
        out.presses.push_back("Bomb");
        grenadeStage_ = GrenadeStage::None;
        grenadeReadyAt_ = view.time + tuning_.grenade.everySeconds;
      }
      return true;
    }
    case GrenadeStage::Drawing:
      if (since >= kGrenadeDraw) {
        out.presses.push_back("Fire");
        next(GrenadeStage::Throwing);
      }
      break;
    case GrenadeStage::Throwing:
      if (since >= kGrenadeThrow) {
        out.presses.push_back("Fire");
        next(GrenadeStage::Releasing);
      }
      break;
    case GrenadeStage::Releasing:
      if (since >= kGrenadeRelease) {
        // Still empty-handed (no gun's rounds on the HUD): take the gun back.
        if (!view.magazine) out.presses.push_back("Grenade");
        next(GrenadeStage::Returning);
      }
      break;
    case GrenadeStage::Returning:
      if (since < kGrenadeDraw) return true;
      grenadeStage_ = GrenadeStage::None;
      grenadeReadyAt_ = view.time + tuning_.grenade.everySeconds;
      return false;
  }
  const float distance = flatDistance(view.eye, grenadeAim_);
  float error = 0;
  aimAt(view, grenadeAim_ + glm::vec3(0, distance * kLobPerMetre, 0), 0, 0, out, error);
  return true;
}

void BotBrain::move(const BotView& view, BotIntent& out) {
  float nearest = 1e9f;
  for (const auto& [id, m] : memory_) nearest = std::min(nearest, flatDistance(m.feet, view.eye));
  const bool crowded = enemiesWithin(view.eye, tuning_.surrounded.radius) >= tuning_.surrounded.count;
  if ((crowded || nearest < tuning_.closeMetres) && view.time >= backOffUntil_) {
    backOffUntil_ = view.time + tuning_.surrounded.backOffSeconds;
    backOffStrafe_ = (rng_() & 1) ? 1.f : -1.f;
  }
  if (view.time < backOffUntil_) {
    // Out of the crowd first: running backwards gains room, shooting waits.
    out.move = {0.6f * backOffStrafe_, -1};
    out.run = true;
    return;
  }
  // A target too far for the gun to reach is walked up to, in aim, where
  // enemies wait to be found (not where they come running anyway).
  if (target_ && view.approachFarTargets) {
    if (auto m = memory_.find(*target_);
        m != memory_.end() && glm::distance(m->second.head, view.eye) > tuning_.engageMetres) {
      out.move = {0, 1};
      return;
    }
  }
  if (view.time - lastThreatAt_ < tuning_.walk.idleSecondsBeforeWalking) return;
  if (!view.walkCorner) {
    out.wantsNewWalkGoal = true;
    return;
  }
  const float heading = signedAngle180(headingTo(view.eye, *view.walkCorner) - view.yawDegrees);
  if (!target_) {
    const float share = std::min(1.f, kFollowPerSecond * 0.5f * view.dt);
    const float most = tuning_.turnDegreesPerSecond * 0.5f * view.dt;
    out.turnDegrees = {std::clamp(heading * share, -most, most),
                       std::clamp(-view.elevationDegrees * share, -most, most)};
  }
  if (std::abs(heading) < kWalkTurnFirstDegrees) {
    out.move = {0, 1};
    // Nothing in sight or in mind: a player runs to the next corner.
    out.run = !target_;
  }
}

void BotBrain::scan(const BotView& view, BotIntent& out) {
  if (lookBackYaw_) {
    const float error = signedAngle180(*lookBackYaw_ - view.yawDegrees);
    const float most = tuning_.turnDegreesPerSecond * view.dt;
    out.turnDegrees = {std::clamp(error, -most, most), -view.elevationDegrees * 0.2f};
    if (std::abs(error) < 5) lookBackYaw_.reset();
    return;
  }
  if (out.move.y > 0) return;  // walking looks where it goes
  out.turnDegrees = {tuning_.scanDegreesPerSecond * view.dt, -view.elevationDegrees * 0.1f};
}

BotIntent BotBrain::think(const BotView& view) {
  BotIntent out;
  remember(view);
  const std::optional<uint64_t> threat = pickThreat(view);
  if (threat) {
    acquire(*threat, view);
    lastThreatAt_ = view.time;
    lookBackYaw_.reset();
  } else {
    target_.reset();
    if (lastHealth_ && view.healthPercent && *view.healthPercent < *lastHealth_ && !lookBackYaw_)
      lookBackYaw_ = view.yawDegrees + 180;
  }
  if (view.healthPercent) lastHealth_ = view.healthPercent;
  const SeenEnemy* aimed = target_ ? visible(view, *target_) : nullptr;
  const bool reacted = target_ && view.time - targetSince_ >= reaction_;

  if (view.magazine && lastMagazine_ && *view.magazine < *lastMagazine_) redrawSpread();
  lastMagazine_ = view.magazine;

  move(view, out);
  const bool healing = heal(view, out);
  const bool midThrow = grenadeStage_ != GrenadeStage::None;
  if ((midThrow || (reacted && !healing)) && grenade(view, aimed, out)) {
    fireHeldLastFrame_ = false;
    return out;
  }
  keepGunsFed(view, out);

  if (target_ && reacted) {
    const glm::vec3 point = aimed ? aimed->head : memory_.at(*target_).head;
    float error = 0;
    aimAt(view, point, spreadYaw_, spreadTilt_, out, error);
    const bool onTarget = aimed && error <= tuning_.fireWithinDegrees;
    if (onTarget && view.magazine.value_or(1) > 0) {
      out.fire = true;
      if (fireHeldLastFrame_ && view.time >= nextFirePulse_) {
        out.fire = false;  // one frame up, so the next frame presses again
        nextFirePulse_ = view.time + kFirePulseSeconds;
      }
    }
  } else if (!target_) {
    scan(view, out);
  }
  fireHeldLastFrame_ = out.fire;
  return out;
}

}  // namespace gf::game
