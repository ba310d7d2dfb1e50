/*
 * Turns the world's canvases into batches of rounded, optionally textured quads, in screen pixels
 * with y running upwards. The canvas tree is walked parents first; each element's parts go through
 * add, which gathers vertices until the texture changes and flush sends them. Paint order is
 * therefore call order, as no depth test is used. begin sets the GL state that add and flush rely
 * on, and end sends the last batch, so quads belong between the two. Sprite pictures can be
 * painted on helper threads ahead of a frame, and draw waits for them before it touches a sprite.
 */
#include "platform/render/UiPass.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/SpritePainting.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiService.h"

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_PNG
#include <stb_image.h>

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cstddef>
#include <future>
#include <system_error>
#include <thread>

namespace gf {
namespace {

// Maps pixels to clip space without flipping y, so the origin is the lower left corner: on a 1280
// wide screen x = 640 becomes 0. The attribute locations must match those set up in init.
const char* kVertex = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aLocal;
layout(location = 4) in vec2 aHalf;
layout(location = 5) in vec4 aParams;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
out vec2 vLocal;
out vec2 vHalf;
out vec4 vParams;
void main() {
  vUv = aUv;
  vColor = aColor;
  vLocal = aLocal;
  vHalf = aHalf;
  vParams = aParams;
  gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Mode 1 reads the red channel as glyph coverage, mode 2 multiplies by the picture, and other
// modes keep the plain colour. Corners come from a signed distance to the rounded box: with half
// size (20, 10) and radius 10, the point (20, 0) gives q = (10, 0) and d = 0, so alpha is halved
// right on the edge and fades over one pixel. The radial fill passes x before y to atan, which
// puts zero at the top; the point straight to the right is then 0.25 of a turn.
const char* kFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
in vec2 vLocal;
in vec2 vHalf;
in vec4 vParams;
out vec4 fragColor;
uniform sampler2D uTexture;
void main() {
  vec4 c = vColor;
  int mode = int(vParams.y + 0.5);
  if (mode == 1) c.a *= texture(uTexture, vUv).r;
  else if (mode == 2) c *= texture(uTexture, vUv);
  float r = min(vParams.x, min(vHalf.x, vHalf.y));
  if (r > 0.0) {
    vec2 q = abs(vLocal) - (vHalf - vec2(r));
    float d = length(max(q, vec2(0.0))) + min(max(q.x, q.y), 0.0) - r;
    c.a *= clamp(0.5 - d, 0.0, 1.0);
  }
  if (vParams.z < 1.0) {
    // Clockwise from twelve o'clock, like a reload ring.
    float a = atan(vLocal.x, vLocal.y);
    if (a < 0.0) a += 6.28318530718;
    if (a / 6.28318530718 > vParams.z) discard;
  }
  if (c.a <= 0.0) discard;
  fragColor = c;
}
)";

glm::vec4 toVec(const Color& c) {
  return {c.r, c.g, c.b, c.a};
}

// The one accent of the dark UI, for slider fills and knobs.
const glm::vec4 kAccent{0.95f, 0.55f, 0.16f, 1};
const glm::vec4 kTrack{0.12f, 0.13f, 0.17f, 0.9f};

// Makes a texture with a single mip level, hence the linear minifying filter: GL's default one
// expects mipmaps and would leave the texture incomplete. The new texture stays bound on return.
GLuint makeTexture(int w, int h, const void* pixels, GLenum format, GLint internal) {
  GLuint t = 0;
  glGenTextures(1, &t);
  glBindTexture(GL_TEXTURE_2D, t);
  // One-byte font rows need not be a multiple of four long, so rows are read as tightly packed;
  // GL's default is put back afterwards for other uploads.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, internal, w, h, 0, format, GL_UNSIGNED_BYTE, pixels);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return t;
}

// The canvases drawn this frame, outermost only, in drawing order.
std::vector<Canvas*> shownCanvases(const World& world) {
  std::vector<Canvas*> canvases;
  for (Component* c : world.liveComponents(Canvas::staticType())) {
    auto* canvas = static_cast<Canvas*>(c);
    if (!canvas->isActiveAndEnabled()) continue;
    // A canvas inside another is drawn as part of the outer one.
    const GameObject* p = canvas->gameObject().parent();
    while (p && !p->getComponent<Canvas>()) p = p->parent();
    if (!p) canvases.push_back(canvas);
  }
  // A stable sort keeps canvases with the same sortOrder in the order the world lists them.
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
  return canvases;
}

// The pictures of the images under `g` that drawing them would paint first.
void collectUnpainted(const GameObject& g, std::vector<std::shared_ptr<Sprite>>& out) {
  // An inactive object hides its whole branch, the same rule drawTree follows, so nothing is
  // painted for a branch that would not be drawn.
  if (!g.activeInHierarchy()) return;
  if (const auto* image = g.getComponent<Image>();
      image && image->isActiveAndEnabled() && image->sprite && image->sprite->painter)
    out.push_back(image->sprite);
  for (const GameObject* child : g.children()) collectUnpainted(*child, out);
}

}  // namespace

// A zero name means the object was never made, so this also works after an init that failed early.
// The GL context must still be current.
UiPass::~UiPass() {
  if (vao_) glDeleteVertexArrays(1, &vao_);
  if (vbo_) glDeleteBuffers(1, &vbo_);
  for (GLuint t : fontTex_)
    if (t) glDeleteTextures(1, &t);
  if (whiteTex_) glDeleteTextures(1, &whiteTex_);
  for (auto& [k, s] : sprites_)
    if (s.id) glDeleteTextures(1, &s.id);
}

// Starts loading the regular face (0) and the bold face (1) at once. Each job writes only its own
// slots of fonts_ and why_, so no lock is needed, but nobody may read them before that job's
// future is done. The jobs hold this, so the object must stay in place while they run.
UiFontBake::UiFontBake() {
  const char* files[2] = {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                          "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"};
  for (int i = 0; i < 2; ++i) {
    auto bake = [this, i, file = std::string(files[i])] { return fonts_[i].load(file, why_[i]); };
    try {
      jobs_[i] = std::async(std::launch::async, bake);
    } catch (const std::system_error&) {
      // No thread to spare: baked when finished, on the caller's thread.
      jobs_[i] = std::async(std::launch::deferred, bake);
    }
  }
}

// Waits for each job, or runs a deferred one here, before moving its results out. It can be called
// only once, since get leaves the future empty.
void UiFontBake::finish(FontAtlas (&fonts)[2], bool (&loaded)[2], std::string (&why)[2]) {
  for (int i = 0; i < 2; ++i) {
    loaded[i] = jobs_[i].get();
    fonts[i] = std::move(fonts_[i]);
    why[i] = std::move(why_[i]);
  }
}

// Compiles the shader while the fonts load on their own threads; a null `fonts` starts the loading
// here. Only a shader fault makes it return false.
bool UiPass::init(std::string& error, std::unique_ptr<UiFontBake> fonts) {
  if (!fonts) fonts = std::make_unique<UiFontBake>();
  const bool built = program_.build("ui", kVertex, kFragment, error);
  bool loaded[2] = {false, false};
  std::string why[2];
  // Comes before the check of `built`, so the jobs are collected on the failing path too.
  fonts->finish(fonts_, loaded, why);
  if (!built) return false;
  for (int i = 0; i < 2; ++i) {
    if (loaded[i]) {
      fontTex_[i] = makeTexture(FontAtlas::kSize, FontAtlas::kSize, fonts_[i].alpha().data(), GL_RED, GL_R8);
    } else {
      // Text is then left out; everything else still draws.
      Log::errorf("Renderer: {}", why[i]);
    }
  }
  // Quads without a picture are batched under this texture, and spriteTexture returns it to say
  // that a sprite has nothing to show.
  const unsigned char white[4] = {255, 255, 255, 255};
  whiteTex_ = makeTexture(1, 1, white, GL_RGBA, GL_RGBA8);
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  const auto stride = static_cast<GLsizei>(sizeof(UiVertex));
  // The attribute pointer records whichever buffer is bound at the time, so vbo_ has to be bound
  // before these calls.
  auto attrib = [&](GLuint i, int n, size_t off) {
    glEnableVertexAttribArray(i);
    glVertexAttribPointer(i, n, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(off));
  };
  attrib(0, 2, offsetof(UiVertex, position));
  attrib(1, 2, offsetof(UiVertex, uv));
  attrib(2, 4, offsetof(UiVertex, color));
  attrib(3, 2, offsetof(UiVertex, local));
  attrib(4, 2, offsetof(UiVertex, half));
  attrib(5, 4, offsetof(UiVertex, params));
  glBindVertexArray(0);
  return true;
}

// Queues one quad, dropping those with no area or no opacity; callers lean on this for fills of
// zero. A new texture sends the waiting batch first, which keeps later quads on top of earlier
// ones: a plain panel, its glyphs and then a plain knob take three draw calls.
void UiPass::add(const Quad& q) {
  if (q.max.x <= q.min.x || q.max.y <= q.min.y || q.color.a <= 0) return;
  const GLuint tex = q.texture ? q.texture : whiteTex_;
  if (tex != batchTexture_) {
    flush();
    batchTexture_ = tex;
  }
  // The shader measures corners and angles from the quad's centre. A quad from (10, 10) to (50,
  // 30) has half size (20, 10), and its corners get local positions of ±20 and ±10.
  const glm::vec2 centre = (q.min + q.max) * 0.5f, half = (q.max - q.min) * 0.5f;
  const glm::vec4 params(q.radius, static_cast<float>(q.mode), q.radialFill, 0);
  const glm::vec2 corners[4] = {q.min, {q.max.x, q.min.y}, q.max, {q.min.x, q.max.y}};
  const glm::vec2 uvs[4] = {q.uvMin, {q.uvMax.x, q.uvMin.y}, q.uvMax, {q.uvMin.x, q.uvMax.y}};
  // Two triangles sharing the diagonal from min to max. The four corners are written out as six
  // vertices because the batch is drawn without an index buffer.
  for (int k : {0, 1, 2, 0, 2, 3})
    vertices_.push_back({corners[k], uvs[k], q.color, corners[k] - centre, half, params});
  ++quads_;
}

// Sends the gathered vertices as one draw call, into the buffer and vertex array that begin bound.
// The buffer is given new storage each time, so the driver need not wait for an earlier batch
// still being read.
void UiPass::flush() {
  if (vertices_.empty()) return;
  // Bound here rather than when the batch opens, because uploading a sprite in between leaves
  // another texture bound.
  glBindTexture(GL_TEXTURE_2D, batchTexture_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(UiVertex)),
               vertices_.data(), GL_STREAM_DRAW);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
  ++drawCalls_;
  vertices_.clear();
}

