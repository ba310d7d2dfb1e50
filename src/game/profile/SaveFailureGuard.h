#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <functional>
#include <string_view>

namespace gf {
class Button;
class GameObject;
class Text;
struct PersistentCall;
}  // namespace gf

namespace gf::game {

// Watches the profile's store. Once a change cannot be written, whatever the
// player buys, is paid or unlocks from then on would be gone at the next
// start: the guard shows its notice at once, with the reason, and switches
// off every button whose result would be lost, for as long as the run lasts
// (buttons of popups opened later included).
class SaveFailureGuard : public gf::Component {
  GF_COMPONENT(SaveFailureGuard, gf::Component)
 public:
  // Shown when saving fails; its text is filled with the reason.
  gf::Ref<gf::GameObject> notice;
  gf::Ref<gf::Text> noticeText;

  void start() override;
  void update() override;

  // Whether a button call buys, pays out or unlocks something.
  static bool keepsProgress(const gf::PersistentCall& call);
  static bool keepsProgress(std::string_view type, std::string_view method);
  // Each (component type, operation) the guard switches off, in turn.
  static void forEachProgressAction(const std::function<void(std::string_view, std::string_view)>& visit);

  static void reflect(gf::ClassBuilder<SaveFailureGuard>& c);

 private:
  void showNotice();
  void switchOffProgressButtons();
  bool shown_ = false;
};

}  // namespace gf::game
