/*
 * Paints icons from shapes described in a JSON file. A lookup loads the file once, checks the
 * named picture into a list of layers, and makes a sprite whose painter fills the pixels later or
 * at once, depending on which lookup was called. Every shape becomes a signed distance function in
 * picture units, negative inside, and the painter turns distances into soft-edged pixel coverage.
 * Sprites and failures are remembered by name in one shared state behind a mutex, until setFile()
 * clears them.
 */
#include "platform/ui/IconLibrary.h"

#include "platform/core/AssetRoot.h"
#include "platform/core/DataFile.h"
#include "platform/core/Log.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <mutex>
#include <unordered_map>

namespace gf {
namespace {

using json = nlohmann::ordered_json;
using Distance = std::function<float(glm::vec2)>;

constexpr int kLargestPicture = 1024;  // pixels a side

// One shape in picture units. A cut erases what was painted before it instead of adding colour,
// and a shape that is not outlined is left out of the silhouette the outline and shadow follow.
struct Layer {
  Distance distance;
  Color color;
  bool cut = false;
  bool outlined = true;
  // A box around the shape and how much of the gap to it the distance is
  // at least: far enough from the box, a shape cannot touch a pixel, so the
  // painter need not ask its distance there.
  glm::vec2 lo{0}, hi{0};
  float boundScale = 1;
  // Zero inside the box. With a box from (10, 10) to (20, 20) and p at (23, 24) the gap is (3, 4),
  // so the result is 5 times boundScale. It must not exceed the real distance, or the painter
  // would skip pixels the shape touches.
  float atLeast(glm::vec2 p) const {
    return glm::length(glm::max(glm::max(lo - p, p - hi), 0.f)) * boundScale;
  }
  void bound(glm::vec2 from, glm::vec2 to, float scale = 1) {
    lo = glm::min(from, to);
    hi = glm::max(from, to);
    boundScale = scale;
  }
};

// The mutex covers all the other members; the helpers that take a State expect the caller to hold
// it.
struct State {
  std::mutex mutex;
  std::filesystem::path file;  // empty: the asset root's ui/icons.json
  bool loaded = false;
  json doc;
  std::string fileError;  // why the file itself is unusable
  // Holds checked pictures whether or not their pixels exist yet.
  std::unordered_map<std::string, std::shared_ptr<Sprite>> painted;
  std::unordered_map<std::string, std::string> failed;
};

State& state() {
  static State s;
  return s;
}

// Measures to the box shrunk by the radius, then takes the radius off again, which rounds the
// corners. For a box from 0 to 10 with radius 2, the edge point (10, 5) gives q = (2, -3) and 2 -
// 2 = 0, while the corner (10, 10) gives about 0.83, outside.
float boxDistance(glm::vec2 p, glm::vec2 min, glm::vec2 max, float radius) {
  const glm::vec2 q = glm::abs(p - (min + max) * 0.5f) - ((max - min) * 0.5f - radius);
  return glm::length(glm::max(q, 0.f)) + std::min(std::max(q.x, q.y), 0.f) - radius;
}

float segmentDistance(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
  const glm::vec2 ab = b - a;
  const float len2 = glm::dot(ab, ab);
  // Clamping keeps the nearest point between a and b. A segment of no length would divide by zero,
  // so it counts as the point a.
  const float t = len2 > 0 ? std::clamp(glm::dot(p - a, ab) / len2, 0.f, 1.f) : 0.f;
  return glm::length(p - (a + ab * t));
}

// A polygon's corners and the box around each of its edges.
struct Polygon {
  std::vector<glm::vec2> points;
  std::vector<glm::vec4> edgeBoxes;  // edge into point i: min x, min y, max x, max y

