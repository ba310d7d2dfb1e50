#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <string>
#include <vector>

namespace gf {
class Image;
}

namespace gf::game {

class ChangingGun;

// The picture of the weapon in hand, beside the ammunition label: it follows
// every switch, so the player reads which gun the count belongs to.
class GunIcon : public gf::Component {
  GF_COMPONENT(GunIcon, gf::Component)
 public:
  // A weapon object's name and the icon of the interface's set that shows it.
  struct Picture {
    std::string weapon;
    std::string icon;
    static void reflect(gf::RecordBuilder<Picture>& b);
  };
  std::vector<Picture> pictures;

  void start() override;
  void update() override;

  static void reflect(gf::ClassBuilder<GunIcon>& c);

  // The icon for a weapon object's name; empty when none is listed.
  std::string iconFor(const std::string& weapon) const;

 private:
  void show(const gf::GameObject* weapon);

  gf::Ref<gf::Image> image_;
  gf::Ref<ChangingGun> switcher_;
  gf::ObjRef shown_;
  bool showing_ = false;
  float height_ = 0;
};

}  // namespace gf::game
