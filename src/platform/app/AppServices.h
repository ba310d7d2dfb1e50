#pragma once

#include "platform/core/Service.h"

#include <sys/types.h>
#include <string>
#include <vector>

namespace gf {

// Settings of the application as a store-published product.
struct AppSettings {
  std::string identifier = "com.gravefire.game";
  std::string storeUrl = "https://play.google.com";  // details and developer pages live under it
  std::string developerName = "Gravefire";
  std::string privacyPolicyUrl = "https://gravefire.example/privacy";
  // Headless runs only log the pages they would open.
  bool headless = true;
};

// What the game asks of the operating system: open a web page, quit, and the
// application's own identity.
class AppServices : public Service {
 public:
  explicit AppServices(World& world, AppSettings settings = {});
  ~AppServices() override;

  // Opens an http or https address in the desktop's browser (xdg-open, started
  // directly, never through a shell) and logs "open url " + url. Anything else
  // is refused with an error line. Headless, only logs.
  bool openUrl(const std::string& url);
  // Ends the application at the end of this frame.
  void quit();
  const std::string& identifier() const { return settings_.identifier; }
  const AppSettings& settings() const { return settings_; }

  // Seconds on the clock that survives restarts (countdowns). Headless runs use
  // the world's unscaled clock from a fixed origin, so they stay repeatable.
  double clockSeconds() const;
  // Pins the clock (tests); pass a negative value to unpin.
  void setClockOverride(double seconds) { clockOverride_ = seconds; }

  // Addresses are texts of visible characters with an http or https scheme and a host.
  static bool isOpenableUrl(const std::string& url);

  void beforeFrame() override;

 private:
  void reapChildren();

  AppSettings settings_;
  std::vector<pid_t> children_;
  double clockOverride_ = -1;
};

}  // namespace gf