  explicit Polygon(std::vector<glm::vec2> corners) : points(std::move(corners)) {
    // j trails i and starts at the last corner, so the closing edge is included and box i belongs
    // to the edge from j to i, the same pairing polygonDistance() walks.
    for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
      const glm::vec2 lo = glm::min(points[i], points[j]), hi = glm::max(points[i], points[j]);
      edgeBoxes.push_back({lo.x, lo.y, hi.x, hi.y});
    }
  }
};

// Signed distance to a simple polygon: the nearest edge, negative inside
// (crossing count). An edge whose box is already farther than the nearest
// edge so far cannot be nearer, so its distance is not worked out; the
// slack keeps rounding on the side of working it out.
float polygonDistance(glm::vec2 p, const Polygon& polygon) {
  constexpr float kSlack = 1e-4f;
  const std::vector<glm::vec2>& v = polygon.points;
  float d = std::numeric_limits<float>::max();
  // Infinite at first so the first edge is worked out. Kept squared, so that rejecting an edge by
  // its box needs no square root.
  float reach2 = std::numeric_limits<float>::infinity();
  bool inside = false;
  for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
    const glm::vec4& box = polygon.edgeBoxes[i];
    const float gx = std::max(std::max(box.x - p.x, p.x - box.z), 0.f);
    const float gy = std::max(std::max(box.y - p.y, p.y - box.w), 0.f);
    if (gx * gx + gy * gy <= reach2) {
      const float e = segmentDistance(p, v[j], v[i]);
      if (e < d) {
        d = e;
        reach2 = (d + kSlack) * (d + kSlack);
      }
    }
    // Counts edges crossed by a ray towards larger x. Comparing with > at both ends counts a
    // corner at exactly p.y once for an edge passing through it, and it rules out level edges,
    // whose height would be a zero divisor below.
    if ((v[i].y > p.y) != (v[j].y > p.y) &&
        p.x < (v[j].x - v[i].x) * (p.y - v[i].y) / (v[j].y - v[i].y) + v[i].x)
      inside = !inside;
  }
  return inside ? -d : d;
}

// Accepts an array of `least` to `most` numbers. On failure `out` may be partly filled, so use it
// only after true.
bool numbers(const json& v, size_t least, size_t most, std::vector<float>& out) {
  if (!v.is_array() || v.size() < least || v.size() > most) return false;
  out.clear();
  for (const json& n : v) {
    if (!n.is_number()) return false;
    out.push_back(n.get<float>());
  }
  return true;
}

bool colorOf(const json& v, const json& palette, Color& out, std::string& error) {
  std::vector<float> c;
  if (v.is_string()) {
    const std::string name = v.get<std::string>();
    if (!palette.is_object() || !palette.contains(name))
      return error = "colour \"" + name + "\" is not in the palette", false;
    // The empty palette ends the recursion after one step: a palette entry must be numbers and
    // cannot name another entry.
    return colorOf(palette[name], json::object(), out, error);
  }
  if (!numbers(v, 3, 4, c)) return error = "a colour is a palette name or [r, g, b] or [r, g, b, a]", false;
  // Alpha is optional: [1, 0.5, 0] is fully opaque.
  out = {c[0], c[1], c[2], c.size() == 4 ? c[3] : 1.f};
  return true;
}

