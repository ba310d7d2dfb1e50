#pragma once

#include "platform/core/Asset.h"
#include "platform/core/Color.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace gf {

// RGBA8 pixels, rows from the top. Uploaded by the renderer on first use.
class Texture : public Asset {
 public:
  Texture(std::string name, int width, int height, std::vector<uint8_t> rgba);

  int width() const { return width_; }
  int height() const { return height_; }
  const std::vector<uint8_t>& pixels() const { return rgba_; }
  uint64_t id() const { return id_; }

  // A two-colour checker of `cells` × `cells` squares.
  static std::shared_ptr<Texture> checker(int size, int cells, Color a, Color b);

 private:
  int width_;
  int height_;
  std::vector<uint8_t> rgba_;
  uint64_t id_;
};

}  // namespace gf
