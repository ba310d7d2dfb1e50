/*
 * Shows one loading tip at a time and turns to the next after `secondsEach`. onEnable only
 * previews the tip that nextFirstTip_ selects, and the first update claims it, so a showing that
 * ends before any update uses up no tip.
 */
#include "content/home/LoadingTips.h"

#include "platform/core/Log.h"
#include "platform/core/Tables.h"
#include "platform/core/World.h"

#include <utility>

namespace gf::content::home {

void LoadingTips::loadFrom(const std::filesystem::path& file) {
  // Read into locals first, so a file with a problem leaves the current tips and timing as they
  // were.
  std::vector<std::string> read;
  float each = secondsEach;
  const auto problem = gf::readTableFile(file, [&](const gf::TableObject& root) {
    root.expectFormat(1);
    each = root.number("secondsEach", 0.5f, 60);
    for (const gf::TableObject& row : root.rows("tips")) read.push_back(row.text("text"));
    if (read.empty()) root.refuse("tips", "expected at least one tip");
  });
  if (problem) {
    gf::Log::error(problem->message());
    return;
  }
  tips = std::move(read);
  secondsEach = each;
  shownFor_ = 0;
  claimed_ = false;
}

void LoadingTips::onEnable() {
  claimed_ = false;
  shownFor_ = 0;
  // The tip this showing will claim, up before the screen is first drawn.
  if (!tips.empty()) {
    index_ = nextFirstTip_ % tips.size();
    show();
  }
}

void LoadingTips::show() {
  // Callers must rule out an empty list first, since the remainder divides by its size.
  if (gf::Text* t = text.get()) t->text = tips[index_ % tips.size()];
}

void LoadingTips::update() {
  if (tips.empty()) return;
  // Claimed on the first frame the screen is seen, not when it is built.
  if (!claimed_) {
    claimed_ = true;
    // With 3 tips and nextFirstTip_ at 4, this showing starts at index 1 and the next at index 2.
    index_ = nextFirstTip_++ % tips.size();
    shownFor_ = 0;
  }
  shownFor_ += world().time().unscaledDeltaTime;
  if (shownFor_ >= secondsEach) {
    shownFor_ = 0;
    index_ = (index_ + 1) % tips.size();
  }
  show();
}

void LoadingTips::reflect(gf::ClassBuilder<LoadingTips>& c) {
  c.field("text", &LoadingTips::text)
      .field("tips", &LoadingTips::tips)
      .field("secondsEach", &LoadingTips::secondsEach);
}

}  // namespace gf::content::home
