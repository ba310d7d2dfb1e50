/*
 * Prints dynamically typed values and converts between some of their types. formatValue visits
 * whichever alternative the variant holds, and the as... functions return nothing when a
 * conversion would not be faithful or is not offered, so callers can tell a refusal from a zero or
 * false.
 */
#include "platform/core/Value.h"

#include <charconv>
#include <cmath>

namespace gf {

const char* EnumNames::nameOf(int v) const {
  // The first entry wins when two names share a value. The returned pointer belongs to the entry
  // and lasts only while the entries stay unchanged.
  for (const auto& [n, x] : entries)
    if (x == v) return n.c_str();
  return nullptr;
}

std::optional<int> EnumNames::valueOf(const std::string& name) const {
  for (const auto& [n, x] : entries)
    if (n == name) return x;
  return std::nullopt;
}

std::string formatFloat(float f) {
  if (std::isnan(f)) return "nan";
  if (std::isinf(f)) return f > 0 ? "inf" : "-inf";
  char buf[64];
  // Writes the shortest digits that read back as the same float, so 0.1f gives "0.1". No
  // terminator is written, hence the end pointer below.
  auto res = std::to_chars(buf, buf + sizeof buf, f);
  return std::string(buf, res.ptr);
}

std::string formatValue(const Value& v) {
  struct Visitor {
    std::string operator()(std::monostate) const { return "none"; }
    std::string operator()(bool b) const { return b ? "true" : "false"; }
    std::string operator()(int i) const { return std::to_string(i); }
    std::string operator()(float f) const { return formatFloat(f); }
    std::string operator()(const std::string& s) const { return "\"" + s + "\""; }
    std::string operator()(const glm::vec2& p) const {
      return "\"" + formatFloat(p.x) + " " + formatFloat(p.y) + "\"";
    }
    std::string operator()(const glm::vec3& p) const {
      return "\"" + formatFloat(p.x) + " " + formatFloat(p.y) + " " + formatFloat(p.z) + "\"";
    }
    std::string operator()(const Color& c) const {
      return "\"" + formatFloat(c.r) + " " + formatFloat(c.g) + " " + formatFloat(c.b) + " " +
             formatFloat(c.a) + "\"";
    }
    std::string operator()(const EnumValue& e) const {
      // A value without a name, or without a name table, prints as its number.
      const char* n = e.names ? e.names->nameOf(e.value) : nullptr;
      return n ? std::string(n) : std::to_string(e.value);
    }
    std::string operator()(const RefValue& r) const { return objectPath(r.handle); }
    std::string operator()(const AssetValue& a) const {
      return a.asset ? "\"" + a.asset->name + "\"" : "none";
    }
  };
  return std::visit(Visitor{}, v);
}

std::optional<bool> asBool(const Value& v) {
  if (auto* b = std::get_if<bool>(&v)) return *b;
  if (auto* i = std::get_if<int>(&v)) return *i != 0;
  if (auto* s = std::get_if<std::string>(&v)) {
    // Only these spellings count: "TRUE" and "1" as texts give nothing, while the int 1 gives
    // true.
    if (*s == "true" || *s == "True") return true;
    if (*s == "false" || *s == "False") return false;
  }
  return std::nullopt;
}

std::optional<int> asInt(const Value& v) {
  if (auto* i = std::get_if<int>(&v)) return *i;
  if (auto* b = std::get_if<bool>(&v)) return *b ? 1 : 0;
  if (auto* f = std::get_if<float>(&v)) {
    // 3.0 gives 3 and 2.5 gives nothing. The bound keeps the cast inside int, whose maximum is
    // 2147483647; NaN fails the first test and infinity the second.
    if (std::floor(*f) == *f && std::fabs(*f) < 2.1e9f) return static_cast<int>(*f);
    return std::nullopt;
  }
  if (auto* e = std::get_if<EnumValue>(&v)) return e->value;
  return std::nullopt;
}

std::optional<float> asFloat(const Value& v) {
  if (auto* f = std::get_if<float>(&v)) return *f;
  // Ints beyond 16777216 may round: 16777217 becomes 16777216.
  if (auto* i = std::get_if<int>(&v)) return static_cast<float>(*i);
  return std::nullopt;
}

std::optional<std::string> asText(const Value& v) {
  if (auto* s = std::get_if<std::string>(&v)) return *s;
  return std::nullopt;
}

}  // namespace gf
