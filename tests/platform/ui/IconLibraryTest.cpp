/*
 * Checks IconLibrary, which paints named pictures from shapes listed in a JSON file into sprites.
 * The tests of shapes and of malformed pictures hand parsed JSON straight to paint(), while the
 * others choose a file with setFile() and go through find(), findUnpainted() and names(). The
 * chosen file is static state shared by the tests, so those that write a temporary one reset it
 * with setFile({}) before deleting it.
 */
#include "platform/ui/IconLibrary.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

namespace gf {
namespace {

using json = nlohmann::ordered_json;

// Pixels are four bytes each, row after row, with alpha last: in a picture 20 wide, (10, 2) is at
// (2 * 20 + 10) * 4 + 3 = 203. The caller must keep x and y inside a painted sprite.
int alphaAt(const Sprite& s, int x, int y) {
  return s.pixels[(static_cast<size_t>(y) * s.width + x) * 4 + 3];
}

TEST(IconLibrary, EveryShippedPicturePaintsAtItsSize) {
  IconLibrary::setFile(std::filesystem::path(GF_TEST_DIR) / ".." / "assets" / "ui" / "icons.json");
  const std::vector<std::string> names = IconLibrary::names();
  // An empty list would let the loop pass without checking a single picture.
  ASSERT_FALSE(names.empty());
  for (const std::string& name : names) {
    std::string error;
    auto sprite = IconLibrary::find(name, error);
    ASSERT_TRUE(sprite) << name << ": " << error;
    EXPECT_GT(sprite->width, 0) << name;
    ASSERT_EQ(sprite->pixels.size(), static_cast<size_t>(sprite->width) * sprite->height * 4) << name;
    // Something is drawn, and the picture keeps clear of its edges.
    int opaque = 0;
    // Starts at the first alpha byte and steps by whole pixels; more than a tenth of them must be
    // over half opaque.
    for (size_t i = 3; i < sprite->pixels.size(); i += 4) opaque += sprite->pixels[i] > 128;
    EXPECT_GT(opaque, sprite->width * sprite->height / 10) << name;
    EXPECT_EQ(alphaAt(*sprite, 0, 0), 0) << name;
  }
  // The same name gives the same painted sprite.
  std::string error;
  EXPECT_EQ(IconLibrary::find(names.front(), error), IconLibrary::find(names.front(), error));
  std::string why;
  EXPECT_EQ(Sprite::byName(names.front(), why), IconLibrary::find(names.front(), error));
}

// The circle has radius 6 about (10, 10) and the outline adds 2. Row 5 is about 5 from the centre,
// so red; row 2 is about 7.5 away, between 6 and 8, so outline; (1, 1) is about 12 away, beyond
// both. The picture is symmetric, so these points do not tell which way the rows run.
TEST(IconLibrary, ShapesOutlineAndCuts) {
  const json file = json::parse(R"({"format": 1, "pixelsPerUnit": 1,
    "outline": {"width": 2, "color": [0, 0, 0]},
    "palette": {"red": [1, 0, 0]},
    "icons": {"Dot": {"size": [20, 20], "shapes": [
      {"circle": [10, 10, 6], "color": "red"},
      {"box": [8, 8, 12, 12], "color": [0, 0, 1], "cut": true}]}}})");
  std::string error;
  auto s = IconLibrary::paint("Dot", file, error);
  ASSERT_TRUE(s) << error;
  ASSERT_EQ(s->width, 20);
  const auto px = [&](int x, int y) { return &s->pixels[(static_cast<size_t>(y) * 20 + x) * 4]; };
  EXPECT_EQ(px(10, 5)[0], 255);  // inside the circle: red
  EXPECT_EQ(px(10, 5)[3], 255);
  EXPECT_LT(px(10, 10)[3], 10);  // the cut
  EXPECT_EQ(px(10, 2)[0], 0);    // the outline, outside the circle
  EXPECT_GT(px(10, 2)[3], 200);
  EXPECT_EQ(px(1, 1)[3], 0);  // beyond the outline
}

TEST(IconLibrary, MalformedPicturesSayWhere) {
  struct Case {
    const char* shapes;
    const char* where;
  };
  const Case cases[] = {
      {R"([{"circle": [1, 2], "color": [1, 1, 1]}])", "/icons/Bad/shapes/0: \"circle\""},
      {R"([{"box": [0, 0, 4, 4], "color": "nope"}])", "/icons/Bad/shapes/0: \"color\""},
      {R"([{"box": [0, 0, 4, 4], "circle": [1, 1, 1]}])", "exactly one"},
      {R"([{"polygon": [0, 0, 1, 1, 2], "color": [1, 1, 1]}])", "\"polygon\""},
      {R"([{"ring": [0, 0, 4, 1], "colour": [1, 1, 1]}])", "unknown key \"colour\""},
  };
  for (const Case& c : cases) {
    // The wrapper leaves out size, palette and outline, and the error must still point at the
    // shape. With no palette, a colour given by name cannot be found.
    const json file =
        json::parse(std::string(R"({"format": 1, "icons": {"Bad": {"shapes": )") + c.shapes + "}}}");
    std::string error;
    EXPECT_FALSE(IconLibrary::paint("Bad", file, error)) << c.shapes;
    EXPECT_NE(error.find(c.where), std::string::npos) << error;
  }
  std::string error;
  EXPECT_FALSE(IconLibrary::paint("Missing", json::parse(R"({"format": 1, "icons": {}})"), error));
  EXPECT_NE(error.find("Missing"), std::string::npos);
}

// An interface asks for its pictures long before it shows them, if ever:
// the size is there at once, the pixels when something first needs them,
// the same as a picture painted straight away.
TEST(IconLibrary, APictureAskedForUnpaintedIsPaintedOnFirstUse) {
  const auto path = std::filesystem::temp_directory_path() / "gf_icons_unpainted.json";
  // The temporary stream closes at the end of the statement, so the file is complete before the
  // library reads it.
  std::ofstream(path) << R"({"format": 1, "pixelsPerUnit": 2, "outline": {"width": 1, "color": [0, 0, 0]},
    "icons": {"Dot": {"size": [12, 10], "shapes": [{"circle": [6, 5, 3], "color": [1, 0, 0]}]},
              "Bad": {"shapes": [{"circle": [1, 2], "color": [1, 1, 1]}]}}})";
  IconLibrary::setFile(path);
  std::string error;
  auto lazy = IconLibrary::findUnpainted("Dot", error);
  ASSERT_TRUE(lazy) << error;
  // The size is scaled by pixelsPerUnit: 12 * 2 = 24 and 10 * 2 = 20.
  EXPECT_EQ(lazy->width, 24);
  EXPECT_EQ(lazy->height, 20);
  EXPECT_TRUE(lazy->pixels.empty());
  lazy->ensurePixels();
  ASSERT_EQ(lazy->pixels.size(), 24u * 20u * 4u);
  auto painted = IconLibrary::paint("Dot", json::parse(std::ifstream(path)), error);
  ASSERT_TRUE(painted) << error;
  EXPECT_EQ(lazy->pixels, painted->pixels);
  EXPECT_EQ(IconLibrary::find("Dot", error), lazy);
  // A malformed picture is refused at once, not when it is first drawn.
  EXPECT_FALSE(IconLibrary::findUnpainted("Bad", error));
  EXPECT_NE(error.find("/icons/Bad/shapes/0"), std::string::npos) << error;
  IconLibrary::setFile({});
  std::filesystem::remove(path);
}

TEST(IconLibrary, AnUnreadableFileNamesItself) {
  const auto path = std::filesystem::temp_directory_path() / "gf_icons_broken.json";
  std::ofstream(path) << "{ not json";
  IconLibrary::setFile(path);
  std::string error;
  // The error has to name the file rather than the icon asked for, while names() just comes back
  // empty.
  EXPECT_FALSE(IconLibrary::find("Coin", error));
  EXPECT_NE(error.find("gf_icons_broken.json"), std::string::npos) << error;
  EXPECT_TRUE(IconLibrary::names().empty());
  IconLibrary::setFile({});
  std::filesystem::remove(path);
}

}  // namespace
}  // namespace gf
