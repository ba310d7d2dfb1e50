#pragma once

#include <memory>
#include <string>

namespace gf {

// Shared data that components point at (clips, meshes, sprites, animation
// controllers). Held by shared_ptr so a template and all its clones can use
// one copy safely.
class Asset {
 public:
  explicit Asset(std::string name = {}) : name(std::move(name)) {}
  virtual ~Asset() = default;
  std::string name;
};

}  // namespace gf