// One shape of a picture; `error` says what is wrong with it.
bool readLayer(const json& s, const json& palette, Layer& layer, std::string& error) {
  if (!s.is_object()) return error = "a shape is an object", false;
  std::vector<float> n;
  // Counts the keys that set a geometry. Two in one shape would overwrite each other's distance,
  // so the count must end at exactly one.
  int kinds = 0;
  for (auto it = s.begin(); it != s.end(); ++it) {
    const std::string& key = it.key();
    const json& v = it.value();
    if (key == "circle") {
      if (!numbers(v, 3, 3, n)) return error = "\"circle\": expected [cx, cy, r]", false;
      const glm::vec2 c{n[0], n[1]};
      const float r = n[2];
      layer.distance = [=](glm::vec2 p) { return glm::length(p - c) - r; };
      // A negative radius covers nothing; its box shrinks to the centre point.
      layer.bound(c - std::max(r, 0.f), c + std::max(r, 0.f));
      ++kinds;
    } else if (key == "ellipse") {
      // Positive radii are required because the distance divides by them.
      if (!numbers(v, 4, 4, n) || n[2] <= 0 || n[3] <= 0)
        return error = "\"ellipse\": expected [cx, cy, rx, ry] with positive radii", false;
      const glm::vec2 c{n[0], n[1]}, r{n[2], n[3]};
      // Zero on the rim but not a true distance elsewhere. With radii (4, 2), a point 8 to the
      // right of the centre gives (2 - 1) * 2 = 2, though the gap is 4; the bound's scale of 2 / 4
      // brings its estimate down to the same 2.
      layer.distance = [=](glm::vec2 p) { return (glm::length((p - c) / r) - 1) * std::min(r.x, r.y); };
      // The distance is scaled by the smaller radius, so it may fall short
      // of the true gap by the ratio of the radii.
      layer.bound(c - r, c + r, std::min(r.x, r.y) / std::max(r.x, r.y));
      ++kinds;
    } else if (key == "box") {
      if (!numbers(v, 4, 4, n)) return error = "\"box\": expected [x0, y0, x1, y1]", false;
      // The corners may be given in any order.
      const glm::vec2 lo{std::min(n[0], n[2]), std::min(n[1], n[3])};
      const glm::vec2 hi{std::max(n[0], n[2]), std::max(n[1], n[3])};
      // Capped at half the shorter side: a box of 10 by 4 rounds by at most 2.
      const float radius = std::min(s.value("radius", 0.f), std::min(hi.x - lo.x, hi.y - lo.y) * 0.5f);
      layer.distance = [=](glm::vec2 p) { return boxDistance(p, lo, hi, radius); };
      layer.bound(lo, hi);
      ++kinds;
    } else if (key == "ring") {
      if (!numbers(v, 4, 4, n)) return error = "\"ring\": expected [cx, cy, r, width]", false;
      const glm::vec2 c{n[0], n[1]};
      const float r = n[2], w = n[3] * 0.5f;
      // r is the middle of the band, so a radius of 10 with a width of 2 covers 9 to 11.
      layer.distance = [=](glm::vec2 p) { return std::abs(glm::length(p - c) - r) - w; };
      const float reach = std::abs(r) + std::max(w, 0.f);
      layer.bound(c - reach, c + reach);
      ++kinds;
    } else if (key == "line") {
      if (!numbers(v, 5, 5, n)) return error = "\"line\": expected [x0, y0, x1, y1, width]", false;
      const glm::vec2 a{n[0], n[1]}, b{n[2], n[3]};
      const float w = n[4] * 0.5f;
      // Taking off half the width gives the line round ends that reach past a and b, so the bound
      // grows by the same amount on all sides.
      layer.distance = [=](glm::vec2 p) { return segmentDistance(p, a, b) - w; };
      layer.bound(glm::min(a, b) - std::max(w, 0.f), glm::max(a, b) + std::max(w, 0.f));
      ++kinds;
    } else if (key == "polygon") {
      // Two numbers a corner, so 3 to 256 corners.
      if (!numbers(v, 6, 512, n) || n.size() % 2 != 0)
        return error = "\"polygon\": expected three or more x, y pairs in one list", false;
      std::vector<glm::vec2> points;
      for (size_t i = 0; i < n.size(); i += 2) points.push_back({n[i], n[i + 1]});
      // Shared, so copying the distance function does not copy the corners and edge boxes.
      auto polygon = std::make_shared<const Polygon>(points);
      layer.distance = [polygon](glm::vec2 p) { return polygonDistance(p, *polygon); };
      glm::vec2 lo = points[0], hi = points[0];
      for (glm::vec2 q : points) {
        lo = glm::min(lo, q);
        hi = glm::max(hi, q);
      }
      layer.bound(lo, hi);
      ++kinds;
    } else if (key == "color") {
      std::string why;
      if (!colorOf(v, palette, layer.color, why)) return error = "\"color\": " + why, false;
    } else if (key == "radius") {
      // Only checked here; the box branch reads the value itself.
      if (!v.is_number() || v.get<float>() < 0) return error = "\"radius\": expected 0 or more", false;
    } else if (key == "cut") {
      if (!v.is_boolean()) return error = "\"cut\": expected true or false", false;
      layer.cut = v.get<bool>();
    } else if (key == "outline") {
      if (!v.is_boolean()) return error = "\"outline\": expected true or false", false;
      layer.outlined = v.get<bool>();
    } else {
      return error = "unknown key \"" + key + "\"", false;
    }
  }
  if (kinds != 1)
    return error = "a shape is exactly one of circle, ellipse, box, ring, line and polygon", false;
  if (s.contains("radius") && !s.contains("box")) return error = "\"radius\" belongs to a box", false;
  return true;
}

