/*
 * Builds text labels, buttons and closed popups from the shared element helpers. A button is an
 * element with a rounded fill, one click call and a centred label as large as itself. A popup is a
 * stretched veil holding a panel, whose title bar carries a close button made by the same button
 * builder. It is closed by scale and not by deactivation, so whatever opens it must scale it back
 * up.
 */
#include "content/home/HomeUi.h"

#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace gf::content::home {

gf::Text& label(gf::World& world, gf::GameObject& parent, const std::string& name, glm::vec2 anchor,
                glm::vec2 offset, glm::vec2 size, const std::string& text, int fontSize, gf::TextAnchor align,
                Color color) {
  auto* t = element(world, parent, name, anchor, offset, size).addComponent<gf::Text>();
  t->text = text;
  t->fontSize = fontSize;
  t->alignment = align;
  t->color = color;
  return *t;
}

gf::Button& button(gf::World& world, gf::GameObject& parent, const std::string& name, glm::vec2 anchor,
                   glm::vec2 offset, glm::vec2 size, const std::string& caption, gf::Component& target,
                   const std::string& method, gf::Value argument, Color color, int fontSize) {
  gf::GameObject& g = element(world, parent, name, anchor, offset, size);
  roundedFill(g, color, size.y * 0.22f);
  auto* b = g.addComponent<gf::Button>();
  b->onClickCalls.push_back(gf::PersistentCall{&target, method, std::move(argument), {}});
  gf::Text& text = label(world, g, "Label", {0.5f, 0.5f}, {0, 0}, size, caption, fontSize);
  text.fontStyle = gf::FontStyle::Bold;
  return *b;
}

gf::GameObject& popup(gf::World& world, gf::GameObject& parent, const std::string& name, glm::vec2 size,
                      const std::string& title, gf::Component& target, const std::string& closeMethod) {
  // A dim veil over the menu catches taps meant for what is behind the popup.
  gf::GameObject& p = stretched(world, parent, name);
  p.addComponent<gf::Image>()->color = {0, 0, 0, 0.55f};
  p.transform().localScale = {0, 0, 1};
  gf::GameObject& body = element(world, p, "Body", {0.5f, 0.5f}, {0, 0}, size);
  roundedFill(body, style::kPanel, 18);
  // Made fully opaque so that the veil and the menu do not show through. The Image comes from
  // roundedFill, which must run first.
  body.getComponent<gf::Image>()->color.a = 1;
  gf::GameObject& bar = element(world, body, "TitleBar", {0.5f, 1}, {0, -34}, {size.x - 24, 52});
  roundedFill(bar, style::kPlate, 12);
  // The title is 116 narrower than the bar, leaving 58 at each side for the close button, so
  // `size.x` must exceed 140.
  gf::Text& t = label(world, bar, "Title", {0.5f, 0.5f}, {0, 0}, {size.x - 140, 52}, title, 28);
  t.fontStyle = gf::FontStyle::Bold;
  button(world, bar, "Close", {1, 0.5f}, {-30, 0}, {44, 40}, "X", target, closeMethod, {}, style::kAccent,
         22);
  // The veil is returned; the panel itself is its child "Body".
  return p;
}

}  // namespace gf::content::home
