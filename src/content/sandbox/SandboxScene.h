#pragma once

namespace gf {
class World;
}

namespace gf::content {

struct SandboxOptions {
  int figures = 6;  // figures walking in circles round the brazier
  bool ui = true;
  // The behaviour-driven enemy kinds standing in a row before the viewer,
  // with a wave zombie at the end for scale.
  bool enemyLineup = false;
};

// The renderer's own scene: a lit terrain at dusk, figures walking in
// circles, a first-person viewer moved by the "Movement" and "Camera"
// joysticks, fire and smoke, and a small panel whose buttons switch the gun
// and the time of day.
void buildSandbox(World& world, const SandboxOptions& options);

// Registers "Sandbox" at build index 10 and its enemy line-up "EnemyLineup"
// at 11.
void registerSandboxScene(World& world);

// Ground height of the sandbox terrain at a point.
float sandboxGroundHeight(float x, float z);

}  // namespace gf::content
