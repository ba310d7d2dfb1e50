/*
 * Declares the builder that fills a world with the home scene.
 */
#pragma once

namespace gf {
class World;
}

namespace gf::content {

void buildHomeScene(World& world);

}  // namespace gf::content