float coverage(float distanceInPixels) {
  return std::clamp(0.5f - distanceInPixels, 0.f, 1.f);
}

// `top` over `under`, straight alpha.
void over(glm::vec3& rgb, float& alpha, const Color& c, float cover) {
  // For a half-opaque top over a half-opaque base, a is 0.5 and out is 0.5 + 0.25 = 0.75, so the
  // colours mix two to one in favour of the top.
  const float a = c.a * cover;
  const float out = a + alpha * (1 - a);
  // Both are fully transparent: there is no colour to keep, and the division below would be by
  // zero.
  if (out <= 0) return;
  rgb = (glm::vec3(c.r, c.g, c.b) * a + rgb * alpha * (1 - a)) / out;
  alpha = out;
}

void ensureLoaded(State& s) {
  if (s.loaded) return;
  // Set before reading, so an unusable file is not read again at every lookup; setFile() resets
  // it.
  s.loaded = true;
  if (s.file.empty()) s.file = assetRoot() / "ui" / "icons.json";
  if (DataFileProblem problem; !readJsonFile(s.file, s.doc, problem)) {
    s.fileError = s.file.string() + ": " + problem.message();
    return;
  }
  if (!s.doc.is_object() || s.doc.value("format", 0) != 1 || !s.doc.contains("icons") ||
      !s.doc["icons"].is_object())
    s.fileError = s.file.string() + ": expected {\"format\": 1, \"icons\": {...}}";
}

}  // namespace

