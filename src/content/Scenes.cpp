#include "content/Scenes.h"

#include "content/home/HomeScene.h"
#include "platform/core/World.h"

#if __has_include("content/play/PlayScene.h")
#include "content/play/PlayScene.h"
#define GF_HAVE_PLAY 1
#endif
#if __has_include("content/sandbox/SandboxScene.h")
#include "content/sandbox/SandboxScene.h"
#define GF_HAVE_SANDBOX 1
#endif

namespace gf::content {

void registerGameScenes(World& world) {
  world.registerScene("Home", 0, buildHomeScene);
#ifdef GF_HAVE_PLAY
  world.registerScene("Play", 1, buildPlayScene);
#endif
#ifdef GF_HAVE_SANDBOX
  registerSandboxScene(world);
#endif
}

}  // namespace gf::content
