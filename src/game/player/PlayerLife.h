#pragma once

namespace gf::game {

class Health;
class HealthManager;

// The player is alive while neither of its health models has run out: the
// integer one the behaviour-driven enemies lower (alive at 1 or more) and
// the float one the wave zombies wear down (alive above 0). A missing model
// holds nobody back.
bool playerAlive(const Health* health, const HealthManager* body);

}  // namespace gf::game
