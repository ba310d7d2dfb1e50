/*
 * Builds the gun shop panel and wires it to the components that run it. Four opaque covers leave a
 * window open in the middle; tiles, stat bars and the action strip go on the covers, then come the
 * confirmation popup and the 3D preview behind the window. The builders write references straight
 * into the shop's fields, while the bars and the strip are returned and shared by the stat
 * displays. Tiles must therefore exist before their buy marks are looked up, and tiles, bars and
 * strip before the displays are added.
 */
#include "content/home/GunShopUi.h"

#include "content/home/GunShopStage.h"
#include "content/home/HomeUi.h"
#include "game/menus/Button_Controllers.h"
#include "game/menus/GunStatDisplay.h"
#include "game/menus/Guns_Controller_AKM.h"
#include "game/menus/Guns_Controller_Pistol.h"
#include "game/menus/Guns_Controller_SMG.h"
#include "game/menus/Guns_Controller_Shotgun.h"
#include "game/menus/Guns_Level_Controller.h"
#include "game/menus/Selected_Gun.h"
#include "game/tables/GameTables.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/PrefabLibrary.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/render/Light.h"
#include "platform/render/ModelRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <array>
#include <limits>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace gf::content::home {
namespace {

using gf::game::GunShopTable;
using gf::game::GunStatDisplay;
using gf::game::Selected_Gun;
constexpr auto kLeft = gf::TextAnchor::MiddleLeft;
constexpr auto kRight = gf::TextAnchor::MiddleRight;

// The shop's frame around its preview window, in canvas units.
constexpr float kTop = 84;      // header
// Fits two columns of tiles: 24 margin + 158 + 12 gap + 158 = 352, which leaves 4 to spare. Wider
// tiles in tile() need a wider column here.
constexpr float kTiles = 356;   // the tiles' column, left
constexpr float kStats = 420;   // the stats' column, right
constexpr float kBottom = 200;  // name, level, price and actions, under the window

// The colour of style::kPanel but fully opaque, so the scene shows through the window alone and
// not behind the tiles and stats.
const Color kCover{0.07f, 0.07f, 0.09f, 1};
const Color kBarBack{0.2f, 0.2f, 0.24f, 1};
const Color kShade{0, 0, 0, 0.5f};

// An element between two anchors, its corners `offsetMin` and `offsetMax`
// away from them.
gf::GameObject& band(gf::World& world, gf::GameObject& parent, const std::string& name, glm::vec2 anchorMin,
                     glm::vec2 anchorMax, glm::vec2 offsetMin, glm::vec2 offsetMax) {
  gf::GameObject& g = world.createObject(name, &parent);
  auto* rect = g.addComponent<gf::RectTransform>();
  rect->anchorMin = anchorMin;
  rect->anchorMax = anchorMax;
  rect->pivot = {0, 0};
  rect->anchoredPosition = offsetMin;
  // With the pivot at the lower left, the position is that corner's offset from anchorMin, and the
  // size is what is added to the span between the anchors. The header, anchored (0, 1) to (1, 1)
  // with offsets (0, -84) and (0, 0), gets a size of (0, 84): the parent's full width and 84 high.
  rect->sizeDelta = offsetMax - offsetMin;
  return g;
}

// Leaves taps as the image has them by default and returns it, so a caller that draws mere
// decoration can switch raycastTarget off itself.
gf::Image& fill(gf::GameObject& g, Color color) {
  auto* img = g.addComponent<gf::Image>();
  img->color = color;
  return *img;
}

// A shape that is only seen: taps go to what it is drawn on.
gf::GameObject& shape(gf::World& world, gf::GameObject& parent, const std::string& name, glm::vec2 anchor,
                      glm::vec2 offset, glm::vec2 size, Color color, float radius) {
  gf::GameObject& g = element(world, parent, name, anchor, offset, size);
  roundedFill(g, color, radius);
  g.getComponent<gf::Image>()->raycastTarget = false;
  return g;
}

// Keeps a label from taking the taps of the button or tile it lies on. It returns the same text,
// so it can wrap label() and the style can still be set in one statement.
gf::Text& quiet(gf::Text& text) {
  text.raycastTarget = false;
  return text;
}

// ---- pictures of the interface's icon set

void coinBadge(gf::World& world, gf::GameObject& parent, glm::vec2 anchor, glm::vec2 offset, float size) {
  icon(world, parent, "Coin", anchor, offset, {size, size}, "Coin");
}

// ---- the tiles

// A frame of four bars just inside the tile's edge.
gf::GameObject& highlightFrame(gf::World& world, gf::GameObject& tile, glm::vec2 size) {
  gf::GameObject& f = stretched(world, tile, "Highlight");
  const float t = 4;
  shape(world, f, "Top", {0.5f, 1}, {0, -t / 2}, {size.x, t}, style::kAccent, 2);
  shape(world, f, "Bottom", {0.5f, 0}, {0, t / 2}, {size.x, t}, style::kAccent, 2);
  shape(world, f, "Left", {0, 0.5f}, {t / 2, 0}, {t, size.y}, style::kAccent, 2);
  shape(world, f, "Right", {1, 0.5f}, {-t / 2, 0}, {t, size.y}, style::kAccent, 2);
  return f;
}

gf::GameObject& tile(gf::World& world, gf::GameObject& column, int slot, Selected_Gun& shop,
                     const GunShopTable::Slot& gun) {
  const glm::vec2 size{158, 150};
  // Slots fill two columns row by row, and slot / 2 is a whole-number division. Slot 3 is in
  // column 1 and row 1: x = 24 + 79 + 170 = 273 and y = -89 - 162 = -251, measured from the
  // column's top left to the tile's centre.
  const float x = 24 + size.x / 2 + (slot % 2) * (size.x + 12);
  const float y = -(14 + size.y / 2) - (slot / 2) * (size.y + 12);
  gf::GameObject& t = element(world, column, "Tile" + std::to_string(slot), {0, 1}, {x, y}, size);
  roundedFill(t, style::kPlate, 12);
  auto* b = t.addComponent<gf::Button>();
  // The tap highlights the tile and previews its gun, with the buttons it offers.
  b->onClickCalls.push_back(gf::PersistentCall{&shop, "Unlock_Guns", gf::Value{slot}, {}});
  // Both calls carry the slot counted from 0, while the shop's numbered fields count from 1: slot
  // 0 belongs to Gun_1.
  b->onClickCalls.push_back(gf::PersistentCall{&shop, "buyButtonClick", gf::Value{slot}, {}});

  // The shop expects the highlight, the lock, the equipped and the owned
  // marks first.
  highlightFrame(world, t, size);
  // Must stay the tile's second child: buildGunShop finds it as children()[1].
  gf::GameObject& lock = stretched(world, t, "Lock");
  icon(world, lock, "Padlock", {0, 0}, {24, 24}, {30, 30}, "Lock");
  // Must stay the second child of the lock, after the padlock, because buildGunShop takes the
  // lock's children()[1] as the gun's buy mark.
  gf::GameObject& tag = shape(world, lock, "PriceTag", {1, 0}, {-62, 22}, {104, 30}, kShade, 15);
  coinBadge(world, tag, {0, 0.5f}, {17, 0}, 22);
  quiet(label(world, tag, "Price", {0, 0.5f}, {30 + 35, 0}, {70, 28}, std::to_string(gun.price), 18, kLeft,
              style::kCoin))
      .fontStyle = gf::FontStyle::Bold;
  gf::GameObject& equipped = shape(world, t, "Equipped", {0.5f, 0}, {0, 22}, {118, 28}, style::kAccent, 14);
  quiet(label(world, equipped, "Caption", {0.5f, 0.5f}, {0, 0}, {118, 28}, "EQUIPPED", 15)).fontStyle =
      gf::FontStyle::Bold;

  // Takes the very place and size of the equipped mark, so only one of the two should be shown at
  // a time; this one starts hidden.
  gf::GameObject& owned = shape(world, t, "Owned", {0.5f, 0}, {0, 22}, {118, 28}, kShade, 14);
  quiet(label(world, owned, "Caption", {0.5f, 0.5f}, {0, 0}, {118, 28}, "OWNED", 15,
              gf::TextAnchor::MiddleCenter, style::kMuted))
      .fontStyle = gf::FontStyle::Bold;
  owned.setActive(false);

  icon(world, t, "Icon", {0.5f, 0.5f}, {0, 10}, {128, 56}, gun.icon);
  quiet(label(world, t, "Name", {0.5f, 1}, {0, -18}, {size.x - 8, 24}, gun.name, 14,
              gf::TextAnchor::MiddleCenter, style::kMuted))
      .fontStyle = gf::FontStyle::Bold;
  return t;
}

// ---- the stats column

struct Bars {
  // Entry i of both arrays belongs to row i of the stats column, counted from the top.
  std::array<gf::Ref<gf::Image>, 8> fills;
  std::array<gf::Ref<gf::Text>, 8> figures;
};

Bars statsColumn(gf::World& world, gf::GameObject& column) {
  gf::GameObject& plate = band(world, column, "Stats", {0, 0}, {1, 1}, {16, 16}, {-24, -14});
  roundedFill(plate, style::kPlate, 14);
  label(world, plate, "Heading", {0, 1}, {24 + 150, -30}, {300, 36}, "STATS", 24, kLeft).fontStyle =
      gf::FontStyle::Bold;
  // statDisplay hands out the bars by position, 0 for LEVEL up to 7 for STEADY. Reordering these
  // captions alone would put values beside the wrong names.
  const char* captions[] = {"LEVEL", "DAMAGE", "MAGAZINE", "RELOAD", "MAX AMMO", "RANGE", "RECOIL", "STEADY"};
  Bars bars;
  for (int i = 0; i < 8; ++i) {
    // Rows are 44 high and 50 apart, so the eighth is centred at -78 - 350 = -428 and ends 450
    // below the plate's top. A ninth row would need 50 more, as well as larger arrays in Bars.
    const float y = -78 - i * 50.f;
    gf::GameObject& row = element(world, plate, captions[i], {0, 1}, {190, y}, {356, 44});
    quiet(label(world, row, "Caption", {0, 0.5f}, {62, 0}, {124, 30}, captions[i], 17, kLeft, style::kMuted));
    shape(world, row, "Back", {0, 0.5f}, {130 + 90, 0}, {180, 14}, kBarBack, 7);
    // Lies exactly over the back bar and is made after it, so the part not filled shows the darker
    // bar beneath.
    gf::GameObject& bar = shape(world, row, "Fill", {0, 0.5f}, {130 + 90, 0}, {180, 14}, style::kAccent, 7);
    gf::Image* img = bar.getComponent<gf::Image>();
    img->imageType = gf::ImageType::Filled;
    img->fillMethod = gf::FillMethod::Horizontal;
    img->setFillAmount(0);
    bars.fills[i] = img;
    gf::Text& figure = quiet(label(world, row, "Value", {1, 0.5f}, {-24, 0}, {48, 30}, "0", 19, kRight));
    figure.fontStyle = gf::FontStyle::Bold;
    bars.figures[i] = &figure;
  }
  return bars;
}

// ---- the strip under the window

struct Strip {
  // Holds what the stat displays need from the strip; the other elements are given directly to the
  // shop and the upgrades controller.
  gf::Ref<gf::Image> filler;
  gf::Button* upgrade = nullptr;
  gf::GameObject* offer = nullptr;
  gf::GameObject* topLevel = nullptr;
};

Strip actionStrip(gf::World& world, gf::GameObject& bottom, Selected_Gun& shop,
                  gf::game::Guns_Level_Controller& upgrades) {
  Strip out;
  gf::Text& name = label(world, bottom, "GunName", {0, 1}, {20 + 220, -34}, {440, 44}, "", 34, kLeft);
  name.fontStyle = gf::FontStyle::Bold;
  shop.gunName = &name;

  // Five steps of level: plates with the filler over them and gaps cut in it.
  gf::GameObject& level = element(world, bottom, "Level", {0, 1}, {20 + 170, -80}, {340, 22});
  quiet(label(world, level, "Caption", {0, 0.5f}, {36, 0}, {72, 22}, "LEVEL", 16, kLeft, style::kMuted));
  gf::GameObject& steps = element(world, level, "Steps", {0, 0.5f}, {80 + 125, 0}, {250, 16});
  shape(world, steps, "Back", {0.5f, 0.5f}, {0, 0}, {250, 16}, kBarBack, 4);
  gf::GameObject& filler = shape(world, steps, "Filler", {0.5f, 0.5f}, {0, 0}, {250, 16}, style::kAccent, 4);
  gf::Image* img = filler.getComponent<gf::Image>();
  img->imageType = gf::ImageType::Filled;
  img->fillMethod = gf::FillMethod::Horizontal;
  // One step of five, the look of a gun at its first level, until a display changes it.
  img->setFillAmount(0.2f);
  out.filler = img;
  // With a top level of five the gaps stand at 50, 100, 150 and 200 and cut the 250 wide bar into
  // five steps. The 50 is not derived from kTopLevel, so another top level needs a new spacing
  // too. The gaps are in the cover's colour and 2 higher than the bar, so they read as cuts.
  for (int i = 1; i < GunStatDisplay::kTopLevel; ++i)
    shape(world, steps, "Gap", {0, 0.5f}, {i * 50.f, 0}, {4, 18}, kCover, 0);

  gf::GameObject& price = element(world, bottom, "Price", {0, 0}, {20 + 80, 56}, {160, 60});
  quiet(label(world, price, "Caption", {0, 1}, {80, -10}, {160, 20}, "PRICE", 15, kLeft, style::kMuted));
  coinBadge(world, price, {0, 0}, {14, 18}, 26);
  gf::Text& amount = quiet(label(world, price, "Amount", {0, 0}, {34 + 60, 18}, {120, 32}, "0", 26, kLeft));
  amount.fontStyle = gf::FontStyle::Bold;
  shop.GunPrice = &amount;
  shop.priceBlock = &price;

  gf::Button& buy = button(world, bottom, "Buy", {1, 0}, {-98, 56}, {164, 60}, "BUY", shop,
                           "OpenConformation", {}, style::kAccent, 26);
  shop.BuyButton = &buy.gameObject();
  gf::Button& equip = button(world, bottom, "Equip", {1, 0}, {-272, 56}, {150, 60}, "EQUIP", shop,
                             "EquipButtonClick", {}, style::kButton, 24);
  shop.eqipeButton = &equip.gameObject();
  // Stands exactly where BUY does, with the same size, so the two should not be active together;
  // the shop holds both objects to choose between them. Its press goes to the upgrades controller,
  // not to the shop. Its own caption is empty because the two children below provide the text.
  gf::Button& upgrade = button(world, bottom, "Upgrade", {1, 0}, {-98, 56}, {164, 60}, "", upgrades,
                               "Level_Up", {}, style::kAccent, 22);
  // The caption above the price it costs; at the top level, only that.
  gf::GameObject& offer = stretched(world, upgrade.gameObject(), "Offer");
  quiet(label(world, offer, "Caption", {0.5f, 0.5f}, {0, 11}, {160, 26}, "UPGRADE", 20)).fontStyle =
      gf::FontStyle::Bold;
  coinBadge(world, offer, {0.5f, 0.5f}, {-30, -13}, 18);
  gf::Text& cost = quiet(label(world, offer, "Cost", {0.5f, 0.5f}, {14, -13}, {70, 22}, "0", 18, kLeft));
  cost.fontStyle = gf::FontStyle::Bold;
  gf::GameObject& top = stretched(world, upgrade.gameObject(), "TopLevel");
  quiet(label(world, top, "Caption", {0.5f, 0.5f}, {0, 0}, {160, 40}, "MAX LEVEL", 20)).fontStyle =
      gf::FontStyle::Bold;
  // The offer and this mark share the button's face, so one starts hidden. Both go out through
  // Strip, so that the displays can swap them.
  top.setActive(false);
  out.offer = &offer;
  out.topLevel = &top;
  // The shop and the upgrades controller hold the same text, so whichever writes last decides the
  // price that is shown.
  shop.upgradePrice = &cost;
  upgrades.Level_Up_Price = &cost;
  shop.UpgradeButton = &upgrade.gameObject();
  out.upgrade = &upgrade;
  return out;
}

// ---- the confirmation

void confirmation(gf::World& world, gf::GameObject& panel, Selected_Gun& shop) {
  gf::GameObject& p =
      popup(world, panel, "Conformation_PopUp", {560, 300}, "BUY GUN", shop, "Conformation_No");
  // Relies on popup() making the body its first child; the question and both buttons must go on
  // the body, not on the popup's root.
  gf::GameObject& body = *p.children().front();
  gf::Text& question =
      label(world, body, "Question", {0.5f, 0.5f}, {0, 24}, {500, 60}, "", 24, gf::TextAnchor::MiddleCenter);
  shop.conformationText = &question;
  button(world, body, "Yes", {0.5f, 0}, {-110, 58}, {190, 60}, "YES", shop, "Conformation_YES", {},
         style::kAccent);
  button(world, body, "No", {0.5f, 0}, {110, 58}, {190, 60}, "NO", shop, "Conformation_No");
  shop.Conformation_PopUp = &p;
}

// ---- the 3D preview

bool armPart(const std::string& name) {
  // A search from position 0 can only match at the start: "hand_left" counts as an arm and
  // "left_hand" does not. Upper and lower case differ too.
  return name.rfind("hand", 0) == 0 || name.rfind("forearm", 0) == 0;
}

// The model the slot's weapon prefab draws, without the arms that hold it.
std::shared_ptr<gf::ModelDef> gunModel(gf::World& world, const std::string& prefab) {
  // The weapon is built only to read its model. The search includes inactive children, and the
  // shared pointer is taken before the weapon is destroyed, so the model outlives it.
  gf::GameObject* weapon = gf::PrefabLibrary::buildTemplate(world, prefab);
  if (!weapon) return nullptr;
  std::shared_ptr<gf::ModelDef> model;
  if (auto* renderer = weapon->getComponentInChildren<gf::ModelRenderer>(true)) model = renderer->model;
  world.destroy(weapon);
  if (!model) {
    gf::Log::errorf("{}: the weapon prefab \"{}\" draws no model; the shop shows none",
                    gf::game::kGunShopTable, prefab);
    return nullptr;
  }
  // The arms are removed from a copy, as the original may be drawn by real weapons. The parts
  // themselves stay in the list without a mesh, which keeps their indices in step with the pose
  // matrices.
  auto gun = std::make_shared<gf::ModelDef>(*model);
  for (gf::ModelPart& part : gun->parts)
    if (armPart(part.name)) part.mesh = nullptr;
  return gun;
}

// The model's extent at rest, over what it draws.
bool bounds(const gf::ModelDef& model, glm::vec3& lo, glm::vec3& hi) {
  std::vector<glm::mat4> matrices;
  model.partMatrices(model.restPose(), matrices);
  // The box starts inside out, so the first vertex sets both corners. If nothing is drawn it stays
  // that way and the result is false; the corners must not be used then.
  lo = glm::vec3(std::numeric_limits<float>::max());
  hi = -lo;
  bool any = false;
  for (size_t i = 0; i < model.parts.size() && i < matrices.size(); ++i) {
    // Skips the arms that gunModel emptied, so they count neither towards the gun's length nor its
    // centre.
    if (!model.parts[i].mesh) continue;
    for (const gf::Vertex& v : model.parts[i].mesh->vertices) {
      const glm::vec3 p = glm::vec3(matrices[i] * glm::vec4(v.position, 1));
      lo = glm::min(lo, p);
      hi = glm::max(hi, p);
      any = true;
    }
  }
  return any;
}

// One gun on the turntable: centred on it and a unit long.
gf::GameObject* previewGun(gf::World& world, gf::GameObject& turntable, int slot, const std::string& prefab) {
  std::shared_ptr<gf::ModelDef> model = gunModel(world, prefab);
  glm::vec3 lo, hi;
  // Without a model or any vertices there is no holder, and the shop's field for this slot is set
  // to null.
  if (!model || !bounds(*model, lo, hi)) return nullptr;
  gf::GameObject& holder = world.createObject("Gun_" + std::to_string(slot + 1), &turntable);
  // Short guns stand tall: their height counts too, so every gun fits the window.
  const float length = std::max({hi.x - lo.x, hi.z - lo.z, (hi.y - lo.y) * 2.2f, 0.01f});
  // Makes the larger of the horizontal extents and 2.2 times the height one unit, which
  // GunShopStage then scales to the window. A gun 0.2 long and 0.15 high counts as 0.33, so it is
  // drawn about 0.6 units long.
  holder.transform().localScale = glm::vec3(1 / length);
  gf::GameObject& g = world.createObject("Model", &holder);
  // Applied inside the holder's scale, so it is in the model's own units: an extent from -0.1 to
  // 0.5 is moved by -0.2. Without it the gun would swing around the turntable's axis instead of
  // turning on the spot.
  g.transform().localPosition = -(lo + hi) * 0.5f;
  auto* renderer = g.addComponent<gf::ModelRenderer>();
  renderer->model = model;
  renderer->castShadows = false;
  // Every preview starts hidden, as all of them stand on the same spot; the shop picks the one to
  // show.
  holder.setActive(false);
  return &holder;
}

void stage(gf::World& world, gf::GameObject& panel, gf::GameObject& window, gf::GameObject& mainMenu,
           Selected_Gun& shop) {
  // Made without a parent, in the 3D scene rather than on the panel, since GunShopStage positions
  // it in front of the camera.
  gf::GameObject& stageObject = world.createObject("GunShopStage");
  gf::GameObject& turntable = world.createObject("Turntable", &stageObject);
  // The shop's own light, warm from above and in front of the gun.
  gf::GameObject& lamp = world.createObject("ShopLight", &stageObject);
  // The lights hang on the stage and not on the turntable: they follow the camera and go out with
  // the stage, but stay still while the gun turns through them.
  lamp.transform().localPosition = {-0.5f, 0.9f, -0.9f};
  auto* light = lamp.addComponent<gf::Light>();
  light->lightType = gf::LightType::Point;
  light->color = {1, 0.9f, 0.78f, 1};
  light->intensity = 3.5f;
  light->range = 4;
  gf::GameObject& rim = world.createObject("RimLight", &stageObject);
  rim.transform().localPosition = {0.7f, 0.3f, 0.6f};
  auto* back = rim.addComponent<gf::Light>();
  back->lightType = gf::LightType::Point;
  back->color = {0.55f, 0.6f, 1, 1};
  back->intensity = 1.6f;
  back->range = 3;

  const GunShopTable& table = gf::game::gunShopTable();
  // Pointers to the shop's fields let the loop fill them by slot. There are six entries, so kSlots
  // must not exceed six.
  gf::ObjRef* previews[] = {&shop.Gun_1, &shop.Gun_2, &shop.Gun_3, &shop.Gun_4, &shop.Gun_5, &shop.Gun_6};
  for (int s = 0; s < GunShopTable::kSlots; ++s)
    *previews[s] = previewGun(world, turntable, s, table.slots[s].prefab);

  // On the panel, which is always there: the stage itself comes and goes.
  auto* view = panel.addComponent<GunShopStage>();
  view->panel = &panel;
  view->window = &window;
  view->stage = &stageObject;
  view->turntable = &turntable;
  view->turnDegreesPerSecond = table.previewTurnDegreesPerSecond;
  // The list is filled once, here. Popups added to the parent later are not put away, so the shop
  // has to be built after those that could show through its window.
  view->hiddenWhileOpen.push_back(&mainMenu);
  // The popups built before the shop lie under it: the level selection may
  // have opened it.
  if (gf::GameObject* popups = panel.parent())
    for (gf::GameObject* sibling : popups->children())
      if (sibling != &panel) view->hiddenWhileOpen.push_back(sibling);
  // Matches the closed state GunShopStage starts from. It acts only on a change, so a stage left
  // active would stay visible until the shop had been opened and closed.
  stageObject.setActive(false);
}

// ---- the displays

template <class Display>
Display& statDisplay(gf::GameObject& on, int gun, const Bars& bars, const Strip& strip) {
  // Each display gets the same bars, figures and strip, so the column shows what the last one
  // wrote. The controller types need no common code here beyond having these field names.
  auto* d = on.addComponent<Display>();
  d->Guns_ID = gun;
  const GunShopTable::BarScales& scale = gf::game::gunShopTable().barScales;
  d->Max_Damage = scale.damage;
  d->Max_Magazine = scale.magazine;
  d->Max_Reload = scale.reload;
  d->Max_Max_Ammo = scale.maxAmmo;
  d->Max_Range = scale.range;
  d->Max_Recoil = scale.recoil;
  d->Max_Steady = scale.steady;
  d->upgradeButton = strip.upgrade;
  d->upgradeOffer = strip.offer;
  d->topLevelMark = strip.topLevel;
  d->fillerImg = strip.filler;
  d->GunLevel_Progress_Image = bars.fills[0];
  d->Damage_Progress_Image = bars.fills[1];
  d->Magazine_Progress_Image = bars.fills[2];
  d->Reload_Progress_Image = bars.fills[3];
  d->Max_Ammo_Progress_Image = bars.fills[4];
  d->Range_Progress_Image = bars.fills[5];
  d->Recoil_Progress_Image = bars.fills[6];
  d->Steady_Progress_Image = bars.fills[7];
  d->figureTexts = bars.figures;
  return *d;
}

}  // namespace

