/*
 * Keeps a process-wide map from world to provider, filled on construction and read by `of`, which
 * gives null for a world without one.
 */
#include "platform/app/AdService.h"

#include <unordered_map>

namespace gf {
namespace {
std::unordered_map<const World*, AdService*>& providers() {
  static std::unordered_map<const World*, AdService*> map;
  return map;
}
}  // namespace

AdService::AdService(World& world) : Service(world) {
  providers()[&world] = this;
}

AdService::~AdService() {
  auto it = providers().find(&world());
  // A later provider for the same world takes over the entry, and an older one must not erase it.
  if (it != providers().end() && it->second == this) providers().erase(it);
}

AdService* AdService::of(const World& world) {
  auto it = providers().find(&world);
  return it == providers().end() ? nullptr : it->second;
}

}  // namespace gf
