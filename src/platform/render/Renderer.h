#pragma once

#include "platform/core/Service.h"

#include <glm/vec2.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace gf {

struct RendererOptions {
  bool offscreen = false;  // no window: an offscreen surface of width × height
  int width = 1280;
  int height = 720;
  bool fullscreen = false;
  bool vsync = true;
  int frameCap = 0;  // frames per second; 0 leaves pacing to vsync
  std::string title = "Gravefire";
};

struct RenderStats {
  int drawCalls = 0;
  int triangles = 0;        // of the 3D scene as seen (shadow maps apart)
  int shadowTriangles = 0;  // drawn into the sun's shadow map
  // The shadow map's cached layer of casters that hold still was drawn
  // anew this frame (they, the sun or the view's place changed).
  bool stillShadowsRedrawn = false;
  int instances = 0;
  int lights = 0;
  int particles = 0;
  int uiQuads = 0;
  double buildMs = 0;  // milliseconds spent building the draw lists
  double frameMs = 0;  // milliseconds spent issuing the whole frame (not waiting for the GPU)
  // Milliseconds of the frame before drawing began: input, physics steps,
  // updates, routines, animation and sound.
  double simulationMs = 0;
  // What the 3D scene was drawn at (RenderQuality): its pixels and shadow map.
  int sceneWidth = 0;
  int sceneHeight = 0;
  int shadowMapSize = 0;
};

// Draws the world through its main camera: the 3D pass (meshes, models,
// lights with one shadowed directional light, fog), particles, then the UI
// of every canvas on top. Window or offscreen; a renderer that failed to
// start (no display, no GL 3.3) says so in error() and draws nothing.
//
// Lighting: the sun (the first enabled directional light, a shadowed one
// preferred) per pixel with a shadow map over the 45 m in front of the
// camera; up to 16 point and spot lights nearest the camera per vertex, or
// for small meshes (figure parts, props up to 1.5 m) once per instance;
// hemispheric ambient and fog from RenderSettings.
//
// Quality: RenderSettings::quality sets the shadow map's size (or no
// shadows) and the share of the screen the 3D scene is drawn at; a smaller
// scene is stretched to the screen pixel for pixel, under a full-size UI.
// Both take effect on the next frame.
//
// Frame readout: the "FrameStats" button (F3) shows or hides a corner panel
// of frames a second, frame time, draw calls, triangles and the share of the
// frame the simulation took. Off, it costs nothing but two clock reads.
//
// Windowed, beforeFrame() pumps the window's events: a quit request ends the
// world's loop, F11 toggles fullscreen, focus changes go to the focus
// handler, and every event goes to the event handler (the input device).
class GlContext;
class UiFontBake;

// The window (or offscreen surface) and its GL context, made on its own so
// that a start can read its data on another thread meanwhile. Made and
// handed to the renderer on the thread that will draw.
class RenderSurface {
 public:
  explicit RenderSurface(const RendererOptions& options);
  ~RenderSurface();
  RenderSurface(const RenderSurface&) = delete;
  RenderSurface& operator=(const RenderSurface&) = delete;

 private:
  friend class Renderer;
  RendererOptions options_;
  std::unique_ptr<UiFontBake> fonts_;  // baked while the context is made
  std::unique_ptr<GlContext> context_;
  std::string error_;
};

class Renderer : public Service {
 public:
  Renderer(World& world, RendererOptions options = {});
  // Takes over a surface made beforehand; one that failed leaves the
  // renderer not ok with the surface's reason.
  Renderer(World& world, std::unique_ptr<RenderSurface> surface);
  ~Renderer() override;

  bool ok() const;
  const std::string& error() const;
  const RendererOptions& options() const;

  void beforeFrame() override;
  void draw() override;

  // Renders the current state of the world and saves it as a PNG. False,
  // with the reason, when there is no context or the file cannot be written.
  bool screenshot(const std::string& path, std::string& why);
  // Renders the current state of the world and reads it back as RGBA rows
  // from the top (tests, benchmarks).
  bool readPixels(std::vector<unsigned char>& rgba, int& width, int& height);

  // Waits until the GPU has finished every frame drawn so far (benchmarks).
  void finish();

  // For a process that ends as soon as the world is gone, without freeing
  // what is left: the renderer's GL objects, its context, its window and the
  // driver are then left for the system to take back with the process
  // instead of being torn down one by one (some milliseconds of the exit).
  // Nothing draws after this; the renderer is destroyed with the world.
  void leaveTeardownToExit();

  // `event` points at an SDL_Event, valid for the call only.
  void setEventHandler(std::function<void(const void* event)> handler);
  void setFocusHandler(std::function<void(bool focused)> handler);
  void setFullscreen(bool on);
  bool fullscreen() const;

  glm::ivec2 drawableSize() const;
  // Drawable pixels per window point: the input device multiplies mouse and
  // touch positions by it so pointers and the UI agree on high-DPI screens.
  float pixelsPerPoint() const;
  const RenderStats& stats() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace gf
