#pragma once

namespace gf {
class GameObject;
class World;
}  // namespace gf

namespace gf::content {

// The scene's spawn template "Zombie" (assets/prefabs/Zombie.json): a
// kinematic body with head, torso and leg hit zones round a small core that
// blasts find, a navigation agent, an animator, a voice and the chase and
// health components. Null, with the reason logged, when the prefab is
// refused.
gf::GameObject* buildZombieTemplate(gf::World& world);

// The scene's player template (assets/prefabs/Player.json); its clone is
// "Player(Clone)" (tag "Player") with the float and integer health models, a
// capsule body walked and turned by a first-person controller (which stops
// once the integer health is below 1 or the float health is down to 0), an
// audio listener and the camera child "FirstPersonCharacter" holding
// "WeaponHolder".
// `prefab` names a variant of it.
gf::GameObject* buildPlayerTemplate(gf::World& world, const char* prefab = "Player");

}  // namespace gf::content
