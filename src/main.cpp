// Gravefire's entry point: parses the command line, opens the player's
// profile, builds the world with its services and runs the frame loop with a
// window, offscreen, or headless under a scenario script.
#include "GameApp.h"

#include "platform/core/ProcessMemory.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>

// Sanitized builds (GCC says so by a macro, Clang by a feature test).
#if defined(__SANITIZE_ADDRESS__)
#define GF_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(leak_sanitizer)
#define GF_SANITIZED 1
#endif
#endif

int main(int argc, char** argv) {
  // The sanitizers' allocator keeps its own heap.
#if !defined(GF_SANITIZED)
  gf::backHeapWithLargePages();
#endif
  // By the time runGame returns, the profile is saved and closed, the world
  // is torn down and every thread of ours is joined. What is left is freeing
  // the data libraries' tables and the GL driver's state with its context and
  // window, one allocation at a time, which the system does at once: so the
  // game leaves without it. A sanitized build keeps the full exit, so that its
  // leak check still sees everything.
#if defined(GF_SANITIZED)
  return gf::runGame(argc, argv);
#else
  const int code = gf::runGame(argc, argv, true);
  std::cout.flush();
  std::cerr.flush();
  std::fflush(nullptr);
  std::_Exit(code);
#endif
}
