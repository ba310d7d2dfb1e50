#pragma once

#include <string>

namespace gf::content {

// Reads every designer table the game plays from (assets/tables/*.json and
// assets/levels/levels.json under the asset root), checks them against each
// other and against the scenes, and puts them in use; then reads and checks
// every prefab (assets/prefabs), then the props placed in the levels
// (assets/levels/world_props.json). On a fault, returns
// false with a message naming the file, the place in it and the reason; the
// game must not start then.
bool loadDesignerData(std::string& error);

}  // namespace gf::content
