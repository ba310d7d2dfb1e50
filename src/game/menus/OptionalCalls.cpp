/*
 * Resolves component classes and operations from strings at run time, so callers need no
 * compile-time dependency on them. callOperation takes a reference, so a pointer from
 * findComponentNamed must be checked for null first.
 */
#include "game/menus/OptionalCalls.h"

#include "platform/core/Component.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace gf::game {

// An unregistered class and a class without a live component both give null.
Component* findComponentNamed(const World& world, const std::string& typeName) {
  const TypeInfo* type = TypeRegistry::find(typeName);
  if (!type) return nullptr;
  const std::vector<Component*> live = world.liveComponents(*type);
  return live.empty() ? nullptr : live.front();
}

bool callOperation(Component& target, const std::string& op, const std::vector<Value>& args, Value& result) {
  const TypeInfo& type = target.type();
  const OpInfo* info = type.findOp(op);
  if (!info) {
    Log::errorf("{} has no operation {}", type.name, op);
    return false;
  }
  std::string why;
  if (!info->invoke(&target, args, result, why)) {
    Log::errorf("{}.{}: {}", type.name, op, why);
    return false;
  }
  return true;
}

}  // namespace gf::game
