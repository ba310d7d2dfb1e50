/*
 * Turns the game world into the BotView that the brain decides from. Each look takes the camera's
 * pose first, then tests living enemies against range, view angles and a physics ray, and finally
 * parses the HUD labels into numbers. A label that is absent, hidden or without digits gives an
 * empty value, not zero, and the brain relies on that difference. The same label and visibility
 * checks also serve callers that watch for end panels.
 */
#include "game/bot/BotEyes.h"

#include "game/enemies/Chasing.h"
#include "game/enemies/EnemyAI.h"
#include "game/enemies/HealthManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiService.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <cctype>
#include <charconv>
#include <cmath>

namespace gf::game {
namespace {

// A ray from inside the player's own body would stop on it.
constexpr float kRayStartMetres = 0.6f;
// The ray may stop this short of the head (on the enemy's own shoulder).
constexpr float kHeadSlackMetres = 0.35f;

// Counts runs of digits from zero: in "Ammo: 12 / 99" with n = 1, 12 is parsed and skipped, then
// 99 is returned. Signs and decimal points are mere separators, so "12.5" reads as 12 and 5. A run
// too big for int ends the search with nothing, even if it comes before the wanted one.
std::optional<int> nthNumber(std::string_view text, int n) {
  const char* at = text.data();
  const char* const end = at + text.size();
  while (at != end) {
    // The cast is needed because isdigit is undefined for negative char values, which UTF-8 label
    // text can contain.
    if (std::isdigit(static_cast<unsigned char>(*at))) {
      int value = 0;
      const auto [next, error] = std::from_chars(at, end, value);
      if (error != std::errc{}) return std::nullopt;
      if (n-- == 0) return value;
      // Jumps past the whole run, otherwise 12 would be counted again as 2.
      at = next;
    } else {
      ++at;
    }
  }
  return std::nullopt;
}

const GameObject& rootOf(const GameObject& g) {
  const GameObject* r = &g;
  while (r->parent()) r = r->parent();
  return *r;
}

// The point a head shot aims for: the enemy's "Head" zone, else a head's
// height over its feet.
glm::vec3 headOf(const GameObject& enemy) {
  if (const GameObject* head = enemy.child("Head")) return head->transform().position();
  return enemy.transform().position() + glm::vec3(0, 1.6f, 0);
}

}  // namespace

std::optional<int> firstNumber(std::string_view text) {
  return nthNumber(text, 0);
}

std::optional<int> secondNumber(std::string_view text) {
  return nthNumber(text, 1);
}

// The screen description is kept by value, but the world and the tuning are held by reference and
// must outlive this object.
BotEyes::BotEyes(World& world, BotScreen screen, const BotTuning& tuning)
    : world_(world), screen_(std::move(screen)), tuning_(tuning) {}

std::optional<std::string> BotEyes::label(const std::string& path) const {
  if (path.empty()) return std::nullopt;
  GameObject* g = world_.find(path);
  if (!g || !g->activeInHierarchy()) return std::nullopt;
  const Text* t = g->getComponent<Text>();
  if (!t) return std::nullopt;
  return t->text;
}

// Without a UI service, being active is enough. Otherwise the rectangle must have an area and the
// object's own x scale must exceed 0.9, so a panel still growing does not count yet.
bool BotEyes::shown(const std::string& path) const {
  GameObject* g = path.empty() ? nullptr : world_.find(path);
  if (!g || !g->activeInHierarchy()) return false;
  const UiService* ui = world_.service<UiService>();
  if (!ui) return true;
  const UiRect r = ui->screenRect(*g);
  return !r.empty() && g->transform().localScale.x > 0.9f;
}

// When several panels are up, the first in the list wins.
const BotScreen::EndPanel* BotEyes::endPanelShown() const {
  for (const BotScreen::EndPanel& p : screen_.endPanels)
    if (shown(p.panel)) return &p;
  return nullptr;
}

std::optional<int> BotEyes::number(const std::string& path, bool second) {
  const std::optional<std::string> text = label(path);
  if (!text) return std::nullopt;
  return second ? secondNumber(*text) : firstNumber(*text);
}

// Without physics, or with the head within 0.6 m, the view counts as clear. For a head 10 m away
// the ray covers 9.4 m, and a hit at 9.05 m or beyond still passes.
bool BotEyes::lineOfSight(const glm::vec3& eye, const glm::vec3& head, const GameObject& enemy) const {
  auto* physics = world_.service<PhysicsWorld>();
  if (!physics) return true;
  const glm::vec3 to = head - eye;
  const float distance = glm::length(to);
  if (distance <= kRayStartMetres) return true;
  const glm::vec3 dir = to / distance;
  RaycastHit hit;
  const float reach = distance - kRayStartMetres;
  if (!physics->raycast(eye + dir * kRayStartMetres, dir, reach, hit)) return true;
  // Comparing roots lets a hit on any body part count, provided the enemy object is itself the top
  // of its hierarchy.
  if (hit.gameObject && &rootOf(*hit.gameObject) == &enemy) return true;
  return hit.distance >= reach - kHeadSlackMetres;
}

void BotEyes::enemiesInView(BotView& view, const GameObject& cameraObject) {
  const Camera* camera = cameraObject.getComponent<Camera>();
  const UiService* ui = world_.service<UiService>();
  const glm::vec2 screen = ui ? ui->screenSize() : glm::vec2(16, 9);
  const float aspect = screen.y > 0 ? screen.x / screen.y : 16.f / 9.f;
  const float halfTall = glm::radians((camera ? camera->fieldOfView : 60.f) * 0.5f);
  // The width is scaled through the tangent because angles do not grow in proportion: 60 degrees
  // tall at 16:9 gives about 45.7 degrees to each side, not 53.3.
  const float halfWide = std::atan(std::tan(halfTall) * aspect);
  const Transform& t = cameraObject.transform();
  const glm::vec3 forward = t.forward(), right = t.right(), up = glm::cross(right, forward);

  auto consider = [&](const GameObject& enemy) {
    const glm::vec3 head = headOf(enemy);
    const glm::vec3 to = head - view.eye;
    const float distance = glm::length(to);
    // A head practically at the eye has no usable direction, so it is dropped along with those out
    // of range.
    if (distance > tuning_.sightMetres || distance < 1e-3f) return;
    const float ahead = glm::dot(to, forward);
    if (ahead <= 0) return;
    if (std::abs(std::atan2(glm::dot(to, right), ahead)) > halfWide) return;
    if (std::abs(std::atan2(glm::dot(to, up), ahead)) > halfTall) return;
    // The ray is the costly test, so it comes after the cheap range and angle checks.
    if (!lineOfSight(view.eye, head, enemy)) return;
    const Handle h = enemy.handle();
    // The generation fills the upper 32 bits, so generation 2 with index 5 becomes 8589934597. The
    // brain keys its memory by this id, and a reused index with a new generation is then a new
    // enemy. The cast must precede the shift, or the upper bits would be lost.
    view.enemies.push_back({(static_cast<uint64_t>(h.generation) << 32) | h.index, head,
                            enemy.transform().position(), distance});
  };
  // A fallen enemy is plain to see: only the standing ones count.
  for (Chasing* c : world_.findObjectsOfType<Chasing>()) {
    // A chaser without a health component is not reported at all.
    const HealthManager* body = c->gameObject().getComponent<HealthManager>();
    if (body && !body->IsDead()) consider(c->gameObject());
  }
  for (EnemyAI* e : world_.findObjectsOfType<EnemyAI>())
    if (!e->isDead) consider(e->gameObject());
}

std::optional<BotView> BotEyes::look() {
  GameObject* cameraObject = world_.find(screen_.camera);
  if (!cameraObject || !cameraObject->activeInHierarchy()) return std::nullopt;
  BotView view;
  view.time = world_.time().time;
  view.dt = world_.time().deltaTime;
  const Transform& t = cameraObject->transform();
  view.eye = t.position();
  const glm::vec3 f = t.forward();
  // Yaw is zero along +z and grows towards +x, the same convention the brain uses for its
  // headings; the two must agree.
  view.yawDegrees = glm::degrees(std::atan2(f.x, f.z));
  // Rounding can push the component slightly past 1, where asin would return NaN.
  view.elevationDegrees = glm::degrees(std::asin(std::clamp(f.y, -1.f, 1.f)));
  // Needs view.eye, so it has to follow the pose.
  enemiesInView(view, *cameraObject);
  if (auto hp = number(screen_.healthPercent)) view.healthPercent = static_cast<float>(*hp);
  view.magazine = number(screen_.ammo);
  // The ammo label carries both counts; with only one number in it, spare stays empty and the
  // brain takes it as none left.
  view.spare = number(screen_.ammo, true);
  view.grenades = number(screen_.grenades);
  view.bombs = number(screen_.bombs);
  view.approachFarTargets = screen_.enemiesWait;
  view.firstAidKits = number(screen_.firstAidKits);
  return view;
}

}  // namespace gf::game
