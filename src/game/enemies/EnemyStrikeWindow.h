#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <string>
#include <vector>

namespace gf {
class Animator;
class Collider;
}  // namespace gf

namespace gf::game {

// Arms an enemy's striking volumes (EnemyAttack) only for the swing of a
// blow: the strike animations call "OpenStrike" where the swing begins and
// "CloseStrike" where it ends. A blow cut short (a hit reaction, death)
// closes with the state that opened it, so a player standing in reach is
// struck once per swing, never by a volume left open.
class EnemyStrikeWindow : public gf::Component {
  GF_COMPONENT(EnemyStrikeWindow, gf::Component)
 public:
  std::vector<gf::Ref<gf::Collider>> volumes;

  void start() override;
  void fixedUpdate() override;
  void OpenStrike();
  void CloseStrike();
  bool isOpen() const { return open_; }

  static void reflect(gf::ClassBuilder<EnemyStrikeWindow>& c);

 private:
  void setVolumes(bool on);

  gf::Ref<gf::Animator> animator_;
  std::string openedBy_;
  bool open_ = false;
};

}  // namespace gf::game