// Returns the panel already closed but still active, so its components run. The main menu is only
// handed on, to be hidden while the shop is open.
gf::GameObject& buildGunShop(gf::World& world, gf::GameObject& parent, gf::GameObject& mainMenu,
                             gf::game::Button_Controllers& menu) {
  gf::GameObject& panel = stretched(world, parent, "GunShop");
  // Zero scale is what closed means here: GunShopStage treats the panel as open above 0.5.
  panel.transform().localScale = {0, 0, 1};
  auto* shop = panel.addComponent<Selected_Gun>();
  auto* upgrades = world.findObjectOfType<gf::game::Guns_Level_Controller>(true);
  // The action strip and the gun buttons need a controller to refer to, so one is made when the
  // scene has none, instead of passing null on.
  if (!upgrades) {
    gf::Log::error("home scene: no Guns_Level_Controller; the gun shop is built with one of its own");
    upgrades = world.createObject("GunsLevelController").addComponent<gf::game::Guns_Level_Controller>();
  }

  // Four covers frame the window through which the 3D preview is seen.
  gf::GameObject& top = band(world, panel, "Header", {0, 1}, {1, 1}, {0, -kTop}, {0, 0});
  fill(top, kCover);
  gf::GameObject& tiles = band(world, panel, "Tiles", {0, 0}, {0, 1}, {0, 0}, {kTiles, -kTop});
  fill(tiles, kCover);
  gf::GameObject& stats = band(world, panel, "StatsColumn", {1, 0}, {1, 1}, {-kStats, 0}, {0, -kTop});
  fill(stats, kCover);
  gf::GameObject& bottom = band(world, panel, "Actions", {0, 0}, {1, 0}, {kTiles, 0}, {-kStats, kBottom});
  fill(bottom, kCover);
  // Has no image of its own, so the 3D scene is seen through it; GunShopStage measures this
  // rectangle to place and size the gun. On a 1280 x 720 canvas it is 504 x 436.
  gf::GameObject& window = band(world, panel, "Window", {0, 0}, {1, 1}, {kTiles, kBottom}, {-kStats, -kTop});
  for (const auto& [name, a, b] : {std::tuple{"EdgeTop", glm::vec2{0, 1}, glm::vec2{1, 1}},
                                   std::tuple{"EdgeBottom", glm::vec2{0, 0}, glm::vec2{1, 0}}}) {
    // Both lines lie inside the window: the top one spans -2 to 0 from its edge, the bottom one 0
    // to 2.
    gf::GameObject& e = band(world, window, name, a, b, {0, a.y > 0 ? -2.f : 0.f}, {0, a.y > 0 ? 0.f : 2.f});
    fill(e, style::kPlate).raycastTarget = false;
  }

  gf::Text& title = label(world, top, "Title", {0, 0.5f}, {32 + 160, 0}, {320, 50}, "GUN SHOP", 34, kLeft);
  title.fontStyle = gf::FontStyle::Bold;
  gf::GameObject& coins = element(world, top, "Coins", {1, 0.5f}, {-200, 0}, {200, 50});
  roundedFill(coins, {0, 0, 0, 0.55f}, 25);
  coinBadge(world, coins, {0, 0.5f}, {28, 0}, 36);
  gf::Text& balance = quiet(label(world, coins, "Value", {0, 0.5f}, {56 + 65, 0}, {130, 40}, "0", 24, kLeft));
  balance.fontStyle = gf::FontStyle::Bold;
  shop->coinText = &balance;
  button(world, top, "Close", {1, 0.5f}, {-50, 0}, {52, 48}, "X", menu, "Close_GunShop", {}, style::kAccent,
         24);

  const GunShopTable& table = gf::game::gunShopTable();
  // Names, prices and tiles are added in the same pass, so one slot number fits all three lists.
  for (int s = 0; s < GunShopTable::kSlots; ++s) {
    shop->gunNames.push_back(table.slots[s].name);
    shop->GunItems.push_back(table.slots[s].price);
    gf::GameObject& t = tile(world, tiles, s, *shop, table.slots[s]);
    shop->gunsObjects.push_back(&t);
  }
  // A gun's price tag is its buy mark: it goes once the gun is owned.
  gf::ObjRef* buys[] = {&shop->Gun_2_buy, &shop->Gun_3_buy, &shop->Gun_4_buy, &shop->Gun_5_buy,
                        &shop->Gun_6_buy};
  // Starts at 1 because the first gun has no buy field, so slot 1 fills Gun_2_buy. The two lookups
  // go from tile to lock to price tag and depend on the order in which tile() adds its children.
  for (int s = 1; s < GunShopTable::kSlots; ++s)
    if (gf::GameObject* lock = shop->gunsObjects[s].get()->children()[1]) *buys[s - 1] = lock->children()[1];

  const Bars bars = statsColumn(world, stats);
  const Strip strip = actionStrip(world, bottom, *shop, *upgrades);

  // The displays ride on the tiles: the first four are the upgrades' gun
  // buttons; the second sub-machine gun and rifle entries show the record
  // their branch upgrades.
  auto tileOf = [&](int s) -> gf::GameObject& { return *shop->gunsObjects[s].get(); };
  shop->__Pistol = &statDisplay<gf::game::Guns_Controller_Pistol>(tileOf(0), 1, bars, strip);
  shop->__ShotGun = &statDisplay<gf::game::Guns_Controller_Shotgun>(tileOf(1), 2, bars, strip);
  shop->__SMG = &statDisplay<gf::game::Guns_Controller_SMG>(tileOf(2), 3, bars, strip);
  shop->__AKM = &statDisplay<gf::game::Guns_Controller_AKM>(tileOf(3), 4, bars, strip);
  shop->__SMG2 = &statDisplay<gf::game::Guns_Controller_SMG>(tileOf(4), 3, bars, strip);
  shop->__AKM2 = &statDisplay<gf::game::Guns_Controller_AKM>(tileOf(5), 4, bars, strip);
  // Only the first four tiles are given to the upgrades controller; the last two share gun numbers
  // 3 and 4 through their displays.
  upgrades->Gun_1_Button = tileOf(0).getComponent<gf::Button>();
  upgrades->Gun_2_Button = tileOf(1).getComponent<gf::Button>();
  upgrades->Gun_3_Button = tileOf(2).getComponent<gf::Button>();
  upgrades->Gun_4_Button = tileOf(3).getComponent<gf::Button>();

  // Sits on the panel itself, so it is not among the siblings that stage() hides, and it comes
  // after the covers so as to lie over them.
  confirmation(world, panel, *shop);
  stage(world, panel, window, mainMenu, *shop);
  return panel;
}

}  // namespace gf::content::home
