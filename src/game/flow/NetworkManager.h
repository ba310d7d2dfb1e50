#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace gf::game {

// The level starter on "GameManager": once, before the gameplay scene's first
// frame, it picks the terrain variant and start point for the chosen level,
// creates the player, sets the kill target and switches the spawner and the
// in-level HUD on.
class NetworkManager : public gf::Component {
  GF_COMPONENT(NetworkManager, gf::Component)
 public:
  NetworkManager() { receivesUpdates_ = false; }

  gf::ObjRef player;  // spawn template of the player
  gf::ObjRef enemySpawner;
  gf::ObjRef lobbyCam;
  gf::ObjRef lobbyUI;
  gf::ObjRef inGameUI;
  gf::ObjRef Tarrain_obj1;
  gf::ObjRef Tarrain_obj2;

  void start() override;

  static void reflect(gf::ClassBuilder<NetworkManager>& c);

 private:
  void startLevel();
  void chooseTerrainAndStart(int selectedLevel);
  void rebuildNavigation();
};

}  // namespace gf::game
