// The levels' HUD (the wave levels' and the hunt's) as a player sees and taps it, on a desktop window and on
// phones held sideways: every control on screen and clear of the others,
// buttons a thumb can hit, texts that can be read, and panels that keep the
// game's attention while they are up.
#include "content/hunt/HuntScene.h"
#include "content/play/PlayScene.h"

#include "game/flow/FlowWorld.h"
#include "platform/nav/NavMeshService.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiService.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

struct Screen {
  const char* name;
  glm::vec2 size;
};

const Screen kScreens[] = {
    {"16:9 1280x720", {1280, 720}},     {"16:9 1920x1080", {1920, 1080}}, {"16:9 2560x1440", {2560, 1440}},
    {"19.5:9 2340x1080", {2340, 1080}}, {"19.5:9 1560x720", {1560, 720}}, {"20:9 2400x1080", {2400, 1080}},
    {"21:9 2560x1080", {2560, 1080}},   {"4:3 1024x768", {1024, 768}},
};

using Paths = std::vector<const char*>;

// What both kinds of level show through a fight and the panels both open.
const Paths kCombatHud = {
    "UI/CombatHud/Crosshair", "UI/CombatHud/StickHint", "UI/CombatHud/Fire",      "UI/CombatHud/Aim",
    "UI/CombatHud/Reload",    "UI/CombatHud/Jump",      "UI/CombatHud/ChangeGun", "UI/CombatHud/Grenade",
    "UI/CombatHud/Bomb",      "UI/CombatHud/Knife",     "UI/CombatHud/FirstAid",  "UI/CombatHud/Pause",
    "UI/CombatHud/Ammo",      "UI/CombatHud/GunIcon",   "UI/CombatHud/Coins",
};
const Paths kResultPanels = {
    "UI/CombatHud/GrenadeShop",           "UI/CombatHud/FirstAidShop",
    "UI/InGameUI/ResultPopup/Win",        "UI/InGameUI/ResultPopup/Lost",
    "UI/InGameUI/ResultPopup/CoinShop",   "UI/InGameUI/ResultPopup/BombShop",
    "UI/InGameUI/ResultPopup/HealthShop", "UI/InGameUI/ResultPopup/Pause",
};

Paths with(Paths shared, const Paths& own) {
  shared.insert(shared.end(), own.begin(), own.end());
  return shared;
}

// A gameplay scene: what stays on screen through a fight and every panel
// that opens over it.
struct LevelScene {
  const char* name;
  void (*build)(gf::World&);
  Paths fightingHud;
  Paths panels;
};

const LevelScene kLevels[] = {
    {"Play", gf::content::buildPlayScene,
     with(kCombatHud, {"UI/InGameUI/CharacterStatus", "UI/InGameUI/Helth", "UI/InGameUI/TargetText",
                       "UI/InGameUI/LevelLabel", "UI/InGameUI/Info"}),
     with(kResultPanels, {"UI/InGameUI/LevelComplete", "UI/InGameUI/LevelFailed"})},
    {"Hunt", gf::content::buildHuntScene, with(kCombatHud, {"UI/InGameUI/Health", "UI/InGameUI/Target"}),
     kResultPanels},
};

const char* const kCombatButtons[] = {
    "UI/CombatHud/Fire",      "UI/CombatHud/Aim",     "UI/CombatHud/Reload", "UI/CombatHud/Jump",
    "UI/CombatHud/ChangeGun", "UI/CombatHud/Grenade", "UI/CombatHud/Bomb",   "UI/CombatHud/Knife",
    "UI/CombatHud/FirstAid",  "UI/CombatHud/Pause",
};

// About 7 mm on a 6.5-inch phone held sideways, the least a thumb hits
// reliably; and texts no smaller than a phone's small print.
constexpr float kLeastTouchShare = 0.1f;
constexpr float kLeastTextShare = 0.024f;

// Edges that meet are not an overlap, whatever the scale's rounding.
constexpr float kSlack = 0.5f;

bool overlap(const gf::UiRect& a, const gf::UiRect& b) {
  return std::min(a.max.x, b.max.x) > std::max(a.min.x, b.min.x) + kSlack &&
         std::min(a.max.y, b.max.y) > std::max(a.min.y, b.min.y) + kSlack;
}

bool inside(const gf::UiRect& inner, const gf::UiRect& outer) {
  return inner.min.x >= outer.min.x - kSlack && inner.min.y >= outer.min.y - kSlack &&
         inner.max.x <= outer.max.x + kSlack && inner.max.y <= outer.max.y + kSlack;
}

std::string describe(const gf::UiRect& r) {
  return "[" + std::to_string(int(r.min.x)) + "," + std::to_string(int(r.min.y)) + " .. " +
         std::to_string(int(r.max.x)) + "," + std::to_string(int(r.max.y)) + "]";
}

template <typename T>
void collect(gf::GameObject& g, std::vector<T*>& out) {
  if (T* c = g.getComponent<T>()) out.push_back(c);
  for (gf::GameObject* child : g.children()) collect(*child, out);
}

class CombatHudLayout : public ::testing::TestWithParam<LevelScene> {
 protected:
  FlowWorld fw;
  gf::World& w = fw.world();
  gf::PhysicsWorld& physics = w.addService<gf::PhysicsWorld>();
  gf::NavMeshService& nav = w.addService<gf::NavMeshService>();
  gf::UiService& ui = w.addService<gf::UiService>();

  const Paths& kFightingHud = GetParam().fightingHud;
  const Paths& kPanels = GetParam().panels;

