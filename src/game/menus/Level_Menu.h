#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <cstdint>
#include <vector>

namespace gf::game {

// The level map of the home scene. It carries the per-level gift tables that
// a won level pays from, after the home scene itself has been unloaded.
class Level_Menu : public Component {
  GF_COMPONENT(Level_Menu, Component)
 public:
  // The map of the newest home scene; null once that scene is gone (the gift
  // tables stay available through giftTables()).
  static inline Ref<Level_Menu> instance;
  // A request to load the gameplay scene, raised when a life is spent.
  static inline bool isLoad = false;

  std::vector<int32_t> Coins_Gift;
  std::vector<int32_t> Lifes;

  struct GiftTables {
    std::vector<int32_t> Coins_Gift;
    std::vector<int32_t> Lifes;
  };
  // The tables of the live map, or a copy of the last map's tables when it has
  // been destroyed; empty when no map ever existed in this run.
  static const GiftTables& giftTables();

  void awake() override;
  void onDestroy() override;

  static void reflect(ClassBuilder<Level_Menu>& c);

 private:
  void keepTables() const;
  static GiftTables& lastTables();
};

}  // namespace gf::game
