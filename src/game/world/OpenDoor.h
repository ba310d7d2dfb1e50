#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace gf {
class Animator;
}

namespace gf::game {

// A door that stands open while the player is in its doorway: the trigger
// volume there fires "Open" on the door's controller when the player comes
// in and "Close" when the player leaves.
class OpenDoor : public gf::Component {
  GF_COMPONENT(OpenDoor, gf::Component)
 public:
  gf::Ref<gf::Animator> animDoor;

  void onTriggerEnter(gf::Collider& other) override;
  void onTriggerExit(gf::Collider& other) override;

  static void reflect(gf::ClassBuilder<OpenDoor>& c);

 private:
  void fire(const char* trigger);
};

}  // namespace gf::game
