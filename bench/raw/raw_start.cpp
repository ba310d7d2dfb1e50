// The least a start of the game could cost: SDL's video up, a hidden window
// with an OpenGL 3.3 core context (offscreen, as the game's --offscreen
// runs), one cleared frame read back, and out. The start-up benchmark runs
// this beside the game to give its start as a ratio.
#include <epoxy/gl.h>

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <vector>

int main(int argc, char** argv) {
  bool offscreen = true, markFirstFrame = false;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--window") == 0) offscreen = false;
    if (std::strcmp(argv[i], "--mark-first-frame") == 0) markFirstFrame = true;
  }
  if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "raw_start: no video: %s\n", SDL_GetError());
    return 1;
  }
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  const int width = 1280, height = 720;
  SDL_Window* window = SDL_CreateWindow("raw start", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                        height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  if (!window) {
    std::fprintf(stderr, "raw_start: no window: %s\n", SDL_GetError());
    SDL_Quit();
    return 1;
  }
  SDL_GLContext context = SDL_GL_CreateContext(window);
  if (!context) {
    std::fprintf(stderr, "raw_start: no OpenGL 3.3 core context: %s\n", SDL_GetError());
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 1;
  }
  glViewport(0, 0, width, height);
  glClearColor(0.1f, 0.1f, 0.12f, 1.f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  std::vector<unsigned char> pixels(size_t(width) * height * 4);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  // The same mark as the game's --mark-first-frame: the frame is in hand.
  if (markFirstFrame) {
    const auto since = std::chrono::steady_clock::now().time_since_epoch();
    std::printf("first-frame-ns=%lld\n",
                static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(since).count()));
    std::fflush(stdout);
  }
  SDL_GL_SwapWindow(window);
  const bool cleared = pixels[0] != 0 || pixels[1] != 0 || pixels[2] != 0;
  SDL_GL_DeleteContext(context);
  SDL_DestroyWindow(window);
  SDL_Quit();
  if (!cleared) {
    std::fprintf(stderr, "raw_start: the frame read back is not the cleared colour\n");
    return 1;
  }
  return 0;
}
