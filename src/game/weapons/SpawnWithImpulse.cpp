/*
 * Creates a copy of a template at a spawn point, in that point's own world, and gives its rigid
 * body one push, logging a missing template or body.
 */
#include "game/weapons/SpawnWithImpulse.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/physics/Rigidbody.h"

namespace gf::game {

// Null means that no copy was made. A copy without a rigid body is still returned, so a result
// that is not null does not prove that the impulse was applied.
gf::GameObject* spawnWithImpulse(std::string_view owner, gf::GameObject* prefab, const char* prefabField,
                                 gf::GameObject& spawnPoint, const glm::vec3& impulse) {
  if (!prefab) {
    gf::Log::errorf("{}: no {} template; nothing is spawned", owner, prefabField);
    return nullptr;
  }
  gf::World& w = spawnPoint.world();
  gf::GameObject* copy =
      w.instantiate(*prefab, spawnPoint.transform().position(), spawnPoint.transform().rotation());
  if (!copy) return nullptr;
  if (auto* body = copy->getComponent<gf::Rigidbody>())
    body->addForce(impulse, gf::ForceMode::Impulse);
  else
    gf::Log::errorf("{}: the {} copy '{}' has no Rigidbody; it is not pushed", owner, prefabField,
                    copy->name);
  return copy;
}

}  // namespace gf::game
