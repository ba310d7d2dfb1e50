#pragma once
// Private to the renderer: a glyph atlas baked with stb_truetype from one of
// the DejaVu fonts, and text measurement and layout in pixels.

#include <glm/vec2.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace gf {

struct GlyphQuad {
  glm::vec2 min, max;      // pixels, y up
  glm::vec2 uvMin, uvMax;  // atlas coordinates
};

class FontAtlas {
 public:
  static constexpr int kSize = 1024;
  static constexpr float kBakedPixels = 48;

  // False with the reason when the font file is missing or does not fit.
  bool load(const std::string& path, std::string& error);
  bool loaded() const { return !alpha_.empty(); }
  const std::vector<uint8_t>& alpha() const { return alpha_; }

  // Line height and the width of a line at a pixel size.
  float lineHeight(float pixels) const;
  float ascent(float pixels) const;
  float width(const std::string& utf8Line, float pixels) const;
  // Quads of one line with its baseline starting at `pen`.
  void layoutLine(const std::string& utf8Line, float pixels, glm::vec2 pen,
                  std::vector<GlyphQuad>& out) const;
  // Splits a text into lines at newlines and, when `maxWidth` > 0, at the
  // last space that keeps a line within it.
  std::vector<std::string> wrap(const std::string& utf8, float pixels, float maxWidth) const;

 private:
  struct Glyph {
    float x0, y0, x1, y1;  // atlas pixels
    float xoff, yoff, xoff2, yoff2;
    float advance;
  };
  const Glyph* glyph(uint32_t codepoint) const;

  std::vector<uint8_t> alpha_;
  std::vector<Glyph> ascii_;                      // 32..126
  std::vector<Glyph> latin_;                      // 160..255
  std::vector<Glyph> symbols_;                    // kSymbols, in order
  float ascent_ = 0, descent_ = 0, lineGap_ = 0;  // at the baked size
};

// Next code point of a UTF-8 text; malformed bytes read as '?'.
uint32_t nextCodepoint(const std::string& s, size_t& i);

}  // namespace gf
