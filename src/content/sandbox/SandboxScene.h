#pragma once

namespace gf {
class World;
}

namespace gf::content {

struct SandboxOptions {
  int figures = 6;  // figures walking in circles round the brazier
  bool ui = true;
};

// The renderer's own scene: a lit terrain at dusk, figures walking in
// circles, a first-person viewer moved by the "Movement" and "Camera"
// joysticks, fire and smoke, and a small panel whose buttons switch the gun
// and the time of day.
void buildSandbox(World& world, const SandboxOptions& options);

// Registers "Sandbox" at build index 10.
void registerSandboxScene(World& world);

// Ground height of the sandbox terrain at a point.
float sandboxGroundHeight(float x, float z);

}  // namespace gf::content
