#pragma once

#include "platform/ui/Sprite.h"

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace gf {

// Flat vector pictures for the interface, described as layered shapes in
// one data file (ui/icons.json under the asset root) and painted into
// sprite pixels when first needed. Every picture of the file shares its outline
// and palette, so a set drawn there reads as one style.
//
// File: {"format": 1, "pixelsPerUnit": 2, "outline": {"width": 2.5,
// "color": "ink"}, "palette": {"ink": [r, g, b(, a)]}, "icons": {"Name":
// {"size": [w, h], "shapes": [...]}}}. Units run from the top-left corner.
// A shape is one of {"circle": [cx, cy, r]}, {"ellipse": [cx, cy, rx, ry]},
// {"box": [x0, y0, x1, y1], "radius": r}, {"ring": [cx, cy, r, width]},
// {"line": [x0, y0, x1, y1, width]} or {"polygon": [x0, y0, x1, y1, ...]},
// with "color" (a palette name or [r, g, b(, a)]); "cut": true erases
// instead of painting, "outline": false keeps a shape out of the outline.
class IconLibrary {
 public:
  // The named picture; null, with the reason (file and place), when the
  // file or the picture is missing or malformed.
  static std::shared_ptr<Sprite> find(const std::string& name, std::string& error);
  // The same, logging the reason once and returning null.
  static std::shared_ptr<Sprite> get(const std::string& name);
  // The same picture with its size set and its pixels left to be painted
  // when it is first drawn (Sprite::ensurePixels): an interface builds many
  // pictures it does not show at once, and a run without a screen none.
  // It is the very sprite find() gives, painted or not.
  static std::shared_ptr<Sprite> findUnpainted(const std::string& name, std::string& error);
  static std::shared_ptr<Sprite> getUnpainted(const std::string& name);
  // Every picture name of the file, in file order (empty when unusable).
  static std::vector<std::string> names();
  // Reads another file from now on (tests); forgets what was painted.
  static void setFile(const std::filesystem::path& file);

  // Paints one picture description of a file with the file's palette,
  // outline and scale. Null and the reason when it is malformed.
  static std::shared_ptr<Sprite> paint(const std::string& name, const nlohmann::ordered_json& file,
                                       std::string& error);
};

}  // namespace gf
