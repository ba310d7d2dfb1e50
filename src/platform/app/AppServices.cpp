#include "platform/app/AppServices.h"

#include "platform/core/Log.h"
#include "platform/core/World.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstring>

extern char** environ;

namespace gf {
namespace {

// Headless clocks start here (a fixed moment), so stored end times stay
// comparable between repeatable runs.
constexpr double kHeadlessClockOrigin = 1'700'000'000.0;

bool startsWithNoCase(const std::string& s, const std::string& prefix) {
  return s.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), s.begin(), [](char a, char b) {
           return std::tolower(static_cast<unsigned char>(b)) == a;  // a from the prefix, b from s
         });
}

}  // namespace

AppServices::AppServices(World& world, AppSettings settings)
    : Service(world), settings_(std::move(settings)) {}

AppServices::~AppServices() {
  // Browsers live on after us; only collect the ones already gone.
  reapChildren();
}

bool AppServices::isOpenableUrl(const std::string& url) {
  std::string rest;
  if (startsWithNoCase(url, "https://"))
    rest = url.substr(8);
  else if (startsWithNoCase(url, "http://"))
    rest = url.substr(7);
  else
    return false;
  if (rest.empty() || rest[0] == '/') return false;  // no host
  return std::all_of(url.begin(), url.end(), [](char c) {
    const auto u = static_cast<unsigned char>(c);
    return u > 0x20 && u != 0x7f;
  });
}

bool AppServices::openUrl(const std::string& url) {
  if (!isOpenableUrl(url)) {
    Log::errorf("open url refused: '{}' is not an http or https address", url);
    return false;
  }
  Log::info("open url " + url);
  if (settings_.headless) return true;
  // Started directly with its argument vector: nothing in the address is
  // ever read by a shell, and a checked address cannot pass for an option.
  std::string program = "xdg-open";
  std::vector<char*> argv{program.data(), const_cast<char*>(url.c_str()), nullptr};
  pid_t pid = 0;
  const int rc = ::posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ);
  if (rc != 0) {
    Log::errorf("open url failed: cannot start xdg-open ({})", std::strerror(rc));
    return false;
  }
  children_.push_back(pid);
  return true;
}

void AppServices::quit() {
  Log::info("quit requested");
  world().requestQuit();
}

double AppServices::clockSeconds() const {
  if (clockOverride_ >= 0) return clockOverride_;
  if (settings_.headless) return kHeadlessClockOrigin + world().time().unscaledTime;
  using namespace std::chrono;
  return duration<double>(system_clock::now().time_since_epoch()).count();
}

void AppServices::reapChildren() {
  std::erase_if(children_, [](pid_t pid) {
    int status = 0;
    return ::waitpid(pid, &status, WNOHANG) != 0;  // finished, or not ours to wait for any more
  });
}

void AppServices::beforeFrame() {
  if (!children_.empty()) reapChildren();
}

}  // namespace gf
