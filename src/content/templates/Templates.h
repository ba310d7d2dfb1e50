#pragma once

namespace gf {
class GameObject;
class World;
}  // namespace gf

namespace gf::content {

// The spawn template "Zombie": a kinematic body with head, torso and leg hit
// zones (the head doubles damage) round a small core that blasts find, a navigation agent, an animator whose
// controller takes "Attack", "SpeedMultiplier" and "Dead", an audio source and the chase and health
// components. Belongs to the scene being built.
gf::GameObject& buildZombieTemplate(gf::World& world);

// The player template; its clone is "Player(Clone)" (tag "Player") with the
// float and integer health models, a 10 kg capsule body walked and turned by
// a first-person controller (which stops once the integer health is below
// 1), an audio listener and the camera child "FirstPersonCharacter" holding
// "WeaponHolder".
gf::GameObject& buildPlayerTemplate(gf::World& world);

}  // namespace gf::content