namespace {

// One picture of the file, read and checked, ready to be painted.
struct Picture {
  // Size in pixels; the layers, outline width and shadow offset stay in picture units, and ppu
  // converts between them.
  int width = 0, height = 0;
  float ppu = 2;
  std::vector<Layer> layers;
  float outlineWidth = 0;
  Color outlineColor{0, 0, 0, 0}, shadowColor{0, 0, 0, 0};
  glm::vec2 shadowOffset{0};
};

bool readPicture(const std::string& name, const json& file, Picture& pic, std::string& error) {
  // The conditional yields a temporary, which this reference keeps alive until the function
  // returns.
  const json& palette = file.contains("palette") ? file["palette"] : json::object();
  pic.ppu = file.value("pixelsPerUnit", 2.f);
  if (pic.ppu <= 0 || pic.ppu > 16) return error = "/pixelsPerUnit: expected a number in (0, 16]", false;
  const std::string at = "/icons/" + name;
  if (!file.contains("icons") || !file["icons"].contains(name))
    return error = "no picture \"" + name + "\"", false;
  const json& icon = file["icons"][name];
  std::vector<float> size{64, 64};
  if (!icon.is_object() || !icon.contains("shapes") || !icon["shapes"].is_array())
    return error = at + ": expected {\"size\": [w, h], \"shapes\": [...]}", false;
  if (icon.contains("size") && !numbers(icon["size"], 2, 2, size))
    return error = at + "/size: expected [width, height]", false;
  // The default 64 units at the default 2 pixels a unit make 128 pixels. The limit applies after
  // scaling, so at that scale a side may be up to 512 units.
  pic.width = static_cast<int>(std::lround(size[0] * pic.ppu));
  pic.height = static_cast<int>(std::lround(size[1] * pic.ppu));
  if (pic.width < 1 || pic.height < 1 || pic.width > kLargestPicture || pic.height > kLargestPicture)
    return error =
               at + "/size: the picture must be 1 to " + std::to_string(kLargestPicture) + " pixels a side",
           false;

  for (size_t i = 0; i < icon["shapes"].size(); ++i) {
    Layer layer;
    std::string why;
    if (!readLayer(icon["shapes"][i], palette, layer, why))
      return error = at + "/shapes/" + std::to_string(i) + ": " + why, false;
    // File order is kept because it is paint order: later shapes cover earlier ones, and a cut
    // affects just those before it.
    pic.layers.push_back(std::move(layer));
  }

  // The outline and its shadow follow the whole silhouette, cuts included.
  if (file.contains("outline")) {
    const json& o = file["outline"];
    std::string why;
    // A missing width comes back as null here, which is not a number, so it gets the same error as
    // a wrong type.
    if (!o.is_object() || !o.value("width", json()).is_number() || !o.contains("color") ||
        !colorOf(o["color"], palette, pic.outlineColor, why))
      return error = "/outline: expected {\"width\": units, \"color\": colour} " + why, false;
    pic.outlineWidth = o["width"].get<float>();
  }
  if (file.contains("shadow")) {
    const json& o = file["shadow"];
    std::vector<float> off;
    std::string why;
    if (!o.is_object() || !o.contains("offset") || !numbers(o["offset"], 2, 2, off) || !o.contains("color") ||
        !colorOf(o["color"], palette, pic.shadowColor, why))
      return error = "/shadow: expected {\"offset\": [x, y], \"color\": colour} " + why, false;
    pic.shadowOffset = {off[0], off[1]};
  }
  return true;
}

// Works out each pixel from back to front: shadow, outline, then the layers in order. Expects a
// picture that readPicture() accepted, with both sides at least 1.
void fill(const Picture& pic, Sprite& sprite) {
  const int w = pic.width, h = pic.height;
  const float ppu = pic.ppu;
  // A shape farther than half a pixel covers nothing (the outline reaches its
  // width further); shapes surely beyond that are not asked. The small
  // margin keeps rounding on the side of asking.
  constexpr float kMargin = 1e-3f;
  // At 2 pixels a unit, half a pixel is 0.25 units, so shapes 0.251 or more away are skipped.
  const float shapeReach = 0.5f / ppu + kMargin;
  const float outlineReach = pic.outlineWidth + shapeReach;
  // Cuts can only push the silhouette out, and a shape beyond the outline's
  // reach cannot bring it within, so leaving those out changes no pixel.
  const auto silhouette = [&](glm::vec2 p) {
    // Shapes join by the smaller distance and a cut carves by the larger of the distance so far
    // and its own negated. The order matters, as a shape after a cut fills it again. With nothing
    // in reach the huge start value gives zero coverage.
    float d = std::numeric_limits<float>::max();
    for (const Layer& l : pic.layers)
      if (l.cut)
        d = std::max(d, -l.distance(p));
      else if (l.outlined && l.atLeast(p) < outlineReach)
        d = std::min(d, l.distance(p));
    return d;
  };
  sprite.width = w;
  sprite.height = h;
  sprite.pixels.assign(static_cast<size_t>(w) * h * 4, 0);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // Samples the pixel's centre in picture units: at 2 pixels a unit, the first is at 0.25.
      const glm::vec2 p = glm::vec2{x + 0.5f, y + 0.5f} / ppu;
      glm::vec3 rgb{0};
      float alpha = 0;
      // Looking back by the offset moves the shadow forward by it. The outline's width is
      // included, so the shadow is that of the outlined picture.
      if (pic.shadowColor.a > 0)
        over(rgb, alpha, pic.shadowColor,
             coverage((silhouette(p - pic.shadowOffset) - pic.outlineWidth) * ppu));
      // Filled across the whole silhouette and not just along its rim; the layers then paint over
      // the middle, so a translucent shape lets the outline colour through.
      if (pic.outlineWidth > 0)
        over(rgb, alpha, pic.outlineColor, coverage((silhouette(p) - pic.outlineWidth) * ppu));
      for (const Layer& l : pic.layers) {
        if (l.atLeast(p) >= shapeReach) continue;
        const float c = coverage(l.distance(p) * ppu);
        // Lowers the alpha of all that is painted so far at this pixel, shadow and outline
        // included.
        if (l.cut)
          alpha *= 1 - c;
        else
          over(rgb, alpha, l.color, c);
      }
      // Four bytes a pixel in the order red, green, blue, alpha, rows one after another. The index
      // is widened before multiplying.
      std::uint8_t* px = &sprite.pixels[(static_cast<size_t>(y) * w + x) * 4];
      for (int c = 0; c < 3; ++c)
        px[c] = static_cast<std::uint8_t>(std::lround(std::clamp(rgb[c], 0.f, 1.f) * 255));
      px[3] = static_cast<std::uint8_t>(std::lround(std::clamp(alpha, 0.f, 1.f) * 255));
    }
}

