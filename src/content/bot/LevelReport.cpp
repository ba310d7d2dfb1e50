/*
 * Turns the rows of a bot run into a CSV table and a plot beside it. writeLevelReport() puts the
 * table in place first, then has reportPlot() draw into an in-memory canvas and passes the pixels
 * to the PNG writer. The canvas clips pixel by pixel, so the drawing code needs no bounds checks
 * of its own. Points are spaced by their position in the rows, not by level number, and the time
 * scale follows the longest level.
 */
#include "content/bot/LevelReport.h"

#include "platform/render/PngFile.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <fstream>

namespace gf::content {
namespace {

struct Rgb {
  unsigned char r, g, b;
};
constexpr Rgb kBackground{24, 26, 32}, kGrid{58, 62, 72}, kAxis{150, 156, 170};
constexpr Rgb kTimeLine{80, 160, 255}, kHealthLine{240, 80, 70}, kLost{250, 200, 60};
// Pixels kept free around the chart for the scale numbers; the top edge uses half of it.
constexpr int kMargin = 48;

// Digits 0-9 in a 3x5 pixel face, rows from the top, bit 2 the left column.
constexpr std::array<std::array<unsigned char, 5>, 10> kDigits{{{7, 5, 5, 5, 7},
                                                                {2, 6, 2, 2, 7},
                                                                {7, 1, 7, 4, 7},
                                                                {7, 1, 7, 1, 7},
                                                                {5, 5, 7, 1, 1},
                                                                {7, 4, 7, 1, 7},
                                                                {7, 4, 7, 5, 7},
                                                                {7, 1, 1, 1, 1},
                                                                {7, 5, 7, 5, 7},
                                                                {7, 5, 7, 1, 7}}};

// An RGBA image with four bytes a pixel, rows from the top. take() moves the buffer out while the
// size stays, so nothing may be drawn after it.
class Canvas {
 public:
  // The buffer starts as zeros, which means transparent; painting the background makes each pixel
  // opaque.
  Canvas(int w, int h) : w_(w), h_(h), rgba_(static_cast<size_t>(w) * h * 4) {
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) put(x, y, kBackground);
  }
  // The shapes below all draw through here, and what falls outside is dropped. The cast widens the
  // arithmetic before it multiplies. At a width of 960, pixel (10, 2) starts at byte (2 * 960 +
  // 10) * 4 = 7720.
  void put(int x, int y, Rgb c) {
    if (x < 0 || y < 0 || x >= w_ || y >= h_) return;
    unsigned char* p = &rgba_[(static_cast<size_t>(y) * w_ + x) * 4];
    p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = 255;
  }
  void dot(int x, int y, int radius, Rgb c) {
    for (int dy = -radius; dy <= radius; ++dy)
      for (int dx = -radius; dx <= radius; ++dx)
        if (dx * dx + dy * dy <= radius * radius) put(x + dx, y + dy, c);
  }
  // Takes one step per pixel of the longer axis, so the line has no gaps; from (0, 0) to (4, 2)
  // the y values are 0, 0, 1, 1, 2. The 1 in the max avoids a division by zero when both ends
  // coincide. A thickness of 2 draws dots of radius 1, three pixels across.
  void line(int x0, int y0, int x1, int y1, Rgb c, int thick = 1) {
    const int steps = std::max({std::abs(x1 - x0), std::abs(y1 - y0), 1});
    for (int i = 0; i <= steps; ++i) {
      const int x = x0 + (x1 - x0) * i / steps, y = y0 + (y1 - y0) * i / steps;
      thick > 1 ? dot(x, y, thick / 2, c) : put(x, y, c);
    }
  }
  // The mask 4 >> col tests the left column first, so a row value of 6 lights the left and middle
  // pixels. A digit advances by three columns and one blank, 8 pixels at scale 2. A character that
  // is no digit, such as a minus sign, just leaves its space empty.
  void number(int value, int x, int y, Rgb c, int scale = 2) {
    const std::string text = std::to_string(value);
    for (char ch : text) {
      if (ch >= '0' && ch <= '9')
        for (int row = 0; row < 5; ++row)
          for (int col = 0; col < 3; ++col)
            if (kDigits[ch - '0'][row] & (4 >> col))
              for (int sy = 0; sy < scale; ++sy)
                for (int sx = 0; sx < scale; ++sx) put(x + col * scale + sx, y + row * scale + sy, c);
      x += 4 * scale;
    }
  }
  ReportPicture take() { return {w_, h_, std::move(rgba_)}; }

 private:
  int w_, h_;
  std::vector<unsigned char> rgba_;
};

}  // namespace

std::filesystem::path reportPlotFile(const std::filesystem::path& file) {
  std::filesystem::path png = file;
  return png.replace_extension(".png");
}

