#include "platform/core/Log.h"

#include <cstdio>
#include <mutex>

namespace gf {
namespace {
std::vector<LogLine>& store() {
  static std::vector<LogLine> lines;
  return lines;
}
bool& echo() {
  static bool on = true;
  return on;
}
// Data may be checked on a worker thread while the window is made, and
// both may log.
std::mutex& guard() {
  static std::mutex m;
  return m;
}
// A long soak could log forever; keep the newest lines and a count of the rest.
constexpr size_t kMaxLines = 200000;
}  // namespace

void Log::write(LogLevel level, std::string_view text) {
  std::lock_guard lock(guard());
  if (echo()) {
    const char* tag = level == LogLevel::Info ? "info" : level == LogLevel::Warning ? "warning" : "error";
    std::fprintf(stderr, "[%s] %.*s\n", tag, static_cast<int>(text.size()), text.data());
  }
  auto& lines = store();
  if (lines.size() >= kMaxLines) lines.erase(lines.begin(), lines.begin() + kMaxLines / 2);
  lines.push_back({level, std::string(text)});
}

const std::vector<LogLine>& Log::lines() {
  return store();
}

int Log::count(std::string_view needle) {
  std::lock_guard lock(guard());
  int n = 0;
  for (const auto& l : store())
    if (l.text.find(needle) != std::string::npos) ++n;
  return n;
}

void Log::clear() {
  std::lock_guard lock(guard());
  store().clear();
}
void Log::setEcho(bool on) {
  echo() = on;
}

}  // namespace gf
