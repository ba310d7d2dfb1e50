/*
 * Takes a frame from window events to the swapped picture, drawing the scene, particles and
 * interface through three passes that share one GL context. beforeFrame() pumps events and passes
 * the screen size on; draw() renders, swaps and paces. readPixels(), and screenshot() through it,
 * render the world again without swapping. Both ways go through Impl::renderFrame(), which starts
 * the statistics afresh each time. If the surface or a pass fails to start, ok stays false and the
 * drawing methods return early.
 */
#include "platform/render/Renderer.h"

#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/input/InputService.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"
#include "platform/render/FrameReadout.h"
#include "platform/render/GlContext.h"
#include "platform/render/ParticlePass.h"
#include "platform/render/PngFile.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/ScenePass.h"
#include "platform/render/UiPass.h"
#include "platform/ui/UiService.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace gf {

// The context is declared before the passes because members are destroyed in reverse order: the
// passes can then still delete their GL objects while the context exists.
struct Renderer::Impl {
  RendererOptions options;
  std::string error;
  std::unique_ptr<GlContext> context = std::make_unique<GlContext>();
  ScenePass scene;
  ParticlePass particles;
  UiPass ui;
  DrawList list;
  RenderStats stats;
  bool ok = false;
  bool leftToExit = false;
  std::function<void(const void*)> eventHandler;
  std::function<void(bool)> focusHandler;
  // End of the last paced frame; used only with a frame cap.
  std::chrono::steady_clock::time_point lastSwap{};
  // The frame readout: when the frame's simulation began (the end of
  // beforeFrame) and what it took.
  std::chrono::steady_clock::time_point simulationStart{};
  double simulationMs = 0;
  std::chrono::steady_clock::time_point lastDraw{};
  FrameReadout readout;
  int64_t frames = 0;
  // Size of the frame last rendered, at least 1 each way. readPixels() takes its picture size from
  // here.
  int width = 0, height = 0;
  // The 3D scene's own framebuffer while it is drawn below the screen's size.
  GLuint sceneFbo = 0, sceneColor = 0, sceneDepth = 0;
  int sceneFboWidth = 0, sceneFboHeight = 0;

  void renderFrame(World& world);
  void drawReadout();
  // Binds a framebuffer of w × h for the scene; false (and the screen's
  // framebuffer bound) when one cannot be made.
  bool bindSceneTarget(int w, int h);
  void releaseSceneTarget();
};

bool Renderer::Impl::bindSceneTarget(int w, int h) {
  // The target is kept from frame to frame and made again only when the wanted size changes.
  if (!sceneFbo || w != sceneFboWidth || h != sceneFboHeight) {
    releaseSceneTarget();
    glGenFramebuffers(1, &sceneFbo);
    glGenRenderbuffers(1, &sceneColor);
    glGenRenderbuffers(1, &sceneDepth);
    glBindRenderbuffer(GL_RENDERBUFFER, sceneColor);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, w, h);
    glBindRenderbuffer(GL_RENDERBUFFER, sceneDepth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, w, h);
    glBindFramebuffer(GL_FRAMEBUFFER, sceneFbo);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, sceneColor);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, sceneDepth);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
      Log::errorf("Renderer: no {}x{} framebuffer for the scene; drawing it at full size", w, h);
      releaseSceneTarget();
      glBindFramebuffer(GL_FRAMEBUFFER, 0);
      return false;
    }
    // Recorded only once the framebuffer is complete, so a failed size is never taken for a usable
    // target.
    sceneFboWidth = w;
    sceneFboHeight = h;
  }
  glBindFramebuffer(GL_FRAMEBUFFER, sceneFbo);
  return true;
}

// The panel's own draw calls go to a throwaway counter, so the statistics leave them out.
void Renderer::Impl::drawReadout() {
  int ignored = 0;
  ui.drawCornerPanel(readout.lines(), width, height, ignored);
}

// Setting the handles to 0 makes a second call harmless and lets sceneFbo tell whether a target
// exists.
void Renderer::Impl::releaseSceneTarget() {
  if (sceneFbo) glDeleteFramebuffers(1, &sceneFbo);
  if (sceneColor) glDeleteRenderbuffers(1, &sceneColor);
  if (sceneDepth) glDeleteRenderbuffers(1, &sceneDepth);
  sceneFbo = sceneColor = sceneDepth = 0;
  sceneFboWidth = sceneFboHeight = 0;
}

