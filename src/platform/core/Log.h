#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <vector>

namespace gf {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
  LogLevel level;
  std::string text;
};

// The debug log: every line goes to standard error and is kept in memory so
// tests and scenario scripts can ask what was said.
class Log {
 public:
  static void write(LogLevel level, std::string_view text);
  static void info(std::string_view text) { write(LogLevel::Info, text); }
  static void warning(std::string_view text) { write(LogLevel::Warning, text); }
  static void error(std::string_view text) { write(LogLevel::Error, text); }

  template <class... Args>
  static void infof(fmt::format_string<Args...> f, Args&&... args) {
    info(fmt::format(f, std::forward<Args>(args)...));
  }
  template <class... Args>
  static void warningf(fmt::format_string<Args...> f, Args&&... args) {
    warning(fmt::format(f, std::forward<Args>(args)...));
  }
  template <class... Args>
  static void errorf(fmt::format_string<Args...> f, Args&&... args) {
    error(fmt::format(f, std::forward<Args>(args)...));
  }

  static const std::vector<LogLine>& lines();
  // Lines so far whose text contains `needle`.
  static int count(std::string_view needle);
  static void clear();
  // Quiet mode keeps capturing but stops echoing to standard error
  // (benchmarks and noisy tests).
  static void setEcho(bool echo);
};

}  // namespace gf
