#include "content/home/LevelMapUi.h"

#include "content/LevelData.h"
#include "content/home/HomeUi.h"
#include "game/menus/Level_Menu.h"
#include "platform/anim/Animation.h"
#include "platform/anim/AnimationClip.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

namespace gf::content {

// Shows the map's pulse: the clip player only keeps time, so this scales the
// highlighted level's object in and out with the clip's play position.
class LevelPulse : public Component {
  GF_COMPONENT(LevelPulse, Component)
 public:
  Ref<game::Level_Menu> map;
  float amount = 0.18f;  // extra scale at the top of the pulse

  void update() override {
    game::Level_Menu* m = map.get();
    GameObject* target = m ? m->CurrentLevelObj.get() : nullptr;
    if (target != shown_.get()) {
      if (GameObject* old = shown_.get()) setScale(*old, 1);
      shown_ = target;
    }
    if (!target) return;
    auto* player = target->getComponent<Animation>();
    if (!player || !player->isPlaying()) return setScale(*target, 1);
    const float t = player->normalizedTime();
    setScale(*target, 1 + amount * std::sin(std::numbers::pi_v<float> * (t - std::floor(t))));
  }

  static void reflect(ClassBuilder<LevelPulse>& c) {
    c.field("map", &LevelPulse::map).field("amount", &LevelPulse::amount);
  }

