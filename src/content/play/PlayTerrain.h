#pragma once

namespace gf {
class GameObject;
class World;
}  // namespace gf

namespace gf::content::play {

// The two terrain variants of the gameplay scene, both over the same street
// grid: a town of houses and shops, and farmland with barns and silos. Every
// solid piece is a static box collider (so the navigation mesh is made from
// them) with a mesh drawn over it.
gf::GameObject& buildTownTerrain(gf::World& world);
gf::GameObject& buildFarmTerrain(gf::World& world);

}  // namespace gf::content::play
