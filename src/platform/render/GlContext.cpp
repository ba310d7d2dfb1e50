#include "platform/render/GlContext.h"

#include "platform/core/Log.h"

#include <epoxy/gl.h>

#include <SDL.h>

#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#include <link.h>

#include <string>
#include <vector>
#endif

namespace gf {
namespace {

// Under the leak checker only: the GL driver (and the compiler it loads)
// keeps some allocations of its own until it is unloaded at exit, after
// which the checker cannot name the code they came from. Kept mapped, the
// driver's frames carry its library's name, which the sanitizer build's
// suppression file matches; a leak of the game's own still fails the run.
void keepGlDriverMapped() {
#if defined(__SANITIZE_ADDRESS__)
  std::vector<std::string> driverLibraries;
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void* found) {
        const std::string name = info->dlpi_name ? info->dlpi_name : "";
        if (name.find("/dri/") != std::string::npos || name.find("libgallium") != std::string::npos ||
            name.find("libLLVM") != std::string::npos)
          static_cast<std::vector<std::string>*>(found)->push_back(name);
        return 0;
      },
      &driverLibraries);
  // Opened once more with no close and never deleted; nothing else changes.
  for (const std::string& name : driverLibraries)
    dlopen(name.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
#endif
}

}  // namespace

GlContext::~GlContext() {
  if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
  if (window_) SDL_DestroyWindow(static_cast<SDL_Window*>(window_));
  if (videoInitialised_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool GlContext::create(const RendererOptions& options, std::string& error) {
  offscreen_ = options.offscreen;
  // The offscreen driver renders through EGL pbuffers: no display needed.
  // It overrides SDL_VIDEODRIVER too; a later windowed renderer drops it again.
  if (offscreen_)
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  else
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = std::string("no video: ") + SDL_GetError();
    return false;
  }
  videoInitialised_ = true;
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);

  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
  if (offscreen_) {
    flags |= SDL_WINDOW_HIDDEN;
  } else {
    flags |= SDL_WINDOW_RESIZABLE;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  }
  SDL_Window* w = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   std::max(options.width, 1), std::max(options.height, 1), flags);
  if (!w) {
    error = std::string("cannot open a window: ") + SDL_GetError();
    return false;
  }
  window_ = w;
  fullscreen_ = !offscreen_ && options.fullscreen;
  SDL_GLContext c = SDL_GL_CreateContext(w);
  if (!c) {
    error = std::string("no OpenGL 3.3 core context: ") + SDL_GetError();
    return false;
  }
  context_ = c;
  keepGlDriverMapped();
  if (epoxy_gl_version() < 33) {
    error = "OpenGL 3.3 is needed, this driver offers " + std::to_string(epoxy_gl_version() / 10) + "." +
            std::to_string(epoxy_gl_version() % 10);
    SDL_GL_DeleteContext(c);
    context_ = nullptr;
    return false;
  }
  if (!offscreen_) SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
  Log::infof("Renderer: {} ({}), {} {}x{}", reinterpret_cast<const char*>(glGetString(GL_RENDERER)),
             reinterpret_cast<const char*>(glGetString(GL_VERSION)), offscreen_ ? "offscreen" : "window",
             drawableWidth(), drawableHeight());
  return true;
}

void GlContext::pumpEvents(const Events& h) {
  if (!window_) return;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    if (e.type == SDL_QUIT) {
      if (h.quit) h.quit();
    } else if (e.type == SDL_WINDOWEVENT) {
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST && h.focus) h.focus(false);
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED && h.focus) h.focus(true);
    } else if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F11 && !e.key.repeat) {
      if (h.toggleFullscreen) h.toggleFullscreen();
    }
    if (h.each) h.each(&e);
  }
}

void GlContext::swap() {
  if (window_) SDL_GL_SwapWindow(static_cast<SDL_Window*>(window_));
}

void GlContext::setFullscreen(bool on) {
  if (!window_ || offscreen_) return;
  if (SDL_SetWindowFullscreen(static_cast<SDL_Window*>(window_), on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0)
    fullscreen_ = on;
  else
    Log::warningf("Renderer: fullscreen switch failed: {}", SDL_GetError());
}

int GlContext::drawableWidth() const {
  int w = 0, h = 0;
  if (window_) SDL_GL_GetDrawableSize(static_cast<SDL_Window*>(window_), &w, &h);
  return w;
}

int GlContext::drawableHeight() const {
  int w = 0, h = 0;
  if (window_) SDL_GL_GetDrawableSize(static_cast<SDL_Window*>(window_), &w, &h);
  return h;
}

float GlContext::pixelsPerPoint() const {
  if (!window_) return 1;
  int w = 0, h = 0;
  SDL_GetWindowSize(static_cast<SDL_Window*>(window_), &w, &h);
  return w > 0 ? static_cast<float>(drawableWidth()) / static_cast<float>(w) : 1.f;
}

}  // namespace gf