// Finds or uploads the texture of a sprite, keyed by its address. A hit does not look at the
// pixels again, so what was uploaded first is what stays on screen.
GLuint UiPass::spriteTexture(const std::shared_ptr<Sprite>& sprite) {
  sprite->ensurePixels();
  const bool hasPixels = sprite->width > 0 && sprite->height > 0 &&
                         sprite->pixels.size() >= static_cast<size_t>(sprite->width) * sprite->height * 4;
  // Returns before the map is touched, so a sprite with neither pixels nor a path leaves no entry
  // and is looked at again next time.
  if (!hasPixels && sprite->texturePath.empty()) return whiteTex_;
  SpriteTex& s = sprites_[sprite.get()];
  // An address alone can be reused after a sprite dies, so the weak pointer must still lead to
  // this very sprite.
  if (s.source.lock() == sprite) return s.id ? s.id : whiteTex_;
  // A new sprite at a dead one's address, or a first use.
  if (s.id) glDeleteTextures(1, &s.id);
  s = SpriteTex{sprite, 0};
  if (hasPixels) {
    // Rows from the top; the UI's v runs upwards, so flip on upload.
    std::vector<uint8_t> flipped(static_cast<size_t>(sprite->width) * sprite->height * 4);
    const size_t row = static_cast<size_t>(sprite->width) * 4;
    // In a picture four rows high, row 0 is copied to row 3 and row 3 to row 0.
    for (int y = 0; y < sprite->height; ++y)
      std::copy_n(&sprite->pixels[static_cast<size_t>(y) * row], row,
                  &flipped[static_cast<size_t>(sprite->height - 1 - y) * row]);
    s.id = makeTexture(sprite->width, sprite->height, flipped.data(), GL_RGBA, GL_RGBA8);
  } else {
    int w = 0, h = 0, n = 0;
    // The loader flips the rows itself, to match the pixels flipped by hand above. Asking for four
    // channels gives RGBA whatever the file holds.
    stbi_set_flip_vertically_on_load(1);
    if (unsigned char* px = stbi_load(sprite->texturePath.c_str(), &w, &h, &n, 4)) {
      s.id = makeTexture(w, h, px, GL_RGBA, GL_RGBA8);
      stbi_image_free(px);
    } else {
      // Remembered as failed (id 0), so the error is said once.
      Log::errorf("Renderer: cannot load the image {} of sprite {}", sprite->texturePath, sprite->name);
    }
  }
  return s.id ? s.id : whiteTex_;
}

