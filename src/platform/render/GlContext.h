#pragma once
// Private to the renderer: the window (or offscreen surface) and its GL
// context. No SDL type leaks out of this header.

#include "platform/render/Renderer.h"

#include <functional>
#include <string>

namespace gf {

class GlContext {
 public:
  GlContext() = default;
  ~GlContext();
  GlContext(const GlContext&) = delete;
  GlContext& operator=(const GlContext&) = delete;

  // False with the reason when no window or no GL 3.3 core context can be made.
  bool create(const RendererOptions& options, std::string& error);
  bool valid() const { return context_ != nullptr; }

  struct Events {
    std::function<void(const void*)> each;
    std::function<void(bool)> focus;
    std::function<void()> quit;
    std::function<void()> toggleFullscreen;
  };
  void pumpEvents(const Events& handlers);
  void swap();
  void setFullscreen(bool on);
  bool fullscreen() const { return fullscreen_; }
  int drawableWidth() const;
  int drawableHeight() const;
  // Drawable pixels per window point (above 1 on high-DPI screens).
  float pixelsPerPoint() const;

 private:
  void* window_ = nullptr;   // SDL_Window
  void* context_ = nullptr;  // SDL_GLContext
  bool videoInitialised_ = false;
  bool offscreen_ = false;
  bool fullscreen_ = false;
};

}  // namespace gf