  void SetUp() override {
    w.registerScene(GetParam().name, 1, GetParam().build);
    w.loadSceneNow(GetParam().name);
    // As the level starter leaves it once the countdown has begun.
    if (gf::GameObject* lobby = w.findAny("UI/LobbyUI")) lobby->setActive(false);
    object("UI/InGameUI").setActive(true);
  }

  gf::GameObject& object(const std::string& path) {
    gf::GameObject* g = w.findAny(path);
    if (!g) throw std::runtime_error("the scene has no " + path);
    return *g;
  }
  gf::UiRect rect(const std::string& path) { return ui.screenRect(object(path)); }
  gf::UiRect screen() const { return {{0, 0}, ui.screenSize()}; }
  float scale() { return ui.scaleFactor(*object("UI").getComponent<gf::Canvas>()); }

  // Shown at its full size, as the game raises it.
  void open(gf::GameObject& panel) {
    panel.setActive(true);
    panel.transform().localScale = {1, 1, 1};
  }
  void close(gf::GameObject& panel) { panel.setActive(false); }
};

TEST_P(CombatHudLayout, EveryFightingControlIsOnScreenAndClearOfTheOthers) {
  for (const Screen& s : kScreens) {
    SCOPED_TRACE(s.name);
    ui.setScreenSize(s.size);
    for (const char* path : kFightingHud)
      EXPECT_TRUE(inside(rect(path), screen())) << path << " " << describe(rect(path)) << " is cut off";
    for (size_t i = 0; i < std::size(kFightingHud); ++i)
      for (size_t j = i + 1; j < std::size(kFightingHud); ++j)
        EXPECT_FALSE(overlap(rect(kFightingHud[i]), rect(kFightingHud[j])))
            << kFightingHud[i] << " " << describe(rect(kFightingHud[i])) << " covers " << kFightingHud[j]
            << " " << describe(rect(kFightingHud[j]));
  }
}

TEST_P(CombatHudLayout, ButtonsAreThumbSizedAndTextsReadable) {
  std::vector<gf::Button*> buttons;
  std::vector<gf::Text*> texts;
  collect(object("UI/CombatHud"), buttons);
  collect(object("UI/InGameUI"), buttons);
  collect(object("UI/CombatHud"), texts);
  collect(object("UI/InGameUI"), texts);
  ASSERT_GT(buttons.size(), 20u);
  for (const char* path : kPanels) open(object(path));
  for (const Screen& s : kScreens) {
    // A tablet's screen is tall enough in itself.
    if (s.size.x / s.size.y < 16.f / 9.f - 0.01f) continue;
    SCOPED_TRACE(s.name);
    ui.setScreenSize(s.size);
    for (gf::Button* b : buttons) {
      const glm::vec2 size = ui.screenRect(b->gameObject()).size();
      EXPECT_GE(std::min(size.x, size.y), kLeastTouchShare * s.size.y)
          << b->gameObject().path() << " is " << size.x << " x " << size.y << " pixels";
    }
    for (gf::Text* t : texts)
      EXPECT_GE(t->fontSize * scale(), kLeastTextShare * s.size.y)
          << t->gameObject().path() << " \"" << t->text << "\" at " << t->fontSize;
  }
}

TEST_P(CombatHudLayout, PanelsFitTheScreenAndHoldTheirContentsApart) {
  for (const Screen& s : kScreens) {
    SCOPED_TRACE(s.name);
    ui.setScreenSize(s.size);
    for (const char* path : kPanels) {
      SCOPED_TRACE(path);
      gf::GameObject& panel = object(path);
      open(panel);
      const gf::UiRect frame = rect(std::string(path) + "/Frame");
      EXPECT_TRUE(inside(frame, screen())) << describe(frame);
      std::vector<gf::GameObject*> parts;
      for (gf::GameObject* child : panel.children())
        if (child->name != "Backdrop" && child->name != "Frame") parts.push_back(child);
      ASSERT_GE(parts.size(), 2u);
      for (size_t i = 0; i < parts.size(); ++i) {
        const gf::UiRect a = ui.screenRect(*parts[i]);
        EXPECT_TRUE(inside(a, frame)) << parts[i]->name << " " << describe(a) << " leaves the frame";
        for (size_t j = i + 1; j < parts.size(); ++j)
          EXPECT_FALSE(overlap(a, ui.screenRect(*parts[j])))
              << parts[i]->name << " " << describe(a) << " covers " << parts[j]->name << " "
              << describe(ui.screenRect(*parts[j]));
      }
      close(panel);
    }
  }
}

// Otherwise a tap on BOMB with no grenade opens its shop over the pause
// panel, and closing the shop sets the game running under the panel.
TEST_P(CombatHudLayout, AnOpenPanelTakesTheTapsMeantForTheButtonsBeneath) {
  ui.setScreenSize({2340, 1080});
  for (const char* path : kCombatButtons)
    ASSERT_EQ(ui.buttonAt(rect(path).centre()), object(path).getComponent<gf::Button>()) << path;
  for (const char* path : kPanels) {
    SCOPED_TRACE(path);
    gf::GameObject& panel = object(path);
    open(panel);
    for (const char* beneath : kCombatButtons)
      EXPECT_EQ(ui.buttonAt(rect(beneath).centre()), nullptr) << beneath << " still takes taps";
    std::vector<gf::Button*> own;
    collect(panel, own);
    ASSERT_FALSE(own.empty());
    for (gf::Button* b : own)
      EXPECT_EQ(ui.buttonAt(ui.screenRect(b->gameObject()).centre()), b) << b->gameObject().path();
    close(panel);
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, CombatHudLayout, ::testing::ValuesIn(kLevels),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