// Frees the textures of sprites that no longer exist. erase hands back the next entry, so the
// iterator moves on only when nothing was removed.
void UiPass::collectGarbage() {
  for (auto it = sprites_.begin(); it != sprites_.end();) {
    if (it->second.source.expired()) {
      if (it->second.id) glDeleteTextures(1, &it->second.id);
      it = sprites_.erase(it);
    } else {
      ++it;
    }
  }
}

// Lays out wrapped lines inside the rectangle and queues one quad per glyph. Bold text falls back
// to the regular face when the bold one did not load, and without that face nothing is drawn.
void UiPass::drawText(const GameObject& g, const UiRect& rect, float scale) {
  const auto* text = g.getComponent<Text>();
  if (!text || !text->isActiveAndEnabled() || text->text.empty()) return;
  const int style = text->fontStyle == FontStyle::Bold && fonts_[1].loaded() ? 1 : 0;
  const FontAtlas& font = fonts_[style];
  if (!font.loaded()) return;
  const float px = std::max(static_cast<float>(text->fontSize), 1.f) * scale;
  const std::vector<std::string> lines = font.wrap(text->text, px, rect.size().x);
  const float lineH = font.lineHeight(px);
  const float blockH = lineH * static_cast<float>(lines.size());
  // The alignment counts along rows of three: 5 gives column 2 and row 1, which is right and
  // middle.
  const int a = static_cast<int>(text->alignment);
  const int col = a % 3, rowAlign = a / 3;  // 0 upper, 1 middle, 2 lower
  // The top edge of the whole block, with y upwards. Centred in a rectangle from 0 to 100, a block
  // 40 high starts at 70 and ends at 30. A block taller than the rectangle runs past it, as
  // nothing here clips it.
  float top;
  if (rowAlign == 0)
    top = rect.max.y;
  else if (rowAlign == 1)
    top = rect.centre().y + blockH * 0.5f;
  else
    top = rect.min.y + blockH;
  std::vector<GlyphQuad> glyphs;
  for (size_t i = 0; i < lines.size(); ++i) {
    const float w = font.width(lines[i], px);
    float x = col == 0 ? rect.min.x : col == 1 ? rect.centre().x - w * 0.5f : rect.max.x - w;
    // Each line hangs one line height below the last, and its baseline lies one ascent below the
    // line's own top.
    const float baseline = top - static_cast<float>(i) * lineH - font.ascent(px);
    glyphs.clear();
    font.layoutLine(lines[i], px, {x, baseline}, glyphs);
    for (const GlyphQuad& q : glyphs) {
      Quad quad;
      quad.min = q.min;
      quad.max = q.max;
      quad.uvMin = q.uvMin;
      quad.uvMax = q.uvMax;
      quad.color = toVec(text->color);
      quad.mode = kGlyph;
      quad.texture = fontTex_[style];
      add(quad);
    }
  }
}