// The picture's sprite with its size set and its painting left to its first
// use; null and the reason when the picture is malformed.
std::shared_ptr<Sprite> unpainted(const std::string& name, const json& file, std::string& error) {
  auto pic = std::make_shared<Picture>();
  if (!readPicture(name, file, *pic, error)) return nullptr;
  auto sprite = Sprite::make(name, {1, 1, 1, 1});
  sprite->width = pic->width;
  sprite->height = pic->height;
  // The painter owns the checked picture and needs nothing from the JSON document, so a sprite
  // given out before setFile() does not depend on the document replaced there.
  sprite->painter = [pic](Sprite& s) { fill(*pic, s); };
  return sprite;
}

// The picture of `name` as the library keeps it (painted or not yet).
std::shared_ptr<Sprite> kept(State& s, const std::string& name, std::string& error) {
  ensureLoaded(s);
  // An unusable file fails every name with the same message, and nothing is stored per name.
  if (!s.fileError.empty()) return error = s.fileError, nullptr;
  if (auto it = s.painted.find(name); it != s.painted.end()) return it->second;
  if (auto it = s.failed.find(name); it != s.failed.end()) return error = it->second, nullptr;
  std::string why;
  auto sprite = unpainted(name, s.doc, why);
  if (!sprite) {
    error = s.file.filename().string() + ": " + why;
    // Remembered so that a malformed picture is not parsed again at each request.
    s.failed[name] = error;
    return nullptr;
  }
  s.painted[name] = sprite;
  return sprite;
}

void logOnce(const std::string& name, const std::string& error) {
  // Said once per name: the library remembers the failure.
  static std::mutex logged;
  static std::unordered_map<std::string, bool> said;
  // Has its own lock because the library's is already released by the time callers report. The
  // record of names outlasts setFile(), so a name is reported once for the whole run.
  std::lock_guard lock(logged);
  if (!said[name]) Log::errorf("Icon {} is unusable: {}", name, error);
  said[name] = true;
}

}  // namespace

// Works on the caller's document alone: it takes no lock, remembers nothing and leaves the
// library's file unread.
std::shared_ptr<Sprite> IconLibrary::paint(const std::string& name, const json& file, std::string& error) {
  auto sprite = unpainted(name, file, error);
  if (sprite) sprite->ensurePixels();
  return sprite;
}

std::shared_ptr<Sprite> IconLibrary::find(const std::string& name, std::string& error) {
  State& s = state();
  std::lock_guard lock(s.mutex);
  auto sprite = kept(s, name, error);
  // Done while the lock is held, so two threads asking for the same icon through here do not paint
  // it at once.
  if (sprite) sprite->ensurePixels();
  return sprite;
}

// Like find(), but reports the failure to the log and returns null.
std::shared_ptr<Sprite> IconLibrary::get(const std::string& name) {
  std::string error;
  auto sprite = find(name, error);
  if (!sprite) logOnce(name, error);
  return sprite;
}

// Returns as soon as the picture is checked; width and height are already set, so layout can go
// ahead without the pixels.
std::shared_ptr<Sprite> IconLibrary::findUnpainted(const std::string& name, std::string& error) {
  State& s = state();
  std::lock_guard lock(s.mutex);
  return kept(s, name, error);
}

std::shared_ptr<Sprite> IconLibrary::getUnpainted(const std::string& name) {
  std::string error;
  auto sprite = findUnpainted(name, error);
  if (!sprite) logOnce(name, error);
  return sprite;
}

// Lists names in file order, since the document type keeps it. Pictures are not checked, so a
// listed name may still fail to load; an unusable file gives an empty list.
std::vector<std::string> IconLibrary::names() {
  State& s = state();
  std::lock_guard lock(s.mutex);
  ensureLoaded(s);
  std::vector<std::string> out;
  if (!s.fileError.empty()) return out;
  for (auto it = s.doc["icons"].begin(); it != s.doc["icons"].end(); ++it) out.push_back(it.key());
  return out;
}

// Reads nothing yet: the next lookup loads the file and meets its errors. An empty path goes back
// to the asset root's file. Sprites already handed out stay alive through their own pointers but
// are no longer the ones returned.
void IconLibrary::setFile(const std::filesystem::path& file) {
  State& s = state();
  std::lock_guard lock(s.mutex);
  s.file = file;
  s.loaded = false;
  s.doc = json();
  s.fileError.clear();
  s.painted.clear();
  s.failed.clear();
}

}  // namespace gf
