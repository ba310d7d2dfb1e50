/*
 * Checks SpritePainting, which runs the painters of a list of sprites on worker threads, so that
 * the pixels can be ready before the first draw. A sprite still to be painted carries a painter;
 * painting fills its pixels and clears the painter. With no workers the sprite is left as it was,
 * and ensurePixels() paints it on demand.
 */
#include "platform/ui/SpritePainting.h"

#include "platform/ui/IconLibrary.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace gf {
namespace {

std::filesystem::path shippedIcons() {
  return std::filesystem::path(GF_TEST_DIR) / ".." / "assets" / "ui" / "icons.json";
}

// A sprite whose painter fills it with one byte value, or throws.
std::shared_ptr<Sprite> painted(std::uint8_t value, bool throws = false) {
  auto s = Sprite::make("test");
  s->painter = [value, throws](Sprite& me) {
    me.width = me.height = 2;
    me.pixels.assign(16, value);
    // Throws only after the pixels are filled, so a test can see that the result of a failed
    // painter is discarded.
    if (throws) throw std::runtime_error("no memory");
  };
  return s;
}

TEST(SpritePainting, ShippedPicturesPaintOnWorkersAsOnOneThread) {
  IconLibrary::setFile(shippedIcons());
  std::ifstream in(shippedIcons());
  const auto file = nlohmann::ordered_json::parse(in);
  std::vector<std::shared_ptr<Sprite>> sprites;
  for (const std::string& name : IconLibrary::names()) {
    std::string error;
    auto s = IconLibrary::findUnpainted(name, error);
    ASSERT_TRUE(s) << name << ": " << error;
    if (s->painter) sprites.push_back(s);
  }
  ASSERT_GT(sprites.size(), 4u);
  {
    // finish() is not called here, so the destructor has to wait for the workers before the
    // sprites are compared below.
    SpritePainting painting(sprites, 4);
    EXPECT_EQ(painting.count(), sprites.size());
  }
  for (const auto& s : sprites) {
    std::string error;
    const auto alone = IconLibrary::paint(s->name, file, error);
    ASSERT_TRUE(alone) << s->name << ": " << error;
    EXPECT_FALSE(s->painter) << s->name;
    EXPECT_EQ(s->width, alone->width) << s->name;
    EXPECT_EQ(s->pixels, alone->pixels) << s->name;
  }
  IconLibrary::setFile(shippedIcons());  // forget the painted ones
}

TEST(SpritePainting, PaintsEachOnceSkipsTheRestAndSurvivesAFailure) {
  auto a = painted(7), b = painted(9), failing = painted(5, true);
  auto done = Sprite::make("plain");  // nothing to paint
  // Only a, b and failing count: the repeats, the null and the sprite without a painter are passed
  // over. There are also more workers than sprites to paint.
  SpritePainting painting({a, b, a, nullptr, done, failing, b}, 8);
  EXPECT_EQ(painting.count(), 3u);
  painting.finish();
  EXPECT_EQ(a->pixels, std::vector<std::uint8_t>(16, 7));
  EXPECT_EQ(b->pixels, std::vector<std::uint8_t>(16, 9));
  EXPECT_TRUE(failing->pixels.empty());
  EXPECT_FALSE(failing->painter);
  EXPECT_TRUE(done->pixels.empty());
}

TEST(SpritePainting, NoWorkersLeavesThePaintingToTheFirstDraw) {
  auto a = painted(3);
  SpritePainting painting({a}, 0);
  painting.finish();
  EXPECT_TRUE(a->painter);
  EXPECT_TRUE(a->pixels.empty());
  a->ensurePixels();
  EXPECT_EQ(a->pixels, std::vector<std::uint8_t>(16, 3));
}

}  // namespace
}  // namespace gf