// Queues everything one object shows, back to front: image, slider, scrollbar, then text. The
// order of these blocks is what puts a label over its background.
void UiPass::drawElement(const GameObject& g, const UiService& ui) {
  const UiRect rect = ui.screenRect(g);
  if (rect.empty()) return;
  // Canvas units to pixels: the canvas scaler's factor times every scale
  // (tweens included) on the way down.
  const float scale = std::max(ui.frameOf(g).scale.y, 0.f);
  const auto* button = g.getComponent<Button>();
  // Multiplied into the image alone, so a button's label keeps its own colour. White leaves the
  // image unchanged when there is no enabled button.
  const glm::vec4 tint = button && button->isActiveAndEnabled() ? toVec(button->currentTint()) : glm::vec4(1);

  if (const auto* image = g.getComponent<Image>(); image && image->isActiveAndEnabled()) {
    Quad q;
    q.min = rect.min;
    q.max = rect.max;
    q.color = toVec(image->color) * tint;
    if (image->sprite) {
      q.color *= toVec(image->sprite->color);
      q.radius = image->sprite->cornerRadius * scale;
      const GLuint tex = spriteTexture(image->sprite);
      // With no picture to show, the quad stays in its plain mode and still gets the sprite's
      // colour and rounded corners.
      if (tex != whiteTex_) {
        q.texture = tex;
        q.mode = kTextured;
      }
    }
    const bool raw = image->type().isA(RawImage::staticType());
    if (!raw && image->imageType == ImageType::Filled) {
      const float f = image->fillAmount();
      if (image->fillMethod == FillMethod::Horizontal) {
        // The quad and its uv range are cut together, so the picture is cropped rather than
        // squeezed: at f = 0.25 an image 200 pixels wide shows its left 50 pixels with u from 0 to
        // 0.25. At f = 0 the quad has no width and add drops it.
        q.max.x = q.min.x + (rect.max.x - rect.min.x) * f;
        q.uvMax.x = f;
      } else if (image->fillMethod == FillMethod::Vertical) {
        q.max.y = q.min.y + (rect.max.y - rect.min.y) * f;
        q.uvMax.y = f;
      } else {
        q.radialFill = std::min(f, 0.9999f);
        // The shader discards only angles greater than the fill, so at zero a line of pixels
        // straight up from the centre would remain. Zero alpha makes add drop the quad instead.
        if (f <= 0) q.color.a = 0;
      }
    }
    add(q);
  }

  if (const auto* slider = g.getComponent<Slider>(); slider && slider->isActiveAndEnabled()) {
    // A slider nobody may drag is a progress bar: a full-height rounded bar
    // with no knob inviting a thumb.
    const bool draggable = slider->interactable;
    const float h = rect.size().y;
    // A draggable slider 40 pixels high gets a track of 12 and a knob of radius 20. The floor of
    // two pixels keeps the track visible on very flat ones.
    const float trackH = draggable ? std::max(h * 0.3f, 2.f) : std::max(h, 2.f);
    const float cy = rect.centre().y;
    const float t = std::clamp(slider->normalizedValue(), 0.f, 1.f);
    Quad track;
    track.min = {rect.min.x, cy - trackH * 0.5f};
    track.max = {rect.max.x, cy + trackH * 0.5f};
    track.color = kTrack;
    track.radius = trackH * 0.5f;
    add(track);
    // Copied from the track to share its height and left end. When the fill is narrower than it is
    // high, the shader limits the radius to half its width.
    Quad fill = track;
    fill.max.x = rect.min.x + rect.size().x * t;
    fill.color = kAccent;
    if (t > 0) add(fill);
    if (draggable) {
      Quad knob;
      const float k = std::max(h * 0.5f, trackH);
      const float kx = rect.min.x + rect.size().x * t;
      knob.min = {kx - k, cy - k};
      knob.max = {kx + k, cy + k};
      knob.radius = k;
      knob.color = glm::vec4(0.93f, 0.93f, 0.95f, 1);
      add(knob);
    }
  }
  if (const auto* bar = g.getComponent<Scrollbar>(); bar && bar->isActiveAndEnabled()) {
    // Along the longer side: bottom to top when tall, left to right when wide.
    const glm::vec2 size = rect.size();
    const bool vertical = size.y > size.x;
    const float length = vertical ? size.y : size.x;
    // The handle takes at least a twentieth of the bar, and its start moves over the length left
    // free, so a value of 1 ends flush with the bar. With length 200, size 0.25 and value 0.5, the
    // handle is 50 long and covers 75 to 125.
    const float handle = std::clamp(bar->size(), 0.05f, 1.f) * length;
    const float start = std::clamp(bar->value(), 0.f, 1.f) * (length - handle);
    Quad track;
    track.min = rect.min;
    track.max = rect.max;
    track.color = kTrack;
    track.radius = std::min(size.x, size.y) * 0.5f;
    add(track);
    Quad knob = track;
    knob.color = kAccent * glm::vec4(1, 1, 1, bar->interactable ? 1.f : 0.5f);
    if (vertical) {
      knob.min.y = rect.min.y + start;
      knob.max.y = knob.min.y + handle;
    } else {
      knob.min.x = rect.min.x + start;
      knob.max.x = knob.min.x + handle;
    }
    add(knob);
  }
  drawText(g, rect, scale);
}

