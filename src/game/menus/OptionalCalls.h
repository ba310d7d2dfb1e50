#pragma once

#include "platform/core/Value.h"

#include <string>
#include <vector>

namespace gf {
class Component;
class World;
}  // namespace gf

namespace gf::game {

// Reaches menu components of later releases (the gun shop, the item panels)
// by their reflected names, so the menu works with or without them in the
// scene: each helper logs an error naming what is missing and does nothing.

// The first live component of the class named `typeName` in the scene, or null.
Component* findComponentNamed(const World& world, const std::string& typeName);

// Calls the reflected operation; false (logged) when it does not exist or fails.
bool callOperation(Component& target, const std::string& op, const std::vector<Value>& args, Value& result);

}  // namespace gf::game
