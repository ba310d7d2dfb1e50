/*
 * Holds pixel buffers at exactly width × height × 4 bytes, padding short ones with 255, and gives
 * each constructed texture a fresh id from an atomic counter, so threads building textures at once
 * get different ids.
 */
#include "platform/render/Texture.h"

#include <algorithm>
#include <atomic>

namespace gf {
namespace {
std::atomic<uint64_t> nextTextureId{1};
uint8_t toByte(float v) {
  return static_cast<uint8_t>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f);
}
}  // namespace

Texture::Texture(std::string name, int width, int height, std::vector<uint8_t> rgba)
    : Asset(std::move(name)),
      width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      rgba_(std::move(rgba)),
      id_(nextTextureId++) {
  // A short buffer would make the upload read past its end.
  rgba_.resize(static_cast<size_t>(width_) * height_ * 4, 255);
}

std::shared_ptr<Texture> Texture::checker(int size, int cells, Color a, Color b) {
  size = std::max(size, 1);
  cells = std::clamp(cells, 1, size);
  std::vector<uint8_t> px(static_cast<size_t>(size) * size * 4);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      // Integer division finds the cell: with size 8 and cells 2, x = 3 falls in cell 0 and x = 4
      // in cell 1. Clamping cells to size keeps a cell at least one pixel wide.
      const bool odd = ((x * cells / size) + (y * cells / size)) % 2 == 1;
      const Color& c = odd ? b : a;
      uint8_t* p = &px[(static_cast<size_t>(y) * size + x) * 4];
      p[0] = toByte(c.r);
      p[1] = toByte(c.g);
      p[2] = toByte(c.b);
      p[3] = toByte(c.a);
    }
  return std::make_shared<Texture>("checker", size, size, std::move(px));
}

}  // namespace gf
