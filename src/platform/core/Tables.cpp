/*
 * Reads JSON tables strictly. The text is parsed, its root is wrapped in a TableObject and handed
 * to the caller's callback; each typed read goes through member(), which records the key's JSON
 * pointer in one shared TableRead. After the callback a second walk over the document refuses a
 * key that was not recorded. Faults travel as a thrown TableRefusal, which readTableText turns
 * into a returned TableProblem. A TableObject points into the document and the record, both locals
 * of readTableText, so it must not be kept after the callback.
 */
#include "platform/core/Tables.h"

#include "platform/core/DataFile.h"
#include "platform/core/JsonPointer.h"

#include <nlohmann/json.hpp>

#include <fmt/format.h>

#include <limits>
#include <set>

namespace gf {
namespace detail {

struct TableRead {
  // Pointers of every key that was read, so what was not can be refused.
  std::set<std::string, std::less<>> used;
};

}  // namespace detail

namespace {

// Thrown by a refusal, caught where the file is read.
struct TableRefusal {
  // A JSON pointer, or "top level" when the root lacks a key; empty when the root itself is
  // blamed, and message() then leaves the place out.
  std::string where;
  std::string why;
};

std::string inQuotes(std::string_view key) {
  return fmt::format("\"{}\"", key);
}

bool isComment(std::string_view key) {
  return !key.empty() && key.front() == '_';
}

// A key the reading code never asked for is a typo or a leftover; either
// way the designer meant something the game will not do.
void refuseUnusedKeys(const nlohmann::json& value, const std::string& pointer,
                      const detail::TableRead& read) {
  if (value.is_object()) {
    for (auto it = value.begin(); it != value.end(); ++it) {
      // Skips the whole subtree, so nothing below a comment key is checked either.
      if (isComment(it.key())) continue;
      const std::string child = pointer + "/" + jsonPointerKey(it.key());
      // Recording an object does not cover its contents: after object("start") the walk goes on
      // into "/start" and wants each key there to have been read as well.
      if (!read.used.count(child)) throw TableRefusal{child, "unknown key " + inQuotes(it.key())};
      refuseUnusedKeys(it.value(), child, read);
    }
  } else if (value.is_array()) {
    for (size_t i = 0; i < value.size(); ++i) {
      const std::string child = pointer + "/" + std::to_string(i);
      // Elements of a list of numbers are read as a whole with the list.
      if (read.used.count(child)) refuseUnusedKeys(value[i], child, read);
    }
  }
}

}  // namespace

std::string TableProblem::message() const {
  if (where.empty()) return file + ": " + why;
  return file + ": " + where + ": " + why;
}

TableObject::TableObject(const nlohmann::json& value, std::string pointer, detail::TableRead& read)
    : value_(&value), pointer_(std::move(pointer)), read_(&read) {}

// Must build the same text as refuseUnusedKeys does, since the two are compared as strings: key
// "price" of the object at "/lives" is "/lives/price" in both.
std::string TableObject::pointerOf(std::string_view key) const {
  return pointer_ + "/" + jsonPointerKey(key);
}

void TableObject::refuse(std::string_view key, const std::string& why) const {
  throw TableRefusal{key.empty() ? pointer_ : pointerOf(key), why};
}

// Does not record the key: one that is found here but not read afterwards still refuses the file.
bool TableObject::has(std::string_view key) const {
  return value_->contains(key);
}

// A missing key has no place of its own in the file, so the enclosing object is blamed. The key is
// recorded before its type is checked, which hides nothing, as a wrong type refuses the file
// anyway.
const nlohmann::json& TableObject::member(std::string_view key) const {
  auto it = value_->find(key);
  if (it == value_->end())
    throw TableRefusal{pointer_.empty() ? "top level" : pointer_, "has no " + inQuotes(key)};
  read_->used.insert(pointerOf(key));
  return *it;
}

namespace {

int checkedInteger(const nlohmann::json& v, const std::string& where, std::string_view name, int min,
                   int max) {
  // A literal such as 3.0 is held as a floating-point number and refused here, although its value
  // is whole.
  if (!v.is_number_integer()) throw TableRefusal{where, inQuotes(name) + " is not a whole number"};
  // Converting an unsigned value above the int64_t maximum would wrap: 18446744073709551615 would
  // become -1 and pass a range that starts at -1. Such values are refused without being converted.
  const bool huge =
      v.is_number_unsigned() && v.get<uint64_t>() > uint64_t(std::numeric_limits<int64_t>::max());
  const int64_t n = huge ? 0 : v.get<int64_t>();
  if (huge || n < min || n > max)
    throw TableRefusal{where, fmt::format("{} is out of range ({} to {})", inQuotes(name), min, max)};
  return static_cast<int>(n);
}

}  // namespace

int TableObject::integer(std::string_view key, int min, int max) const {
  return checkedInteger(member(key), pointerOf(key), key, min, max);
}

float TableObject::number(std::string_view key, float min, float max) const {
  const nlohmann::json& v = member(key);
  if (!v.is_number()) refuse(key, inQuotes(key) + " is not a number");
  // Compared as a double, before narrowing: with a maximum of 1, the value 1.00000001 is refused,
  // whereas as a float it would round to 1 and pass.
  const double d = v.get<double>();
  if (d < min || d > max) refuse(key, fmt::format("{} is out of range ({} to {})", inQuotes(key), min, max));
  return static_cast<float>(d);
}

std::string TableObject::text(std::string_view key) const {
  const nlohmann::json& v = member(key);
  if (!v.is_string()) refuse(key, inQuotes(key) + " is not a text");
  return v.get<std::string>();
}

// An empty list is accepted and gives an empty vector. A bad element is blamed by its own pointer,
// ending in its index from 0.
std::vector<int> TableObject::integers(std::string_view key, int min, int max) const {
  const nlohmann::json& v = member(key);
  if (!v.is_array()) refuse(key, inQuotes(key) + " is not a list");
  std::vector<int> out;
  const std::string list = pointerOf(key);
  for (size_t i = 0; i < v.size(); ++i)
    out.push_back(
        checkedInteger(v[i], list + "/" + std::to_string(i), fmt::format("{}[{}]", key, i), min, max));
  return out;
}

std::vector<float> TableObject::numbers(std::string_view key, size_t count, float min, float max) const {
  const nlohmann::json& v = member(key);
  // The length is settled first, so a caller that gets a result can index all `count` elements.
  if (!v.is_array() || v.size() != count)
    refuse(key, fmt::format("{} is not a list of {} numbers", inQuotes(key), count));
  std::vector<float> out;
  const std::string list = pointerOf(key);
  for (size_t i = 0; i < v.size(); ++i) {
    const std::string where = list + "/" + std::to_string(i);
    if (!v[i].is_number()) throw TableRefusal{where, fmt::format("{}[{}] is not a number", key, i)};
    const double d = v[i].get<double>();
    if (d < min || d > max)
      throw TableRefusal{where, fmt::format("{}[{}] is out of range ({} to {})", key, i, min, max)};
    out.push_back(static_cast<float>(d));
  }
  return out;
}

// The child shares this object's record, so what is read through it counts in the final walk.
TableObject TableObject::object(std::string_view key) const {
  const nlohmann::json& v = member(key);
  if (!v.is_object()) refuse(key, inQuotes(key) + " is not an object");
  return TableObject(v, pointerOf(key), *read_);
}

std::vector<TableObject> TableObject::rows(std::string_view key) const {
  const nlohmann::json& v = member(key);
  if (!v.is_array()) refuse(key, inQuotes(key) + " is not a list");
  std::vector<TableObject> out;
  const std::string list = pointerOf(key);
  for (size_t i = 0; i < v.size(); ++i) {
    const std::string row = list + "/" + std::to_string(i);
    if (!v[i].is_object())
      throw TableRefusal{row, fmt::format("row {} of {} is not an object", i + 1, inQuotes(key))};
    // Without this mark refuseUnusedKeys would not go down into the row, and a mistyped key there
    // would pass. The pointer counts rows from 0 and the message from 1: the second row is
    // "/start/1" and "row 2".
    read_->used.insert(row);
    out.push_back(TableObject(v[i], row, *read_));
  }
  return out;
}

void TableObject::expectFormat(int version) const {
  // The full int range lets any version through to the comparison, so a wrong one is reported as a
  // format mismatch and not as out of range.
  const int found = integer("format", std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
  if (found != version)
    refuse("format", fmt::format("is format {}; this game reads format {}", found, version));
}

std::optional<TableProblem> readTableText(const std::string& text, const std::string& file,
                                          const std::function<void(const TableObject&)>& read) {
  nlohmann::json doc;
  if (DataFileProblem problem; !parseJsonText(text, doc, problem))
    return TableProblem{file, problem.where, problem.why};
  if (!doc.is_object()) return TableProblem{file, "", "does not hold a JSON object"};
  detail::TableRead state;
  try {
    // The walk for unused keys has to follow the callback, when the record is complete. Only
    // TableRefusal is caught; another exception thrown by the callback passes on to the caller.
    read(TableObject(doc, "", state));
    refuseUnusedKeys(doc, "", state);
  } catch (const TableRefusal& r) {
    return TableProblem{file, r.where, r.why};
  }
  return std::nullopt;
}

std::optional<TableProblem> readTableFile(const std::filesystem::path& file,
                                          const std::function<void(const TableObject&)>& read) {
  std::string text;
  if (DataFileProblem problem; !readDataFile(file, text, problem))
    return TableProblem{file.string(), problem.where, problem.why};
  return readTableText(text, file.string(), read);
}

}  // namespace gf
