#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <filesystem>
#include <string>

namespace gf {

// Data files are read whole and parsed before anything of them is used, so a
// fault is found at once and named by file and place. These limits keep a
// hostile or broken file from exhausting the stack or the memory of the code
// that walks the parsed document: no data file of the game comes near them.
inline constexpr int kMostJsonDepth = 64;
inline constexpr std::size_t kMostDataFileBytes = 16u * 1024u * 1024u;

// Why a data file could not be read or parsed. `where` is "line L, column C
// (byte B)" for text that is not JSON, empty when the whole file is at fault.
struct DataFileProblem {
  std::string where;
  std::string why;

  // "WHERE: WHY", or "WHY" alone.
  std::string message() const;
};

// Reads `file` whole into `text`. Refuses a path that is not a regular file
// (a directory, a dangling link, a device), one that cannot be read and one
// larger than `mostBytes`.
bool readDataFile(const std::filesystem::path& file, std::string& text, DataFileProblem& problem,
                  std::size_t mostBytes = kMostDataFileBytes);

// Parses `text`, refusing syntax errors and nesting deeper than
// kMostJsonDepth with the line, column and byte of the fault.
bool parseJsonText(const std::string& text, nlohmann::json& out, DataFileProblem& problem);
bool parseJsonText(const std::string& text, nlohmann::ordered_json& out, DataFileProblem& problem);

// Both of the above.
bool readJsonFile(const std::filesystem::path& file, nlohmann::json& out, DataFileProblem& problem,
                  std::size_t mostBytes = kMostDataFileBytes);
bool readJsonFile(const std::filesystem::path& file, nlohmann::ordered_json& out, DataFileProblem& problem,
                  std::size_t mostBytes = kMostDataFileBytes);

}  // namespace gf
