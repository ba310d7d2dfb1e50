#pragma once

#include "platform/core/Asset.h"
#include "platform/core/Color.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace gf {

// A 2D picture for images. We draw most of the UI in code, so a sprite is
// often only a named tint with rounded corners; it may also carry RGBA pixels
// made in code, or name an image file for the renderer to load.
class Sprite : public Asset {
 public:
  explicit Sprite(std::string name = {}, Color color = {}) : Asset(std::move(name)), color(color) {}

  Color color;
  float cornerRadius = 0;  // pixels of the drawn rectangle
  // Optional RGBA8 pixels, row by row from the top.
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;
  // Paints `pixels` the first time they are needed, for pictures made in
  // code whose size is wanted long before they are drawn, if ever. Main
  // thread.
  std::function<void(Sprite&)> painter;
  void ensurePixels() {
    if (!painter) return;
    auto paint = std::move(painter);
    painter = nullptr;
    paint(*this);
  }
  // Optional image file (PNG) the renderer loads instead.
  std::string texturePath;

  static std::shared_ptr<Sprite> make(std::string name, Color color = {}) {
    return std::make_shared<Sprite>(std::move(name), color);
  }
  // A sprite described in place in data: {"name": "Round", "color": [1, 1,
  // 1, 0.5], "cornerRadius": 40}; every key optional. Null and a reason
  // when it is malformed.
  static std::shared_ptr<Sprite> fromData(const nlohmann::ordered_json& data, std::string& error);
  // A picture of the interface's icon set (IconLibrary), named in data;
  // painted when first drawn.
  static std::shared_ptr<Sprite> byName(const std::string& name, std::string& error);
};

}  // namespace gf