// The fields must stay in the order of kLevelReportHeader. Results are written without quotes, so
// an outcome's name must not contain a comma.
std::string reportCsv(const std::vector<LevelReportRow>& rows) {
  std::string out = std::string(kLevelReportHeader) + "\n";
  for (const LevelReportRow& r : rows)
    out += fmt::format("{},{},{:.2f},{},{:.3f},{:.0f},{},{},{}\n", r.level, r.result, r.gameSeconds, r.shots,
                       r.hitRate, r.healthLeft, r.coinsEarned, r.zombiesKilled, r.rssKb);
  return out;
}

ReportPicture reportPlot(const std::vector<LevelReportRow>& rows, int width, int height) {
  Canvas c(width, height);
  // At the default 960 by 480 the chart spans x from 48 to 912 and y from 24 to 432.
  const int left = kMargin, right = width - kMargin, top = kMargin / 2, bottom = height - kMargin;
  // Starting from 1 keeps the logarithm at zero or above and the scale above zero, even with no
  // rows.
  double longest = 1;
  for (const LevelReportRow& r : rows) longest = std::max(longest, r.gameSeconds);
  // A round top for the time scale, so the gridlines read as whole numbers.
  const double step = std::pow(10.0, std::floor(std::log10(longest)));
  // For a longest time of 137 s the step is 100 and the top 200; for 42 s they are 10 and 50.
  const double top_seconds = std::ceil(longest / step) * step;
  for (int i = 0; i <= 4; ++i) {
    const int y = bottom - (bottom - top) * i / 4;
    c.line(left, y, right, y, kGrid);
    c.number(static_cast<int>(top_seconds * i / 4), 4, y - 5, kTimeLine);
    c.number(25 * i, right + 6, y - 5, kHealthLine);
  }
  c.line(left, top, left, bottom, kAxis);
  c.line(left, bottom, right, bottom, kAxis);
  const size_t n = rows.size();
  auto xOf = [&](size_t i) {
    // A single row goes in the middle, which also avoids dividing by n - 1 = 0. More rows spread
    // from edge to edge: the second of five lies at 48 + 864 / 4 = 264.
    return n <= 1 ? (left + right) / 2 : left + static_cast<int>((right - left) * i / (n - 1));
  };
  // Pixel rows grow downwards, so heights are taken off the bottom. With a top of 200 s, 50 s lies
  // 408 * 50 / 200 = 102 pixels up, at y 330.
  auto yTime = [&](double s) { return bottom - static_cast<int>((bottom - top) * s / top_seconds); };
  auto yHealth = [&](float h) {
    return bottom - static_cast<int>((bottom - top) * std::clamp(h, 0.f, 100.f) / 100);
  };
  for (size_t i = 0; i < n; ++i) {
    if (i > 0) {
      c.line(xOf(i - 1), yTime(rows[i - 1].gameSeconds), xOf(i), yTime(rows[i].gameSeconds), kTimeLine, 2);
      c.line(xOf(i - 1), yHealth(rows[i - 1].healthLeft), xOf(i), yHealth(rows[i].healthLeft), kHealthLine,
             2);
    }
    // Every result other than "won", giving up included, gets the kLost colour on both curves.
    const bool won = rows[i].result == "won";
    c.dot(xOf(i), yTime(rows[i].gameSeconds), 3, won ? kTimeLine : kLost);
    c.dot(xOf(i), yHealth(rows[i].healthLeft), 3, won ? kHealthLine : kLost);
  }
  // Level numbers under the first, the last and every tenth point.
  for (size_t i = 0; i < n; ++i)
    if (i == 0 || i + 1 == n || rows[i].level % 10 == 0)
      c.number(rows[i].level, xOf(i) - 6, bottom + 8, kAxis);
  return c.take();
}

bool writeLevelReport(const std::filesystem::path& file, const std::vector<LevelReportRow>& rows,
                      std::string& why) {
  // Placed beside the target because a rename cannot cross file systems.
  const std::filesystem::path temporary = file.string() + ".writing";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << reportCsv(rows);
    // The flush brings out errors that buffered bytes would otherwise hide until the file closes.
    // The enclosing block then closes the file before the rename.
    out.flush();
    if (!out) {
      why = "cannot write " + temporary.string();
      std::error_code ec;
      std::filesystem::remove(temporary, ec);
      return false;
    }
  }
  std::error_code ec;
  std::filesystem::rename(temporary, file, ec);
  if (ec) {
    // The message is put together first because the remove below reuses `ec`.
    why = "cannot write " + file.string() + ": " + ec.message();
    std::filesystem::remove(temporary, ec);
    return false;
  }
  // Drawn once the table is in place, so a plot that fails returns false but leaves the new CSV
  // standing.
  const ReportPicture plot = reportPlot(rows);
  return writePng(reportPlotFile(file).string(), plot.width, plot.height, plot.rgba, why);
}

}  // namespace gf::content
