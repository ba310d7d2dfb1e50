#include "platform/core/DataFile.h"

#include <nlohmann/json.hpp>

#include <fmt/format.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>

namespace gf {
namespace {

std::string placeOf(const std::string& text, std::size_t byte) {
  int line = 1, column = 1;
  for (std::size_t i = 0; i < byte && i < text.size(); ++i) {
    if (text[i] == '\n') {
      ++line;
      column = 1;
    } else {
      ++column;
    }
  }
  return fmt::format("line {}, column {} (byte {})", line, column, byte + 1);
}

// Calls visit(i) for every byte of `text` outside its strings, in order,
// until visit returns false. Returns false when visit stopped it.
template <typename Visit>
bool eachByteOutsideStrings(const std::string& text, Visit visit) {
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (c == '\\')
        ++i;
      else if (c == '"')
        inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (!visit(i)) {
      return false;
    }
  }
  return true;
}

// The parser itself keeps its own stack, but every walk over the document
// (copying, printing, checking) recurses; so the depth is checked on the raw
// text, before any of them can run.
bool depthWithinLimit(const std::string& text, DataFileProblem& problem) {
  int depth = 0;
  return eachByteOutsideStrings(text, [&](std::size_t i) {
    const char c = text[i];
    if (c == '[' || c == '{') {
      if (++depth > kMostJsonDepth) {
        problem = {placeOf(text, i), fmt::format("is nested more than {} levels deep", kMostJsonDepth)};
        return false;
      }
    } else if (c == ']' || c == '}') {
      --depth;
    }
    return true;
  });
}

// The first place `token` stands outside a string as a whole token: the
// library names a number too large for a double, but not where it is.
std::size_t tokenAt(const std::string& text, const std::string& token) {
  auto partOfNumber = [](char c) {
    return std::isdigit(static_cast<unsigned char>(c)) || std::strchr("+-.eE", c);
  };
  std::size_t found = 0;
  eachByteOutsideStrings(text, [&](std::size_t i) {
    if (text.compare(i, token.size(), token) == 0 && (i == 0 || !partOfNumber(text[i - 1])) &&
        (i + token.size() >= text.size() || !partOfNumber(text[i + token.size()]))) {
      found = i;
      return false;
    }
    return true;
  });
  return found;
}

}  // namespace

std::string DataFileProblem::message() const {
  return where.empty() ? why : where + ": " + why;
}

bool readDataFile(const std::filesystem::path& file, std::string& text, DataFileProblem& problem,
                  std::size_t mostBytes) {
  std::error_code ec;
  const auto status = std::filesystem::status(file, ec);
  if (ec || !std::filesystem::exists(status)) {
    problem = {"", "cannot read the file (there is no such file)"};
    return false;
  }
  if (std::filesystem::is_directory(status)) {
    problem = {"", "cannot read the file (it is a folder, not a file)"};
    return false;
  }
  if (!std::filesystem::is_regular_file(status)) {
    problem = {"", "cannot read the file (it is not a regular file)"};
    return false;
  }
  const auto size = std::filesystem::file_size(file, ec);
  if (ec) {
    problem = {"", "cannot read the file (" + ec.message() + ")"};
    return false;
  }
  if (size > mostBytes) {
    problem = {"", fmt::format("is {} bytes; a data file may hold at most {}", size, mostBytes)};
    return false;
  }
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    problem = {"", fmt::format("cannot read the file ({})", std::strerror(errno))};
    return false;
  }
  text.assign(static_cast<std::size_t>(size), '\0');
  in.read(text.data(), static_cast<std::streamsize>(size));
  // A file that grew meanwhile is read to its size at the start; one that
  // shrank is cut short and fails to parse, which names it.
  text.resize(static_cast<std::size_t>(in.gcount()));
  if (in.bad()) {
    problem = {"", "cannot read the file (a read error)"};
    return false;
  }
  return true;
}

namespace {

template <class Json>
bool parseAs(const std::string& text, Json& out, DataFileProblem& problem) {
  if (!depthWithinLimit(text, problem)) return false;
  try {
    out = Json::parse(text);
  } catch (const nlohmann::json::parse_error& e) {
    // The library's text carries its own tag and position; keep its reason.
    std::string reason = e.what();
    if (auto at = reason.find("]: "); at != std::string::npos) reason = reason.substr(at + 3);
    if (auto colon = reason.find(": "); colon != std::string::npos) reason = reason.substr(colon + 2);
    const std::size_t byte = e.byte > 0 ? e.byte - 1 : 0;
    const bool cutShort = e.byte >= text.size();
    problem = {placeOf(text, byte), std::string(cutShort ? "is not valid JSON (the file ends too soon): "
                                                         : "is not valid JSON: ") +
                                        reason};
    return false;
  } catch (const nlohmann::json::out_of_range& e) {
    // A number beyond a double's range ("1e400"): the one other fault the
    // parser throws, as a different type.
    std::string reason = e.what();
    std::string token;
    if (auto open = reason.find('\''), close = reason.rfind('\''); open != std::string::npos && close > open)
      token = reason.substr(open + 1, close - open - 1);
    problem = {placeOf(text, token.empty() ? 0 : tokenAt(text, token)),
               "is not valid JSON: the number " + token + " is out of range"};
    return false;
  }
  return true;
}

template <class Json>
bool readAs(const std::filesystem::path& file, Json& out, DataFileProblem& problem, std::size_t mostBytes) {
  std::string text;
  return readDataFile(file, text, problem, mostBytes) && parseAs(text, out, problem);
}

}  // namespace

bool parseJsonText(const std::string& text, nlohmann::json& out, DataFileProblem& problem) {
  return parseAs(text, out, problem);
}

bool parseJsonText(const std::string& text, nlohmann::ordered_json& out, DataFileProblem& problem) {
  return parseAs(text, out, problem);
}

bool readJsonFile(const std::filesystem::path& file, nlohmann::json& out, DataFileProblem& problem,
                  std::size_t mostBytes) {
  return readAs(file, out, problem, mostBytes);
}

bool readJsonFile(const std::filesystem::path& file, nlohmann::ordered_json& out, DataFileProblem& problem,
                  std::size_t mostBytes) {
  return readAs(file, out, problem, mostBytes);
}

}  // namespace gf