// Draws an object before its children, so children lie over their parent and later siblings over
// earlier ones.
void UiPass::drawTree(const GameObject& g, const UiService& ui) {
  if (!g.activeInHierarchy()) return;
  drawElement(g, ui);
  for (const GameObject* child : g.children()) drawTree(*child, ui);
}

// Resets the counts and sets up everything a batch needs; other GL work must not change the
// program, vertex array or array buffer before end.
void UiPass::begin(int width, int height) {
  quads_ = 0;
  drawCalls_ = 0;
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // Alpha is blended with its own factors so that an opaque target stays opaque: drawing 0.5 over
  // 1 gives 0.5 + 1 × 0.5 = 1, where the colour factors would give 0.75.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glViewport(0, 0, width, height);
  program_.use();
  program_.set("uScreen", glm::vec2(static_cast<float>(width), static_cast<float>(height)));
  program_.set("uTexture", 0);
  glActiveTexture(GL_TEXTURE0);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  batchTexture_ = whiteTex_;
}

// Sends what is still queued, since add flushes only on a change of texture, and adds this pass's
// draw calls to the caller's total.
void UiPass::end(int& drawCalls) {
  flush();
  glBindVertexArray(0);
  glDisable(GL_BLEND);
  glEnable(GL_DEPTH_TEST);
  drawCalls += drawCalls_;
}

