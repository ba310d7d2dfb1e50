#pragma once

#include "platform/core/Asset.h"
#include "platform/core/Color.h"
#include "platform/core/Object.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace gf {

// Names of an enumeration's values, for printing and parsing.
struct EnumNames {
  std::vector<std::pair<std::string, int>> entries;
  const char* nameOf(int v) const;
  std::optional<int> valueOf(const std::string& name) const;
};

struct EnumValue {
  int value = 0;
  const EnumNames* names = nullptr;
};
struct RefValue {
  Handle handle;  // a GameObject or a Component, or null
};
struct AssetValue {
  std::shared_ptr<Asset> asset;
};

// A dynamically typed value: what reflection reads and writes, what button
// bindings pass as arguments and what the scenario runner prints.
using Value = std::variant<std::monostate, bool, int, float, std::string, glm::vec2, glm::vec3, Color,
                           EnumValue, RefValue, AssetValue>;

// Printing rules of the scenario runner: integers in decimal, floats in
// shortest round-trip form, true/false, texts quoted, vectors and colours as
// one quoted text of numbers, enumerations by name, references by object path.
std::string formatValue(const Value& v);
std::string formatFloat(float f);

// Conversions used when setting a field from another representation.
std::optional<bool> asBool(const Value& v);
std::optional<int> asInt(const Value& v);
std::optional<float> asFloat(const Value& v);
std::optional<std::string> asText(const Value& v);

// Path of an object for printing ("UI/InGameUI/Helth"); components print as
// their object's path. "none" for null.
std::string objectPath(Handle h);

}  // namespace gf
