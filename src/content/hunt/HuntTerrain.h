#pragma once

namespace gf {
class GameObject;
class World;
}  // namespace gf

namespace gf::content::hunt {

// The hunt level's ground: an overgrown works yard inside high walls, with a
// cracked courtyard in the middle, two sheds, stacked containers, fuel tanks,
// concrete barriers and hedges for cover, and the old graveyard the works was
// built against in its north-west corner.
gf::GameObject& buildHuntTerrain(gf::World& world);

}  // namespace gf::content::hunt