// The order matters: particles are tested against the depth the scene has just written, the
// stretch to the screen needs both finished, and the interface comes last so that it stays at full
// size.
void Renderer::Impl::renderFrame(World& world) {
  using Clock = std::chrono::steady_clock;
  const auto start = Clock::now();
  stats = {};
  // At least 1, so a window of no size cannot cause a division by zero in the aspect ratio.
  width = std::max(context->drawableWidth(), 1);
  height = std::max(context->drawableHeight(), 1);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, width, height);
  // glClear leaves depth alone while depth writes are off.
  glDepthMask(GL_TRUE);
  // Pictures the interface shows for the first time are painted beside the
  // scene's drawing rather than after it.
  ui.paintAhead(world);

  Camera* camera = Camera::findMain(world);
  const RenderSettings* settings = world.service<RenderSettings>();
  // Without the settings service the defaults apply: a 1024 shadow map and full scale.
  const RenderQuality quality = settings ? settings->quality.clamped() : RenderQuality{};
  scene.setShadowMapSize(quality.shadowMapSize);
  stats.shadowMapSize = quality.shadowMapSize;
  if (camera) {
    // A scene drawn smaller goes to its own framebuffer, stretched onto the
    // screen afterwards.
    const int sceneW = std::max(1, static_cast<int>(static_cast<float>(width) * quality.renderScale + 0.5f));
    // Adding 0.5 rounds to the nearest pixel: 721 rows at a scale of 0.5 give 361.
    const int sceneH = std::max(1, static_cast<int>(static_cast<float>(height) * quality.renderScale + 0.5f));
    // False also when the framebuffer cannot be made; the scene then goes straight to the screen
    // at full size.
    const bool scaled = (sceneW != width || sceneH != height) && bindSceneTarget(sceneW, sceneH);
    // Back at full size, the smaller target's memory is given up.
    if (!scaled && sceneFbo) releaseSceneTarget();
    stats.sceneWidth = scaled ? sceneW : width;
    stats.sceneHeight = scaled ? sceneH : height;
    glViewport(0, 0, stats.sceneWidth, stats.sceneHeight);
    const Color& c = camera->clearColor;
    glClearColor(c.r, c.g, c.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    SceneView view;
    view.view = camera->view();
    // The aspect comes from the screen, not from the rounded scene size, so the stretched picture
    // keeps its proportions.
    view.projection = camera->projection(static_cast<float>(width) / static_cast<float>(height));
    view.cameraPosition = camera->transform().position();
    view.cameraForward = camera->transform().forward();
    view.farClip = camera->farClip;
    view.width = stats.sceneWidth;
    view.height = stats.sceneHeight;
    const auto buildStart = Clock::now();
    const glm::mat4 viewProjection = view.projection * view.view;
    list.build(world, view.cameraPosition, ScenePass::kMaxLights, &viewProjection);
    stats.buildMs = std::chrono::duration<double, std::milli>(Clock::now() - buildStart).count();
    stats.instances = list.instanceCount;
    // The sun is held apart from the list's other lights, so it is counted separately.
    stats.lights = static_cast<int>(list.lights.size()) + (list.hasSun ? 1 : 0);
    PassCounts counts;
    scene.draw(list, view, settings, counts);
    stats.drawCalls += counts.drawCalls;
    stats.triangles = counts.triangles;
    stats.shadowTriangles = counts.shadowTriangles;
    stats.stillShadowsRedrawn = counts.stillShadowsRedrawn;
    // Must run while the scene's framebuffer is still bound, since its depth hides particles
    // behind things. It adds its calls to stats.drawCalls itself.
    stats.particles = particles.draw(world, view.view, view.projection, stats.drawCalls);
    if (scaled) {
      glBindFramebuffer(GL_READ_FRAMEBUFFER, sceneFbo);
      glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
      // Only colour is copied; the depth stays behind in the scene's own target.
      glBlitFramebuffer(0, 0, sceneW, sceneH, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
      // Binds the screen for reading and drawing alike, undoing the split made for the copy.
      glBindFramebuffer(GL_FRAMEBUFFER, 0);
      glViewport(0, 0, width, height);
    }
  } else {
    // Nothing to look through: a dark screen, with the UI still on it.
    glClearColor(0.05f, 0.05f, 0.07f, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
  stats.uiQuads = ui.draw(world, width, height, stats.drawCalls);
  stats.simulationMs = simulationMs;
  if (readout.shown()) drawReadout();
  // Every 300 rendered frames, about five seconds at 60 a second. Frames rendered for readPixels()
  // count too.
  if (++frames % 300 == 0) {
    scene.collectGarbage();
    ui.collectGarbage();
  }
  stats.frameMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

RenderSurface::RenderSurface(const RendererOptions& options)
    : options_(options), fonts_(std::make_unique<UiFontBake>()), context_(std::make_unique<GlContext>()) {
  // A failure is not reported here: the reason waits in error_ until a Renderer takes the surface
  // over.
  context_->create(options_, error_);
}

// Defined here because the header only declares UiFontBake and GlContext, and their owners need
// the full types to delete them.
RenderSurface::~RenderSurface() = default;

Renderer::Renderer(World& world, RendererOptions options)
    : Renderer(world, std::make_unique<RenderSurface>(options)) {}

// Empties the surface, which is destroyed on return. Each step runs only if the ones before it
// succeeded, so error keeps the reason of the first failure.
Renderer::Renderer(World& world, std::unique_ptr<RenderSurface> surface)
    : Service(world), impl_(std::make_unique<Impl>()) {
  impl_->options = surface->options_;
  impl_->context = std::move(surface->context_);
  std::string error = surface->error_;
  bool ok = impl_->context->valid();
  ok = ok && impl_->scene.init(error);
  ok = ok && impl_->particles.init(error);
  ok = ok && impl_->ui.init(error, std::move(surface->fonts_));
  impl_->ok = ok;
  if (!ok) {
    impl_->error = error;
    Log::errorf("Renderer: {}", error);
  }
}

Renderer::~Renderer() {
  if (impl_->leftToExit) {
    // Deliberately never freed: the process ends right after, and the
    // system reclaims the driver's memory and threads in one go.
    static_cast<void>(impl_.release());
    return;
  }
  // Impl has no destructor of its own to free these handles, so it is done here while the context
  // still exists.
  if (impl_->ok) impl_->releaseSceneTarget();
}

// Clearing ok turns later calls to draw(), beforeFrame() and finish() into no-ops. The destructor
// looks at leftToExit first and then lets go of Impl without destroying it.
void Renderer::leaveTeardownToExit() {
  impl_->leftToExit = true;
  impl_->ok = false;
}

bool Renderer::ok() const {
  return impl_->ok;
}
const std::string& Renderer::error() const {
  return impl_->error;
}
const RendererOptions& Renderer::options() const {
  return impl_->options;
}
const RenderStats& Renderer::stats() const {
  return impl_->stats;
}

void Renderer::beforeFrame() {
  if (!impl_->ok) return;
  GlContext::Events events;
  events.each = impl_->eventHandler;
  events.focus = impl_->focusHandler;
  events.quit = [this] { world().requestQuit(); };
  events.toggleFullscreen = [this] { setFullscreen(!fullscreen()); };
  impl_->context->pumpEvents(events);
  // The UI and the pointers work in drawable pixels.
  const glm::vec2 size = drawableSize();
  if (auto* ui = world().service<UiService>()) ui->setScreenSize(size);
  if (auto* input = world().service<InputService>()) input->setScreenSize(size);
  // Taken last, so the time spent pumping events is not counted as simulation.
  impl_->simulationStart = std::chrono::steady_clock::now();
}

void Renderer::draw() {
  if (!impl_->ok) return;
  using Clock = std::chrono::steady_clock;
  const auto start = Clock::now();
  // The clock's zero value means beforeFrame() has not got this far yet, so there is nothing to
  // measure from.
  if (impl_->simulationStart != Clock::time_point{})
    impl_->simulationMs = std::chrono::duration<double, std::milli>(start - impl_->simulationStart).count();
  // Checked before rendering, so the panel appears or goes in the same frame as the press.
  if (const auto* input = world().service<InputService>();
      input && input->getButtonDown(FrameReadout::kButton))
    impl_->readout.toggle();
  impl_->renderFrame(world());
  impl_->context->swap();
  // Added after the swap, so the panel drawn in a frame can only show figures from earlier ones.
  // drawMs includes the swap, and the first frame, with none before it, reports a frame time of 0.
  if (impl_->readout.shown()) {
    const double drawMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    const double frameMs = impl_->lastDraw == Clock::time_point{}
                               ? 0
                               : std::chrono::duration<double, std::milli>(start - impl_->lastDraw).count();
    impl_->readout.addFrame(impl_->stats, frameMs, impl_->simulationMs, drawMs);
  }
  impl_->lastDraw = start;
  const int cap = impl_->options.frameCap;
  if (cap > 0 && !impl_->options.offscreen) {
    // Pacing only: game time never reads this clock.
    const auto period = std::chrono::duration<double>(1.0 / cap);
    // A cap of 60 makes a frame due about 16.7 ms after the last one ended. As lastSwap is then
    // set to the actual time, a late frame is not made up for by shorter ones.
    const auto due =
        impl_->lastSwap + std::chrono::duration_cast<std::chrono::steady_clock::duration>(period);
    if (std::chrono::steady_clock::now() < due) std::this_thread::sleep_until(due);
    impl_->lastSwap = std::chrono::steady_clock::now();
  }
}

// Renders anew because the back buffer's contents are undefined after a swap. The statistics
// afterwards describe this frame.
bool Renderer::readPixels(std::vector<unsigned char>& rgba, int& width, int& height) {
  if (!impl_->ok) return false;
  impl_->renderFrame(world());
  width = impl_->width;
  height = impl_->height;
  std::vector<unsigned char> raw(static_cast<size_t>(width) * height * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, raw.data());
  // GL reads bottom row first; images list the top row first.
  rgba.resize(raw.size());
  // The rows are copied in reverse: with a height of 3, picture row 0 comes from raw row 2.
  const size_t row = static_cast<size_t>(width) * 4;
  for (int y = 0; y < height; ++y)
    std::copy_n(&raw[static_cast<size_t>(height - 1 - y) * row], row, &rgba[static_cast<size_t>(y) * row]);
  // Blending can leave any alpha in the framebuffer; the picture is made opaque so none of it
  // shows through.
  for (size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;
  return true;
}

bool Renderer::screenshot(const std::string& path, std::string& why) {
  if (!impl_->ok) {
    why = impl_->error.empty() ? "no renderer" : "no renderer: " + impl_->error;
    return false;
  }
  std::vector<unsigned char> rgba;
  int w = 0, h = 0;
  if (!readPixels(rgba, w, h)) {
    why = "cannot read the frame";
    return false;
  }
  if (!writePng(path, w, h, rgba, why)) return false;
  Log::infof("Screenshot saved to {}", path);
  return true;
}

void Renderer::finish() {
  // glFinish needs a working context, which ok stands for.
  if (impl_->ok) glFinish();
}

// Both handlers can be set at any time, even on a renderer that failed to start; the next
// beforeFrame() that pumps events uses them.
void Renderer::setEventHandler(std::function<void(const void*)> handler) {
  impl_->eventHandler = std::move(handler);
}
void Renderer::setFocusHandler(std::function<void(bool)> handler) {
  impl_->focusHandler = std::move(handler);
}
void Renderer::setFullscreen(bool on) {
  impl_->context->setFullscreen(on);
}
bool Renderer::fullscreen() const {
  return impl_->context->fullscreen();
}
glm::ivec2 Renderer::drawableSize() const {
  // Without a working context, the size asked for in the options stands in for the real one.
  if (!impl_->ok) return {impl_->options.width, impl_->options.height};
  return {impl_->context->drawableWidth(), impl_->context->drawableHeight()};
}

}  // namespace gf

namespace gf {
// A renderer that is not ok answers 1, which leaves pointer positions unscaled.
float Renderer::pixelsPerPoint() const {
  return impl_->ok ? impl_->context->pixelsPerPoint() : 1.f;
}
}  // namespace gf
