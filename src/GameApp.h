#pragma once

namespace gf {

// Parses the command line and runs the game; returns the process exit code
// (0 success, 1 a failed script or a fatal error, 2 bad usage).
int runGame(int argc, char** argv);

}  // namespace gf
