/*
 * Decodes UTF-8, bakes three sets of glyphs from a TrueType file into one square alpha image, and
 * measures, places and wraps text with the baked metrics. load fills the glyph tables, the
 * vertical metrics and the pixels that the rest reads. width and layoutLine step through a line
 * the same way, by nextCodepoint and then glyph, so measured and drawn text agree, and wrap relies
 * on width. Metrics are kept at the baked size and scaled by pixels / kBakedPixels on use.
 */
#include "platform/render/FontAtlas.h"

#include "platform/core/DataFile.h"

#include <algorithm>

#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include <stb_truetype.h>

namespace gf {
namespace {
// Sounds and fonts are read whole into memory.
constexpr std::size_t kMostFontBytes = 32u * 1024u * 1024u;
}  // namespace

// Needs i < s.size(). Every path moves i forward by at least one byte, which is what ends the
// callers' loops on malformed text.
uint32_t nextCodepoint(const std::string& s, size_t& i) {
  const auto byte = [&](size_t k) { return static_cast<uint8_t>(s[k]); };
  const uint8_t c = byte(i);
  int extra = 0;
  uint32_t cp = 0;
  if (c < 0x80) {
    ++i;
    return c;
  }
  if ((c & 0xE0) == 0xC0) {
    extra = 1;
    cp = c & 0x1F;
  } else if ((c & 0xF0) == 0xE0) {
    extra = 2;
    cp = c & 0x0F;
  } else if ((c & 0xF8) == 0xF0) {
    extra = 3;
    cp = c & 0x07;
  } else {
    ++i;
    return '?';
  }
  // A sequence cut off by the end of the text becomes a single '?' and uses up the rest.
  if (i + static_cast<size_t>(extra) >= s.size()) {
    i = s.size();
    return '?';
  }
  for (int k = 1; k <= extra; ++k) {
    const uint8_t cc = byte(i + static_cast<size_t>(k));
    // Stops on the offending byte rather than after it, so it is decoded in its own right: C3 41
    // gives '?' and then 'A'.
    if ((cc & 0xC0) != 0x80) {
      i += static_cast<size_t>(k);
      return '?';
    }
    // Each continuation byte adds six bits: E2 80 93 goes 0x2, 0x80, 0x2013.
    cp = (cp << 6) | (cc & 0x3F);
  }
  i += static_cast<size_t>(extra) + 1;
  return cp;
}

namespace {
// Marks the interface writes beyond Latin-1: dashes, the bullet, the
// ellipsis, arrows and the infinity of an endless stock.
constexpr uint32_t kSymbols[] = {0x2013, 0x2014, 0x2022, 0x2026, 0x2190, 0x2191, 0x2192, 0x2193, 0x221E};
}  // namespace

// Members change only once packing has succeeded, so a failed load leaves an earlier atlas as it
// was.
bool FontAtlas::load(const std::string& path, std::string& error) {
  std::string bytes;
  if (DataFileProblem problem; !readDataFile(path, bytes, problem, kMostFontBytes)) {
    error = "the font " + path + ": " + problem.message();
    return false;
  }
  std::vector<unsigned char> file(bytes.begin(), bytes.end());
  stbtt_fontinfo info;
  // The empty test comes first because the calls after it read the file's header.
  if (file.empty() || !stbtt_InitFont(&info, file.data(), stbtt_GetFontOffsetForIndex(file.data(), 0))) {
    error = "not a TrueType font: " + path;
    return false;
  }
  std::vector<uint8_t> pixels(static_cast<size_t>(kSize) * kSize);
  stbtt_pack_context pack;
  // One pixel of padding keeps filtered sampling from picking up a neighbouring glyph.
  if (!stbtt_PackBegin(&pack, pixels.data(), kSize, kSize, 0, 1, nullptr)) {
    error = "cannot start packing " + path;
    return false;
  }
  // Must precede the packing. Glyphs take twice the texels each way while their offsets stay in
  // baked pixels, so quads are sized from the offsets, not from the atlas box.
  stbtt_PackSetOversampling(&pack, 2, 2);
  std::vector<stbtt_packedchar> asciiChars(95), latinChars(96), symbolChars(std::size(kSymbols));
  std::vector<int> symbolPoints(std::begin(kSymbols), std::end(kSymbols));
  stbtt_pack_range ranges[3] = {};
  ranges[0].font_size = kBakedPixels;
  ranges[0].first_unicode_codepoint_in_range = 32;
  ranges[0].num_chars = 95;
  ranges[0].chardata_for_range = asciiChars.data();
  ranges[1].font_size = kBakedPixels;
  ranges[1].first_unicode_codepoint_in_range = 160;
  ranges[1].num_chars = 96;
  ranges[1].chardata_for_range = latinChars.data();
  ranges[2].font_size = kBakedPixels;
  // The symbols are scattered, so this range lists its code points instead of giving a first one.
  ranges[2].array_of_unicode_codepoints = symbolPoints.data();
  ranges[2].num_chars = static_cast<int>(symbolPoints.size());
  ranges[2].chardata_for_range = symbolChars.data();
  const int ok = stbtt_PackFontRanges(&pack, file.data(), 0, ranges, 3);
  stbtt_PackEnd(&pack);
  if (!ok) {
    error = "the glyphs of " + path + " do not fit the atlas";
    return false;
  }
  // Keeps the order of the range, which lets glyph() index by code point.
  auto convert = [](const std::vector<stbtt_packedchar>& in, std::vector<Glyph>& out) {
    out.clear();
    for (const stbtt_packedchar& p : in)
      out.push_back({static_cast<float>(p.x0), static_cast<float>(p.y0), static_cast<float>(p.x1),
                     static_cast<float>(p.y1), p.xoff, p.yoff, p.xoff2, p.yoff2, p.xadvance});
  };
  convert(asciiChars, ascii_);
  convert(latinChars, latin_);
  convert(symbolChars, symbols_);
  int a = 0, d = 0, g = 0;
  stbtt_GetFontVMetrics(&info, &a, &d, &g);
  // Makes ascent minus descent equal kBakedPixels, the same scale the ranges were packed at.
  const float scale = stbtt_ScaleForPixelHeight(&info, kBakedPixels);
  ascent_ = static_cast<float>(a) * scale;
  descent_ = static_cast<float>(d) * scale;
  lineGap_ = static_cast<float>(g) * scale;
  alpha_ = std::move(pixels);
  return true;
}

// 'A' (65) is ascii_[33]. A code point outside the three tables falls back to '?', and null comes
// back only while ascii_ is empty.
const FontAtlas::Glyph* FontAtlas::glyph(uint32_t cp) const {
  if (cp >= 32 && cp < 127 && !ascii_.empty()) return &ascii_[cp - 32];
  if (cp >= 160 && cp < 256 && !latin_.empty()) return &latin_[cp - 160];
  if (const auto* at = std::find(std::begin(kSymbols), std::end(kSymbols), cp);
      at != std::end(kSymbols) && !symbols_.empty())
    return &symbols_[static_cast<size_t>(at - std::begin(kSymbols))];
  return ascii_.empty() ? nullptr : &ascii_['?' - 32];
}

// Descent is negative below the baseline, so subtracting it adds to the height.
float FontAtlas::lineHeight(float pixels) const {
  return (ascent_ - descent_ + lineGap_) * pixels / kBakedPixels;
}

float FontAtlas::ascent(float pixels) const {
  return ascent_ * pixels / kBakedPixels;
}

float FontAtlas::width(const std::string& line, float pixels) const {
  float w = 0;
  for (size_t i = 0; i < line.size();)
    if (const Glyph* g = glyph(nextCodepoint(line, i))) w += g->advance;
  return w * pixels / kBakedPixels;
}

// Appends to `out` without clearing it. A space yields no quad but still moves the pen.
void FontAtlas::layoutLine(const std::string& line, float pixels, glm::vec2 pen,
                           std::vector<GlyphQuad>& out) const {
  const float s = pixels / kBakedPixels;
  float x = 0;
  for (size_t i = 0; i < line.size();) {
    const uint32_t cp = nextCodepoint(line, i);
    const Glyph* g = glyph(cp);
    if (!g) continue;
    if (cp != ' ') {
      GlyphQuad q;
      // stb_truetype measures y downwards from the baseline; ours goes up.
      q.min = pen + glm::vec2((x + g->xoff) * s, -g->yoff2 * s);
      q.max = pen + glm::vec2((x + g->xoff2) * s, -g->yoff * s);
      // Atlas rows run downwards, so the quad's lower edge takes the larger y1.
      q.uvMin = glm::vec2(g->x0, g->y1) / static_cast<float>(kSize);
      q.uvMax = glm::vec2(g->x1, g->y0) / static_cast<float>(kSize);
      out.push_back(q);
    }
    x += g->advance;
  }
}

// An empty text gives one empty line, and a trailing newline adds an empty last line.
std::vector<std::string> FontAtlas::wrap(const std::string& text, float pixels, float maxWidth) const {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string para = text.substr(start, end - start);
    if (maxWidth > 0) {
      while (width(para, pixels) > maxWidth) {
        // Break at the last space that still fits; a single long word stays whole.
        size_t cut = std::string::npos;
        for (size_t sp = para.find(' '); sp != std::string::npos; sp = para.find(' ', sp + 1)) {
          if (width(para.substr(0, sp), pixels) > maxWidth) break;
          cut = sp;
        }
        if (cut == std::string::npos || cut == 0) break;
        lines.push_back(para.substr(0, cut));
        // Drops the space broken at. As cut is at least 1 here, the paragraph shrinks each round
        // and the loop ends.
        para = para.substr(cut + 1);
      }
    }
    lines.push_back(para);
    start = end + 1;
  }
  return lines;
}

}  // namespace gf
