#pragma once

namespace gf {
class World;
}

namespace gf::content {

// The gameplay scene "Play" (build index 1): the level starter and
// controllers on "GameManager", the template and sprite registries, the
// sound players, the spawner with nine start points and their spawn groups,
// both terrain variants and the in-level interface.
void buildPlayScene(gf::World& world);

}  // namespace gf::content