// Draws lines of text on a dark panel in the upper left corner. It runs its own begin and end, so
// it must not be called while another pass over the canvases is open.
void UiPass::drawCornerPanel(const std::vector<std::string>& lines, int width, int height, int& drawCalls) {
  const FontAtlas& font = fonts_[0];
  if (lines.empty() || !font.loaded()) return;
  // Sized to the screen like the interface, readable from 720 lines up.
  const float scale = std::max(static_cast<float>(height) / 720.f, 0.75f);
  const float px = 17 * scale, pad = 9 * scale, margin = 10 * scale;
  const float lineH = font.lineHeight(px);
  float widest = 0;
  // Measured before anything is drawn, because the panel must fit its longest line and has to be
  // queued beneath the glyphs.
  for (const std::string& line : lines) widest = std::max(widest, font.width(line, px));
  const float top = static_cast<float>(height) - margin;
  begin(width, height);
  Quad panel;
  panel.min = {margin, top - 2 * pad - lineH * static_cast<float>(lines.size())};
  panel.max = {margin + 2 * pad + widest, top};
  // Nearly opaque: it sits over the interface and must read cleanly there.
  panel.color = {0.02f, 0.03f, 0.05f, 0.92f};
  panel.radius = 6 * scale;
  add(panel);
  std::vector<GlyphQuad> glyphs;
  for (size_t i = 0; i < lines.size(); ++i) {
    glyphs.clear();
    const float baseline = top - pad - static_cast<float>(i) * lineH - font.ascent(px);
    font.layoutLine(lines[i], px, {margin + pad, baseline}, glyphs);
    for (const GlyphQuad& g : glyphs) {
      Quad quad;
      quad.min = g.min;
      quad.max = g.max;
      quad.uvMin = g.uvMin;
      quad.uvMax = g.uvMax;
      // The first line is green, setting it apart as a heading.
      quad.color = i == 0 ? glm::vec4(0.55f, 1.f, 0.6f, 1) : glm::vec4(0.92f, 0.93f, 0.95f, 1);
      quad.mode = kGlyph;
      quad.texture = fontTex_[0];
      add(quad);
    }
  }
  end(drawCalls);
}

// Starts painting the pictures the next draw would need. Any earlier batch is finished first, as
// painting_ holds one at a time, and the list's shared pointers are handed over with the work.
void UiPass::paintAhead(const World& world) {
  finishPainting();
  if (!world.service<UiService>()) return;
  std::vector<std::shared_ptr<Sprite>> unpainted;
  for (const Canvas* canvas : shownCanvases(world)) collectUnpainted(canvas->gameObject(), unpainted);
  if (unpainted.empty()) return;
  // The frame's own thread draws the scene meanwhile; a few helpers beside it
  // are enough for a screenful of pictures.
  const int helpers = std::clamp(static_cast<int>(std::thread::hardware_concurrency()) - 1, 1, 4);
  painting_ = std::make_unique<SpritePainting>(std::move(unpainted), helpers);
}

// Does nothing when no painting is under way, so both paintAhead and draw can call it
// unconditionally.
void UiPass::finishPainting() {
  if (!painting_) return;
  painting_->finish();
  painting_.reset();
}

// Draws the shown canvases and returns the number of quads queued. Without a UiService or a canvas
// it returns 0 and leaves the GL state and drawCalls as they were.
int UiPass::draw(const World& world, int width, int height, int& drawCalls) {
  // Comes before the early returns and before any sprite is read, because the helpers may still be
  // writing the pixels that spriteTexture uploads.
  finishPainting();
  UiService* ui = world.service<UiService>();
  if (!ui) return 0;
  const std::vector<Canvas*> canvases = shownCanvases(world);
  if (canvases.empty()) return 0;

  begin(width, height);
  for (const Canvas* canvas : canvases) drawTree(canvas->gameObject(), *ui);
  end(drawCalls);
  return quads_;
}

}  // namespace gf
