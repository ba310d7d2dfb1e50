#pragma once

namespace gf {
class Component;
class GameObject;
}  // namespace gf

namespace gf::game {

// The blast of a hand or launcher grenade at the position of `grenade`: a copy
// of `explosion` played through its ParticleSystemMultiplier, 100 on the
// EnemyDamage of every "HitedEnemy" collider within `radius` (each zone
// separately, no fall-off), and one explosion impulse of `explosionForce`,
// lifted from 1 m below the centre, on every rigid body those colliders
// belong to. Missing pieces are logged in the grenade's name and skipped.
void explodeGrenade(gf::Component& grenade, gf::GameObject* explosion, float radius, float explosionForce);

}  // namespace gf::game
