#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace gf::game {

// The run context: the one object that survives scene loads. It carries the
// level chosen on the map into the gameplay scene and back. Every home scene
// brings a copy; copies after the first remove themselves before they start.
class DDOL : public gf::Component {
  GF_COMPONENT(DDOL, gf::Component)
 public:
  static inline gf::Ref<DDOL> Inst;

  // 1-based number of the level being played.
  int Selected_Level = 0;
  bool is_Return_For_Play_Next_Level = false;
  // Copy of the stored highest unlocked level, refreshed every frame.
  int Level = 0;

  void awake() override;
  void start() override;
  void update() override;

  static void reflect(gf::ClassBuilder<DDOL>& c);
};

}  // namespace gf::game
