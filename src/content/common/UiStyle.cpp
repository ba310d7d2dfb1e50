/*
 * Puts images on interface elements: a rounded rectangle tinted by the image's colour, or a named
 * picture from the icon library.
 */
#include "content/common/UiStyle.h"

#include "content/UiElements.h"
#include "platform/core/GameObject.h"
#include "platform/ui/IconLibrary.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"

#include <memory>

namespace gf::content::style {

void roundedFill(gf::GameObject& g, Color color, float radius) {
  auto* img = g.addComponent<gf::Image>();
  img->color = color;
  auto sprite = gf::Sprite::make("Rounded", {1, 1, 1, 1});
  // The radius is kept on a sprite made for this one call, so elements can have different corners
  // without changing each other's.
  sprite->cornerRadius = radius;
  img->sprite = std::move(sprite);
}

gf::Image& icon(gf::World& world, gf::GameObject& parent, const std::string& name, glm::vec2 anchor,
                glm::vec2 offset, glm::vec2 size, const std::string& iconName) {
  auto* img = gf::content::element(world, parent, name, anchor, offset, size).addComponent<gf::Image>();
  img->sprite = gf::IconLibrary::getUnpainted(iconName);
  // A missing picture (already reported) leaves a gap, not a white square.
  if (!img->sprite) img->color.a = 0;
  img->raycastTarget = false;
  return *img;
}

}  // namespace gf::content::style
