/*
 * Exercises gf::writePng against real files: what it replaces, what it refuses, and what it says
 * when it fails. Tests share a fixture that gives each one an empty folder, which leftovers()
 * lists afterwards, so a stray temporary fails the test even when the picture itself is right.
 * Pictures are two by two pixels at four bytes each, compared as whole file contents and not
 * decoded.
 */
#include "platform/render/PngFile.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;

const std::vector<unsigned char> kPixels(2 * 2 * 4, 200);

std::string contents(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

void writeText(const fs::path& p, const std::string& text) {
  std::ofstream(p, std::ios::binary) << text;
}

class PngFile : public ::testing::Test {
 protected:
  // The folder name is the same for all tests of one process, so it is emptied first; a folder
  // left under a reused process id would otherwise show up as leftovers.
  void SetUp() override {
    dir = fs::temp_directory_path() / ("gf_png_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  // Names in the folder besides the ones given: no temporary may be left.
  std::vector<std::string> leftovers(std::initializer_list<std::string> known) const {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(dir)) {
      const std::string name = e.path().filename().string();
      // Names are compared whole, and a known name that is absent is not reported.
      if (std::find(known.begin(), known.end(), name) == known.end()) out.push_back(name);
    }
    return out;
  }
  fs::path dir;
};

TEST_F(PngFile, WritesANewPictureAndReplacesAnEarlierOne) {
  const fs::path shot = dir / "shot.png";
  std::string why;
  ASSERT_TRUE(gf::writePng(shot.string(), 2, 2, kPixels, why)) << why;
  const std::string first = contents(shot);
  // A PNG signature starts with a non-text byte, so the letters sit at offsets 1 to 3.
  EXPECT_EQ(first.substr(1, 3), "PNG");
  // Same size, 2 * 2 * 4 = 16 bytes, but value 10 where kPixels has 200, so equal contents would
  // mean the old picture stayed.
  ASSERT_TRUE(gf::writePng(shot.string(), 2, 2, std::vector<unsigned char>(16, 10), why)) << why;
  EXPECT_NE(contents(shot), first);
  EXPECT_TRUE(leftovers({"shot.png"}).empty());
}

TEST_F(PngFile, RefusesToReplaceWhatIsNotAPictureAndLeavesItAsItWas) {
  const fs::path notes = dir / "notes.txt", folder = dir / "folder.png", link = dir / "link.png",
                 elsewhere = dir / "elsewhere.png";
  writeText(notes, "my notes");
  fs::create_directory(folder);
  std::string ignored;
  ASSERT_TRUE(gf::writePng(elsewhere.string(), 2, 2, kPixels, ignored));
  const std::string elsewhereBefore = contents(elsewhere);
  // The link leads to a valid PNG, so a check that followed it would find nothing to refuse.
  fs::create_symlink(elsewhere, link);
  const struct {
    fs::path target;
    const char* says;
  } cases[] = {
      {notes, "is not a PNG"},
      {folder, "is not a regular file"},
      {link, "is a symbolic link"},
  };
  for (const auto& c : cases) {
    std::string why;
    EXPECT_FALSE(gf::writePng(c.target.string(), 2, 2, kPixels, why)) << c.target;
    EXPECT_NE(why.find(c.says), std::string::npos) << why;
    EXPECT_NE(why.find(c.target.string()), std::string::npos) << why;
  }
  EXPECT_EQ(contents(notes), "my notes");
  EXPECT_TRUE(fs::is_directory(folder));
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(contents(elsewhere), elsewhereBefore);
  EXPECT_TRUE(leftovers({"notes.txt", "folder.png", "link.png", "elsewhere.png"}).empty());
}

TEST_F(PngFile, NeverWritesThroughALinkAtTheOldTemporaryName) {
  const fs::path shot = dir / "shot.png", victim = dir / "victim.txt";
  writeText(victim, "keep me");
  // Opening this name for plain writing would follow the link and truncate victim.txt.
  fs::create_symlink(victim, dir / "shot.png.part");
  std::string why;
  ASSERT_TRUE(gf::writePng(shot.string(), 2, 2, kPixels, why)) << why;
  EXPECT_EQ(contents(victim), "keep me");
  EXPECT_TRUE(leftovers({"shot.png", "victim.txt", "shot.png.part"}).empty());
}

// The name is 248 + 4 = 252 characters, just under the 255 bytes common file systems allow, so the
// failure comes from the temporary and not from the target.
TEST_F(PngFile, AFailedWriteGivesTheRealReason) {
  // A name that fits but leaves no room for the temporary's suffix.
  const fs::path shot = dir / (std::string(248, 'a') + ".png");
  std::string why;
  EXPECT_FALSE(gf::writePng(shot.string(), 2, 2, kPixels, why));
  // "Success" is the system text for error number 0, which would show that the reason was lost
  // before the message was built.
  EXPECT_EQ(why.find("Success"), std::string::npos) << why;
  EXPECT_NE(why.find("too long"), std::string::npos) << why;
  EXPECT_TRUE(leftovers({}).empty());
}

}  // namespace
