/*
 * Builds a sprite from a small data object, or passes a name on to the icon set. Reading is
 * strict: the first bad value or unknown key ends it with null and a reason, and the half-filled
 * sprite is dropped.
 */
#include "platform/ui/Sprite.h"

#include "platform/ui/IconLibrary.h"

#include <nlohmann/json.hpp>

namespace gf {

std::shared_ptr<Sprite> Sprite::fromData(const nlohmann::ordered_json& data, std::string& error) {
  if (!data.is_object())
    return error = "a sprite is an object of \"name\", \"color\" and \"cornerRadius\"", nullptr;
  auto sprite = std::make_shared<Sprite>();
  for (auto it = data.begin(); it != data.end(); ++it) {
    const std::string& key = it.key();
    const auto& v = it.value();
    if (key == "name") {
      if (!v.is_string()) return error = "\"name\": expected a text", nullptr;
      sprite->name = v.get<std::string>();
    } else if (key == "color") {
      if (!v.is_array() || v.size() < 3 || v.size() > 4)
        return error = "\"color\": expected [r, g, b] or [r, g, b, a]", nullptr;
      // Alpha keeps its 1 when only three numbers are given: [1, 0, 0] becomes 1, 0, 0, 1.
      float c[4] = {0, 0, 0, 1};
      for (size_t i = 0; i < v.size(); ++i) {
        if (!v[i].is_number()) return error = "\"color\": expected numbers", nullptr;
        c[i] = v[i].get<float>();
      }
      sprite->color = {c[0], c[1], c[2], c[3]};
    } else if (key == "cornerRadius") {
      // The type is tested first because get<float>() throws on a text.
      if (!v.is_number() || v.get<float>() < 0)
        return error = "\"cornerRadius\": expected a number of pixels, 0 or more", nullptr;
      sprite->cornerRadius = v.get<float>();
    } else {
      // A misspelt key is reported here instead of quietly leaving a default in place.
      return error = "unknown key \"" + key + "\" (a sprite has \"name\", \"color\" and \"cornerRadius\")",
             nullptr;
    }
  }
  return sprite;
}

std::shared_ptr<Sprite> Sprite::byName(const std::string& name, std::string& error) {
  return IconLibrary::findUnpainted(name, error);
}

}  // namespace gf
