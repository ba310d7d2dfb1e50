#pragma once

namespace gf {
class GameObject;
class World;
}  // namespace gf

namespace gf::game {

class Health;
class HealthManager;

// The player's two health models: the float one the zombies wear down
// (with the HP readout and the health bar) and the integer one the
// behaviour-driven enemies and the result popup use.
struct PlayerHealthModels {
  Health* health = nullptr;
  HealthManager* manager = nullptr;
  bool any() const { return health || manager; }
};

// The models on the player object.
PlayerHealthModels healthModelsOn(gf::GameObject& player);
// The player's models in the scene: the object of its Health, else of the
// HealthManager marked as the player's.
PlayerHealthModels playerHealthModels(const gf::World& world);

// Whether either model has run out: the player is dead, and no kit, grenade
// or gun change may act for them any more.
bool runOut(const PlayerHealthModels& player);

// A first-aid kit heals whichever models exist to full, so the health that
// the level's enemies actually take is the one restored; the readouts follow
// on the next frame.
void healToFull(const PlayerHealthModels& player);

}  // namespace gf::game
