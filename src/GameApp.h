#pragma once

namespace gf {

// Parses the command line and runs the game; returns the process exit code
// (0 success, 1 a failed script or a fatal error, 2 bad usage).
// `exitFollows`: the caller ends the process as soon as this returns, without
// freeing what is left, so the GL driver is not torn down first.
int runGame(int argc, char** argv, bool exitFollows = false);

}  // namespace gf
