// Gravefire's entry point: parses the command line, opens the player's
// profile, builds the world with its services and runs the frame loop with a
// window, offscreen, or headless under a scenario script.
#include "GameApp.h"

int main(int argc, char** argv) { return gf::runGame(argc, argv); }
