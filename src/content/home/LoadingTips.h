#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

#include <filesystem>
#include <string>
#include <vector>

namespace gf::content::home {

// The loading screen's tip line: each tip for `secondsEach` of real time,
// then the next, round and round. Each loading screen of a run starts one
// tip further on, so a quick load still shows the player something new.
class LoadingTips : public gf::Component {
  GF_COMPONENT(LoadingTips, gf::Component)
 public:
  gf::Ref<gf::Text> text;
  std::vector<std::string> tips;
  float secondsEach = 2.5f;

  // Takes the tips from `file`; a file refused is named in the log and
  // leaves the tips as they were.
  void loadFrom(const std::filesystem::path& file);

  void onEnable() override;
  void update() override;

  static void reflect(gf::ClassBuilder<LoadingTips>& c);

 private:
  void show();
  static inline size_t nextFirstTip_ = 0;
  float shownFor_ = 0;
  size_t index_ = 0;
  bool claimed_ = false;
};

}  // namespace gf::content::home
