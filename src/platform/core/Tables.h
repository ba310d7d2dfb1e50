#pragma once

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gf {

// Designer tables are JSON files read once, at start-up, and read strictly:
// a table that is cut short, misses a key, has a value of the wrong type or
// out of its range, or carries a key nobody reads (a typo would otherwise be
// silently ignored) is refused as a whole, with the file, the place and the
// reason. Keys that start with "_" are comments.

// Why a table was refused. `where` is a JSON pointer ("/lives/price",
// "/start/2/from") or, for text that is not JSON, a line, column and byte.
struct TableProblem {
  std::string file;
  std::string where;
  std::string why;

  // "FILE: WHERE: WHY" (or "FILE: WHY" when the problem is the whole file).
  std::string message() const;
};

namespace detail {
struct TableRead;
}

// One object of a table file. Each read checks the key's presence, type and
// range and marks it as used; the first fault refuses the whole file.
class TableObject {
 public:
  // A whole number in [min, max].
  int integer(std::string_view key, int min, int max) const;
  // Any number in [min, max].
  float number(std::string_view key, float min, float max) const;
  std::string text(std::string_view key) const;
  // A list of whole numbers, each in [min, max].
  std::vector<int> integers(std::string_view key, int min, int max) const;
  // A list of exactly `count` numbers, each in [min, max] (a position, a
  // rotation).
  std::vector<float> numbers(std::string_view key, size_t count, float min, float max) const;
  TableObject object(std::string_view key) const;
  // A list of objects (rows), in file order.
  std::vector<TableObject> rows(std::string_view key) const;

  bool has(std::string_view key) const;
  // The object's own "format" key must name the version this game reads.
  void expectFormat(int version) const;

  // Where this object is in its file ("" for the root).
  const std::string& pointer() const { return pointer_; }
  // Refuses the file with a fault of `key` in this object; an empty key
  // blames the object itself.
  [[noreturn]] void refuse(std::string_view key, const std::string& why) const;

 private:
  friend std::optional<TableProblem> readTableText(const std::string&, const std::string&,
                                                   const std::function<void(const TableObject&)>&);
  TableObject(const nlohmann::json& value, std::string pointer, detail::TableRead& read);
  const nlohmann::json& member(std::string_view key) const;
  std::string pointerOf(std::string_view key) const;

  const nlohmann::json* value_;
  std::string pointer_;
  detail::TableRead* read_;
};

// Reads `file` and hands its root object to `read`, which takes what it
// needs. Returns the problem that refused the file, if any. `read` may have
// filled part of its output before a refusal, so callers keep that output
// only when nothing is returned.
std::optional<TableProblem> readTableFile(const std::filesystem::path& file,
                                          const std::function<void(const TableObject& root)>& read);
// The same over text already in memory; `file` only names it in problems.
std::optional<TableProblem> readTableText(const std::string& text, const std::string& file,
                                          const std::function<void(const TableObject& root)>& read);

}  // namespace gf
