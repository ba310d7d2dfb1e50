#pragma once
// Private to the renderer: draws every canvas over the 3D view.

#include "platform/render/FontAtlas.h"
#include "platform/render/GlProgram.h"
#include "platform/ui/SpritePainting.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <future>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace gf {

class Canvas;
class GameObject;
class Sprite;
class UiService;
class World;
struct UiRect;

// The UI's two fonts (regular, bold) baked on worker threads from the moment
// this is made, so a start can bake them while it makes its GL context.
// Each atlas is touched by its own job alone until finish() joins them.
class UiFontBake {
 public:
  UiFontBake();
  ~UiFontBake() = default;  // the jobs are joined before the atlases go
  UiFontBake(const UiFontBake&) = delete;
  UiFontBake& operator=(const UiFontBake&) = delete;
  // Waits for both and hands them over; false with the reason for a font
  // that could not be baked.
  void finish(FontAtlas (&fonts)[2], bool (&loaded)[2], std::string (&why)[2]);

 private:
  FontAtlas fonts_[2];
  std::string why_[2];
  std::future<bool> jobs_[2];
};

class UiPass {
 public:
  UiPass() = default;
  ~UiPass();
  // Bakes the fonts itself unless a bake was started earlier.
  bool init(std::string& error, std::unique_ptr<UiFontBake> fonts = nullptr);
  // Starts painting, on worker threads, the pictures the interface shows
  // now that are not painted yet, so that a frame's first sight of them
  // costs no more than the 3D scene drawn meanwhile. Nothing may change the
  // interface's sprites until draw().
  void paintAhead(const World& world);
  // Returns the number of quads drawn.
  int draw(const World& world, int width, int height, int& drawCalls);
  // A small dark panel in the top-left corner with `lines` of text in the
  // regular font, over everything else (the frame readout).
  void drawCornerPanel(const std::vector<std::string>& lines, int width, int height, int& drawCalls);
  // Frees the textures of sprites that no longer exist.
  void collectGarbage();

 private:
  struct UiVertex {
    glm::vec2 position;
    glm::vec2 uv;
    glm::vec4 color;
    glm::vec2 local;   // from the rectangle's centre, pixels
    glm::vec2 half;    // half the rectangle's size
    glm::vec4 params;  // corner radius, mode, radial fill, unused
  };
  enum Mode { kSolid = 0, kGlyph = 1, kTextured = 2 };
  struct Quad {
    glm::vec2 min, max;
    glm::vec2 uvMin{0}, uvMax{1};
    glm::vec4 color{1};
    float radius = 0;
    int mode = kSolid;
    float radialFill = 2;  // 1 or more: no radial cut
    GLuint texture = 0;
  };

  void drawTree(const GameObject& g, const UiService& ui);
  void finishPainting();
  void drawElement(const GameObject& g, const UiService& ui);
  void drawText(const GameObject& g, const UiRect& rect, float scale);
  void begin(int width, int height);
  void end(int& drawCalls);
  void add(const Quad& q);
  void flush();
  GLuint spriteTexture(const std::shared_ptr<Sprite>& sprite);

  GlProgram program_;
  GLuint vao_ = 0, vbo_ = 0;
  GLuint fontTex_[2] = {0, 0};
  FontAtlas fonts_[2];  // regular, bold
  std::vector<UiVertex> vertices_;
  GLuint batchTexture_ = 0;
  int quads_ = 0;
  int drawCalls_ = 0;
  GLuint whiteTex_ = 0;
  struct SpriteTex {
    std::weak_ptr<Sprite> source;
    GLuint id = 0;
  };
  std::unordered_map<const Sprite*, SpriteTex> sprites_;
  std::unique_ptr<SpritePainting> painting_;  // joined before anything above goes
};

}  // namespace gf
