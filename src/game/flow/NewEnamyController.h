#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <vector>

namespace gf::game {

// Counts of enemies of each kind for one level (index = kind in `Enamys`).
struct enamyController {
  std::vector<int> enamyCounter;
  static void reflect(gf::RecordBuilder<enamyController>& b);
};

// The second spawner: places the player at a random start point and releases
// enemies kind by kind with random pauses, counting them into the result
// popup's totals.
class WinLostPopup;

class NewEnamyController : public gf::Component {
  GF_COMPONENT(NewEnamyController, gf::Component)
 public:
  NewEnamyController() { receivesUpdates_ = false; }

  std::vector<gf::ObjRef> Enamys;
  std::vector<gf::ObjRef> EnamysPosition;
  std::vector<gf::ObjRef> PlayerPosition;
  gf::ObjRef player;
  std::vector<enamyController> enamyCounter;  // one entry per level

  void awake() override;
  void start() override;
  void onDisable() override;

  void GeneratePlayer();
  gf::Routine StartLevel();

  static void reflect(gf::ClassBuilder<NewEnamyController>& c);

 private:
  void release(int kind);
  gf::Ref<WinLostPopup> popup_;
};

}  // namespace gf::game
