#pragma once

#include "platform/core/Asset.h"
#include "platform/core/Color.h"
#include "platform/render/Texture.h"

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>

namespace gf {

enum class Shading { Flat, Smooth };

// How a surface looks: albedo (times the mesh's vertex colours and the
// optional texture), light of its own, and faceted or smooth shading.
class Material : public Asset {
 public:
  explicit Material(std::string name = {}, Color albedo = {1, 1, 1, 1}, Shading shading = Shading::Flat)
      : Asset(std::move(name)), albedo(albedo), shading(shading) {}

  Color albedo{1, 1, 1, 1};
  std::shared_ptr<Texture> texture;
  Color emissive{0, 0, 0, 1};
  Shading shading = Shading::Flat;
  // Unlit surfaces show albedo + emissive only (sky domes, glowing signs).
  bool unlit = false;

  uint64_t id() const { return id_; }

  // Described in data: {"name": "brass", "albedo": [r, g, b(, a)],
  // "emissive": [...], "shading": "flat" | "smooth", "unlit": false}.
  static std::shared_ptr<Material> fromData(const nlohmann::ordered_json& data, std::string& error);

 private:
  uint64_t id_ = nextId();
  static uint64_t nextId();
};

}  // namespace gf