 private:
  static void setScale(GameObject& g, float s) {
    g.transform().localScale.x = s;
    g.transform().localScale.y = s;
  }
  ObjRef shown_;
};

namespace {

using game::Level_Menu;

namespace style = home::style;
const Color kWell{0.04f, 0.04f, 0.05f, 0.9f};
const Color kLocked{0.17f, 0.17f, 0.2f, 1};

using home::element;

std::shared_ptr<Sprite> roundSprite(const std::string& name, Color color, float radius) {
  auto s = Sprite::make(name, color);
  s->cornerRadius = radius;
  return s;
}

Text& label(World& world, GameObject& parent, const std::string& name, glm::vec2 anchor, glm::vec2 offset,
            glm::vec2 size, const std::string& text, int fontSize, FontStyle fontStyle = FontStyle::Normal,
            Color color = style::kText) {
  Text& t =
      home::label(world, parent, name, anchor, offset, size, text, fontSize, TextAnchor::MiddleCenter, color);
  t.fontStyle = fontStyle;
  return t;
}

Image& picture(GameObject& g, std::shared_ptr<Sprite> sprite, Color tint = {1, 1, 1, 1}) {
  auto* img = g.addComponent<Image>();
  img->sprite = std::move(sprite);
  img->color = tint;
  return *img;
}

struct Looks {
  std::shared_ptr<Sprite> panel = roundSprite("MapPanel", {1, 1, 1, 1}, 14);
};

// The full map: a hundred level objects in a ten by ten grid on the
// background, each taking the number label the map clones onto it.
void fullMap(World& world, GameObject& root, Level_Menu& map, const Looks& looks) {
  label(world, root, "MapTitle", {0.28f, 0.5f}, {0, 212}, {470, 30}, "ALL LEVELS", 18, FontStyle::Bold,
        style::kMuted);
  GameObject& bg = element(world, root, "BgImgRef", {0.28f, 0.5f}, {0, 0}, {470, 380});
  auto* backdrop = bg.addComponent<RawImage>();
  backdrop->sprite = looks.panel;
  backdrop->color = kWell;
  backdrop->raycastTarget = false;
  map.BgImgRef = &bg.transform();

  GameObject& numberTemplate = world.createTemplate("Level_Number_Text");
  numberTemplate.addComponent<RectTransform>()->stretchToParent();
  auto* number = numberTemplate.addComponent<Text>();
  number->fontSize = 15;
  number->fontStyle = FontStyle::Bold;
  number->color = style::kText;
  map.Level_Number_Text = number;

  for (int i = 0; i < Level_Menu::kLevelCount; ++i) {
    const float col = static_cast<float>(i % 10), row = static_cast<float>(i / 10);
    const int n = i + 1;
    GameObject& cell =
        element(world, bg, std::to_string(n), {0.5f, 0.5f}, {(col - 4.5f) * 45, (4.5f - row) * 35}, {40, 30});
    picture(cell, map.Level_ON);
    cell.addComponent<Button>()->onClickCalls.push_back(PersistentCall{&map, "On_Level_Click", Value{n}, {}});
    map.Levels.push_back(&cell);
  }

  auto* bar = element(world, root, "sb", {0.28f, 0.5f}, {248, 0}, {10, 380}).addComponent<Scrollbar>();
  map.sb = bar;
}

// The paged view: ten buttons renumbered for the page shown, with Previous
// and Next under them.
void pages(World& world, GameObject& root, Level_Menu& map) {
  GameObject& grid = element(world, root, "NewLevels", {0.74f, 0.5f}, {0, 80}, {500, 170});
  for (int i = 0; i < Level_Menu::kLevelsPerPage; ++i) {
    const float col = static_cast<float>(i % 5), row = static_cast<float>(i / 5);
    GameObject& page = element(world, grid, "Page" + std::to_string(i + 1), {0.5f, 0.5f},
                               {(col - 2) * 100, row == 0 ? 42.f : -42.f}, {90, 74});
    picture(page, map.Level_ON);
    page.addComponent<Button>();
    label(world, page, "Caption", {0.5f, 0.5f}, {0, 0}, {90, 74}, "LEVEL", 17, FontStyle::Bold);
    map.NewLevels.push_back(&page);
  }
  map.Prev_Btn = &home::button(world, root, "Prev_Btn", {0.74f, 0.5f}, {-110, -40}, {170, 50}, "PREVIOUS",
                               map, "PREVIOUS")
                      .gameObject();
  map.Next_Btn =
      &home::button(world, root, "Next_Btn", {0.74f, 0.5f}, {110, -40}, {170, 50}, "NEXT", map, "NEXT")
           .gameObject();
}

// The stock of grenades and first-aid kits, each with a button that offers
// more; bullets are offered through the gun shop.
void offers(World& world, GameObject& root, Level_Menu& map, const Looks& looks) {
  GameObject& row = element(world, root, "Offers", {0.74f, 0.5f}, {0, -140}, {500, 130});
  picture(row, looks.panel, kWell).raycastTarget = false;
  struct Offer {
    const char* name;
    const char* caption;
    std::shared_ptr<Sprite> icon;
    Ref<Text>* count;
  };
  const Offer list[] = {{"Grenades", "GRENADES", map.bombMain, &map.bombCount},
                        {"FirstAid", "FIRST AID", map.healthMain, &map.HealthCount},
                        {"Bullets", "BULLETS", map.bulletMain, nullptr}};
  for (int i = 0; i < 3; ++i) {
    const Offer& o = list[i];
    GameObject& slot = element(world, row, o.name, {0.5f, 0.5f}, {(i - 1) * 160.f, 0}, {150, 120});
    label(world, slot, "Caption", {0.5f, 1}, {0, -14}, {150, 24}, o.caption, 16, FontStyle::Bold,
          style::kMuted);
    const float iconX = o.count ? -30.f : 0.f;
    picture(element(world, slot, "Icon", {0.5f, 0.5f}, {iconX, 4}, {38, 38}), o.icon).raycastTarget = false;
    if (o.count)
      *o.count = &label(world, slot, "Count", {0.5f, 0.5f}, {22, 4}, {60, 38}, "0", 26, FontStyle::Bold);
    home::button(world, slot, "Buy", {0.5f, 0}, {0, 22}, {110, 34}, "BUY", map, "mapItempurchaseClick",
                 Value{i + 1}, style::kAccent, 18);
  }
}

// The purchase popup: title, picture, description, quantity and price.
void purchasePopup(World& world, GameObject& host, Level_Menu& map, const Looks& looks) {
  GameObject& popup = element(world, host, "ItemPurchase", {0.5f, 0.5f}, {0, 0}, {540, 330});
  picture(popup, looks.panel, {style::kPanel.r, style::kPanel.g, style::kPanel.b, 1});
  GameObject& title = element(world, popup, "titleImg", {0.5f, 1}, {0, -40}, {500, 56});
  map.titleImg = &picture(title, map.bombTxt);
  map.titleImg->raycastTarget = false;
  map.MAINtEXT = &label(world, popup, "MAINtEXT", {0.5f, 1}, {0, -40}, {500, 56}, "", 28, FontStyle::Bold);
  GameObject& item = element(world, popup, "itemMainImg", {0, 0.5f}, {100, 20}, {120, 120});
  map.itemMainImg = &picture(item, map.bombMain);
  map.itemMainImg->raycastTarget = false;
  map.DscriText = &label(world, popup, "DscriText", {0.5f, 0.5f}, {70, 45}, {320, 60}, "", 20);

  home::button(world, popup, "Minus", {0.5f, 0.5f}, {-20, -20}, {50, 46}, "-", map, "minusButton");
  map.CounterText =
      &label(world, popup, "CounterText", {0.5f, 0.5f}, {50, -20}, {70, 46}, "1", 26, FontStyle::Bold);
  home::button(world, popup, "Plus", {0.5f, 0.5f}, {120, -20}, {50, 46}, "+", map, "plusButton");
  label(world, popup, "CoinLabel", {0.5f, 0.5f}, {-10, -78}, {120, 36}, "COINS", 18, FontStyle::Bold,
        style::kMuted);
  map.Coin_Text =
      &label(world, popup, "Coin_Text", {0.5f, 0.5f}, {110, -78}, {140, 36}, "0", 26, FontStyle::Bold);
  home::button(world, popup, "Buy", {0.5f, 0}, {0, 40}, {200, 50}, "BUY", map, "PopupUpgeradeClick", {},
               style::kAccent, 24);
}

// Item pictures are painted in code from a few antialiased shapes, each a
// signed distance in pixels (negative inside), drawn in order.
struct Shape {
  std::function<float(glm::vec2)> distance;
  Color color;
};

float boxDistance(glm::vec2 p, glm::vec2 min, glm::vec2 max, float radius) {
  const glm::vec2 q = glm::abs(p - (min + max) * 0.5f) - ((max - min) * 0.5f - radius);
  return glm::length(glm::max(q, 0.f)) + std::min(std::max(q.x, q.y), 0.f) - radius;
}

float ellipseDistance(glm::vec2 p, glm::vec2 centre, glm::vec2 radii) {
  return (glm::length((p - centre) / radii) - 1) * std::min(radii.x, radii.y);
}

Shape box(glm::vec2 min, glm::vec2 max, float radius, Color color) {
  return {[=](glm::vec2 p) { return boxDistance(p, min, max, radius); }, color};
}

Shape ellipse(glm::vec2 centre, glm::vec2 radii, Color color) {
  return {[=](glm::vec2 p) { return ellipseDistance(p, centre, radii); }, color};
}

Shape ring(glm::vec2 centre, float radius, float width, Color color) {
  return {[=](glm::vec2 p) { return std::abs(glm::length(p - centre) - radius) - width * 0.5f; }, color};
}

std::shared_ptr<Sprite> paintedSprite(const std::string& name, const std::vector<Shape>& shapes) {
  constexpr int kSize = 64;
  auto sprite = Sprite::make(name);
  sprite->width = sprite->height = kSize;
  sprite->pixels.resize(kSize * kSize * 4);
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      const glm::vec2 p{x + 0.5f, y + 0.5f};
      glm::vec3 rgb{0};
      float alpha = 0;
      for (const Shape& s : shapes) {
        const float a = s.color.a * std::clamp(0.5f - s.distance(p), 0.f, 1.f);
        const float out = a + alpha * (1 - a);
        if (out <= 0) continue;
        rgb = (glm::vec3(s.color.r, s.color.g, s.color.b) * a + rgb * alpha * (1 - a)) / out;
        alpha = out;
      }
      std::uint8_t* px = &sprite->pixels[(static_cast<size_t>(y) * kSize + x) * 4];
      for (int c = 0; c < 3; ++c) px[c] = static_cast<std::uint8_t>(std::lround(rgb[c] * 255));
      px[3] = static_cast<std::uint8_t>(std::lround(alpha * 255));
    }
  return sprite;
}

std::shared_ptr<Sprite> grenadePicture() {
  const Color metal{0.56f, 0.57f, 0.6f, 1}, body{0.34f, 0.43f, 0.2f, 1}, groove{0.2f, 0.26f, 0.12f, 1};
  return paintedSprite("bombMain",
                       {box({26, 9}, {38, 18}, 2, metal), box({37, 12}, {44, 34}, 2, metal),
                        ring({21, 13}, 5, 2.5f, metal), ellipse({32, 40}, {18, 21}, body),
                        box({14, 39}, {50, 41.5f}, 1, groove), box({30.8f, 20}, {33.2f, 60}, 1, groove)});
}

std::shared_ptr<Sprite> firstAidPicture() {
  const Color red{0.82f, 0.13f, 0.15f, 1};
  return paintedSprite("healthMain", {box({6, 8}, {58, 56}, 10, {0.93f, 0.93f, 0.95f, 1}),
                                      box({26, 16}, {38, 48}, 2, red), box({16, 26}, {48, 38}, 2, red)});
}

std::shared_ptr<Sprite> bulletsPicture() {
  std::vector<Shape> shapes;
  for (float x : {12.f, 27.f, 42.f}) {
    shapes.push_back(ellipse({x + 5, 26}, {5, 13}, {0.74f, 0.44f, 0.24f, 1}));
    shapes.push_back(box({x, 26}, {x + 10, 56}, 1, {0.86f, 0.66f, 0.27f, 1}));
    shapes.push_back(box({x - 0.5f, 52}, {x + 10.5f, 56}, 1, {0.66f, 0.5f, 0.2f, 1}));
  }
  return paintedSprite("bulletMain", shapes);
}

void designerAssets(Level_Menu& map) {
  map.Level_ON = roundSprite("Level_ON", style::kAccent, 8);
  map.Level_OFF = roundSprite("Level_OFF", kLocked, 8);
  map.bombMain = grenadePicture();
  map.healthMain = firstAidPicture();
  map.bulletMain = bulletsPicture();
  map.bombTxt = roundSprite("bombTxt", {0.2f, 0.26f, 0.14f, 1}, 10);
  map.healthTxt = roundSprite("healthTxt", {0.42f, 0.12f, 0.12f, 1}, 10);
  map.bulletTxt = roundSprite("bulletTxt", {0.4f, 0.3f, 0.1f, 1}, 10);
  map.animation = std::make_shared<AnimationClip>("PlayBtn_Zoom_in_out", 1.0f, true);
  map.Coins_Gift = levelData().Coins_Gift;
  map.Lifes = levelData().Lifes;
}

GameObject& build(World& world, GameObject& parent, GameObject* purchaseHost) {
  GameObject& root = world.createObject("LevelMap", &parent);
  root.addComponent<RectTransform>()->stretchToParent();
  auto* map = root.addComponent<Level_Menu>();
  designerAssets(*map);
  const Looks looks;

  map->CurrentLevelText = &label(world, root, "CurrentLevelText", {0.74f, 1}, {0, -30}, {420, 44},
                                 "LEVEL: ", 32, FontStyle::Bold);
  fullMap(world, root, *map, looks);
  pages(world, root, *map);
  offers(world, root, *map, looks);
  if (purchaseHost) {
    purchasePopup(world, *purchaseHost, *map, looks);
  } else {
    GameObject& hidden = element(world, root, "ItemPurchaseHost", {0.5f, 0.5f}, {0, 0}, {540, 330});
    hidden.transform().localScale = {0, 0, 1};
    purchasePopup(world, hidden, *map, looks);
  }
  root.addComponent<LevelPulse>()->map = map;
  return root;
}

}  // namespace

GameObject& buildLevelMap(World& world, GameObject& parent) {
  return build(world, parent, nullptr);
}

GameObject& buildLevelMap(World& world, GameObject& parent, GameObject& purchaseHost) {
  return build(world, parent, &purchaseHost);
}

}  // namespace gf::content
