/*
 * Feeds made-up frame times and draw counts to the readout and checks its three lines of text. The
 * readout starts hidden and drops frames until toggled; the first frame after that shows at once,
 * and later ones are averaged over half a second.
 */
#include "platform/render/FrameReadout.h"
#include "platform/render/Renderer.h"

#include <gtest/gtest.h>

namespace gf {
namespace {

RenderStats counts(int drawCalls, int triangles) {
  RenderStats s;
  s.drawCalls = drawCalls;
  s.triangles = triangles;
  return s;
}

TEST(FrameReadout, HiddenUntilToggledAndKeepsNothingWhileHidden) {
  FrameReadout r;
  EXPECT_FALSE(r.shown());
  r.addFrame(counts(5, 100), 16, 4, 12);
  EXPECT_TRUE(r.lines().empty());
  r.toggle();
  EXPECT_TRUE(r.shown());
  EXPECT_TRUE(r.lines().empty());
}

TEST(FrameReadout, FirstFrameShowsAtOnceThenHalfSecondAverages) {
  FrameReadout r;
  r.toggle();
  r.addFrame(counts(140, 25120), 20, 5, 15);
  ASSERT_EQ(r.lines().size(), 3u);
  // 1000 / 20 ms is 50 fps. The simulation's share is taken of simulation plus drawing: 5 / (5 +
  // 15) is 25%.
  EXPECT_EQ(r.lines()[0], "50 fps  20.0 ms");
  EXPECT_EQ(r.lines()[1], "140 draw calls  25.1k triangles");
  EXPECT_EQ(r.lines()[2], "simulation 25% (5.0 ms)  drawing 15.0 ms");
  // The figures hold still until half a second of frames has gone by, then
  // show that window's averages.
  for (int i = 0; i < 24; ++i) r.addFrame(counts(90, 900), i % 2 ? 10 : 30, 2, 8);
  EXPECT_EQ(r.lines()[1], "140 draw calls  25.1k triangles");
  // The 24 frames before this one alternate 30 and 10 ms and add up to 480 ms. These 20 ms
  // complete the 500, and 500 / 25 frames gives 20 ms.
  r.addFrame(counts(90, 900), 20, 2, 8);
  EXPECT_EQ(r.lines()[0], "50 fps  20.0 ms");
  EXPECT_EQ(r.lines()[1], "90 draw calls  900 triangles");
  EXPECT_EQ(r.lines()[2], "simulation 20% (2.0 ms)  drawing 8.0 ms");
}

TEST(FrameReadout, FiguresOfOddFrames) {
  struct Case {
    double frameMs, simulationMs, drawMs;
    int triangles;
    const char* first;
    const char* second;
    const char* third;
  };
  const Case cases[] = {
      // No interval measured yet: the frame is its two halves.
      {0, 3, 7, 12, "100 fps  10.0 ms", "1 draw calls  12 triangles",
       "simulation 30% (3.0 ms)  drawing 7.0 ms"},
      // Nothing measured at all reads 0, never a division by zero.
      {0, 0, 0, 0, "0 fps  0.0 ms", "1 draw calls  0 triangles", "simulation 0% (0.0 ms)  drawing 0.0 ms"},
      {16.7, 1, 4, 2500000, "60 fps  16.7 ms", "1 draw calls  2.50M triangles",
       "simulation 20% (1.0 ms)  drawing 4.0 ms"},
  };
  for (const Case& c : cases) {
    // A new readout for each case, because only a first frame is shown without averaging.
    FrameReadout r;
    r.toggle();
    r.addFrame(counts(1, c.triangles), c.frameMs, c.simulationMs, c.drawMs);
    ASSERT_EQ(r.lines().size(), 3u);
    EXPECT_EQ(r.lines()[0], c.first);
    EXPECT_EQ(r.lines()[1], c.second);
    EXPECT_EQ(r.lines()[2], c.third);
  }
}

TEST(FrameReadout, ShownAgainStartsAfresh) {
  FrameReadout r;
  r.toggle();
  r.addFrame(counts(3, 3), 40, 10, 30);
  r.toggle();
  EXPECT_FALSE(r.shown());
  EXPECT_TRUE(r.lines().empty());
  r.toggle();
  r.addFrame(counts(3, 3), 10, 5, 5);
  // Had the 40 ms frame from before hiding been kept, the average would be 25 ms and 40 fps.
  EXPECT_EQ(r.lines()[0], "100 fps  10.0 ms");
}

}  // namespace
}  // namespace gf
