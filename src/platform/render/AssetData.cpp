// Meshes and materials that data files describe in place.
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cmath>

namespace gf {
namespace {

using json = nlohmann::ordered_json;

// An absent key counts as success and leaves `out` as it was, so the colour the caller put there
// beforehand serves as the default. `out` is assigned only after each element has passed, so a
// failure leaves it untouched too.
bool readColor(const json& data, const char* key, Color& out, std::string& error) {
  auto it = data.find(key);
  if (it == data.end()) return true;
  if (!it->is_array() || it->size() < 3 || it->size() > 4) {
    error = std::string("\"") + key + "\": expected [r, g, b] or [r, g, b, a]";
    return false;
  }
  // Alpha starts at 1, so a three-element [1, 0, 0] comes out opaque as (1, 0, 0, 1).
  float c[4] = {0, 0, 0, 1};
  for (size_t i = 0; i < it->size(); ++i) {
    if (!(*it)[i].is_number()) {
      error = std::string("\"") + key + "\": expected numbers";
      return false;
    }
    c[i] = (*it)[i].get<float>();
  }
  out = {c[0], c[1], c[2], c[3]};
  return true;
}

// Callers run this before reading anything, so a misspelt key is reported instead of silently
// giving a default. The object test matters as well: find() on a JSON array or number just returns
// end(), which would look like a description with every key absent.
bool onlyKeys(const json& data, std::initializer_list<const char*> keys, std::string& error) {
  if (!data.is_object()) {
    error = "expected an object";
    return false;
  }
  for (auto it = data.begin(); it != data.end(); ++it) {
    bool known = false;
    for (const char* k : keys) known = known || it.key() == k;
    if (!known) {
      error = "unknown key '" + it.key() + "'";
      return false;
    }
  }
  return true;
}

// A positive number of `shape`'s parameters, or its default.
bool positive(const json& shape, const char* key, float fallback, float& out, std::string& error) {
  auto it = shape.find(key);
  if (it == shape.end()) {
    // A fallback of 0 marks the parameter as required, as roundMesh does for "radius" and
    // "height": absence is then an error.
    if (fallback > 0) {
      out = fallback;
      return true;
    }
    error = std::string("missing \"") + key + "\"";
    return false;
  }
  if (!it->is_number() || it->get<float>() <= 0) {
    error = std::string("\"") + key + "\": expected a positive number";
    return false;
  }
  out = it->get<float>();
  return true;
}

// A whole count of `shape`'s subdivisions in [least, most], or its default.
// The top keeps a typo ("segments": 1600) from building a mesh of millions
// of triangles.
bool count(const json& shape, const char* key, int fallback, int least, int most, int& out,
           std::string& error) {
  auto it = shape.find(key);
  if (it == shape.end()) {
    out = fallback;
    return true;
  }
  // The 0 only avoids calling get() on a non-number, which would throw; the is_number() test below
  // still rejects it. Reading a double lets 12.5 be seen as fractional and 1e12 be refused before
  // the cast to int, while 12.0 passes as 12.
  const double d = it->is_number() ? it->get<double>() : 0;
  if (!it->is_number() || d != std::floor(d) || d < least || d > most) {
    error = fmt::format("\"{}\": expected a whole number from {} to {}", key, least, most);
    return false;
  }
  out = static_cast<int>(d);
  return true;
}

constexpr int kMostSegments = 64;

// Errors from here name only the parameter; Mesh::fromData puts the shape's name in front. The
// four keys are accepted for each kind, so "rings" is range-checked even for a capsule or
// cylinder, which do not use it.
std::shared_ptr<Mesh> roundMesh(const std::string& kind, const json& shape, Color color, std::string& error) {
  if (!onlyKeys(shape, {"radius", "height", "segments", "rings"}, error)) return nullptr;
  float radius, height = 0;
  int segments, rings;
  if (!positive(shape, "radius", 0, radius, error)) return nullptr;
  // A sphere skips this check, so its height stays 0 and a "height" given for it is ignored.
  if (kind != "sphere" && !positive(shape, "height", 0, height, error)) return nullptr;
  if (!count(shape, "segments", kind == "capsule" ? 10 : 12, 3, kMostSegments, segments, error))
    return nullptr;
  if (!count(shape, "rings", 8, 2, kMostSegments, rings, error)) return nullptr;
  if (kind == "sphere") return meshes::sphere(radius, segments, rings, color);
  if (kind == "capsule") return meshes::capsule(radius, height, segments, color);
  return meshes::cylinder(radius, height, segments, color);
}

}  // namespace

// Shapes are tried in the order box, sphere, capsule, cylinder and the first one present wins:
// data holding both "box" and "sphere" yields the box. On failure the result is null and `error`
// says why.
std::shared_ptr<Mesh> Mesh::fromData(const json& data, std::string& error) {
  if (!onlyKeys(data, {"box", "sphere", "capsule", "cylinder", "color"}, error)) return nullptr;
  Color color{1, 1, 1, 1};
  if (!readColor(data, "color", color, error)) return nullptr;
  if (auto box = data.find("box"); box != data.end()) {
    if (!box->is_array() || box->size() != 3 || !(*box)[0].is_number() || !(*box)[1].is_number() ||
        !(*box)[2].is_number()) {
      error = "\"box\": expected its size [x, y, z]";
      return nullptr;
    }
    return meshes::box({(*box)[0].get<float>(), (*box)[1].get<float>(), (*box)[2].get<float>()}, color);
  }
  for (const char* kind : {"sphere", "capsule", "cylinder"})
    if (auto shape = data.find(kind); shape != data.end()) {
      auto mesh = roundMesh(kind, *shape, color, error);
      if (!mesh) error = std::string("\"") + kind + "\": " + error;
      // Returned even when null, so a faulty shape keeps its own message and the search does not
      // go on to the next kind.
      return mesh;
    }
  error = "expected one of \"box\", \"sphere\", \"capsule\" or \"cylinder\"";
  return nullptr;
}

// Every key is optional, and an absent one keeps what a default-constructed Material holds. A
// failure part-way discards the half-filled material.
std::shared_ptr<Material> Material::fromData(const json& data, std::string& error) {
  if (!onlyKeys(data, {"name", "albedo", "emissive", "shading", "unlit"}, error)) return nullptr;
  auto m = std::make_shared<Material>();
  if (auto name = data.find("name"); name != data.end()) {
    // The comma operator sets `error` first and then yields the null that is returned.
    if (!name->is_string()) return error = "\"name\": expected a text", nullptr;
    m->name = name->get<std::string>();
  }
  if (!readColor(data, "albedo", m->albedo, error) || !readColor(data, "emissive", m->emissive, error))
    return nullptr;
  if (auto shading = data.find("shading"); shading != data.end()) {
    // Comparing JSON with a text is simply false for other types, so a number here ends in the
    // error branch without throwing.
    if (*shading == "flat")
      m->shading = Shading::Flat;
    else if (*shading == "smooth")
      m->shading = Shading::Smooth;
    else
      return error = "\"shading\": expected \"flat\" or \"smooth\"", nullptr;
  }
  if (auto unlit = data.find("unlit"); unlit != data.end()) {
    if (!unlit->is_boolean()) return error = "\"unlit\": expected true or false", nullptr;
    m->unlit = unlit->get<bool>();
  }
  return m;
}

}  // namespace gf
