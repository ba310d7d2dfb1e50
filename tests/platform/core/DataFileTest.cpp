/*
 * Checks that reading a JSON data file either fills the document or returns false with a message
 * precise enough to mend the file. The first test goes through readJsonFile with paths that cannot
 * be read or are too big; the others hand text straight to parseJsonText and look at positions and
 * the nesting limit.
 */
#include "platform/core/DataFile.h"

#include "platform/prefs/TempDir.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>

namespace gf {
namespace {

TEST(DataFile, APathThatIsNotAReadableFileIsNamedForWhatItIs) {
  test::TempDir dir;
  const auto folder = dir.path() / "levels.json";
  std::filesystem::create_directory(folder);
  const auto dangling = dir.path() / "dangling.json";
  std::filesystem::create_symlink(dir.path() / "gone.json", dangling);
  const auto big = dir.path() / "big.json";
  // 2000 spaces and two braces make 2002 bytes of valid JSON, so only the size limit of 1000 can
  // refuse it. The last check reads the same file under the default limit.
  std::ofstream(big) << std::string(2000, ' ') << "{}";
  struct Case {
    std::filesystem::path file;
    std::size_t mostBytes;
    const char* why;
  };
  const Case cases[] = {
      {dir.path() / "absent.json", kMostDataFileBytes, "cannot read the file (there is no such file)"},
      {folder, kMostDataFileBytes, "cannot read the file (it is a folder, not a file)"},
      {dangling, kMostDataFileBytes, "cannot read the file (there is no such file)"},
      {"/dev/null", kMostDataFileBytes, "cannot read the file (it is not a regular file)"},
      {big, 1000, "is 2002 bytes; a data file may hold at most 1000"},
  };
  for (const Case& c : cases) {
    nlohmann::json doc;
    DataFileProblem problem;
    EXPECT_FALSE(readJsonFile(c.file, doc, problem, c.mostBytes)) << c.file;
    EXPECT_EQ(problem.message(), c.why) << c.file;
  }
  EXPECT_TRUE(std::filesystem::is_directory(folder));
  nlohmann::json doc;
  DataFileProblem problem;
  EXPECT_TRUE(readJsonFile(big, doc, problem)) << problem.message();
}

TEST(DataFile, TextThatIsNotJsonGivesLineColumnAndByte) {
  struct Case {
    std::string text;
    const char* message;
  };
  // Lines, columns and bytes count from 1. In the first text, 2 bytes of line one and 10 of line
  // two come first, then two spaces, so the faulty word starts at byte 15, column 3. A text that
  // ends early is reported one past its last byte: 11 bytes give byte 12.
  const Case cases[] = {
      {"{\n  \"a\": 1,\n  oops\n}", "line 3, column 3 (byte 15): is not valid JSON"},
      {"{\"a\": [1, 2", "line 1, column 12 (byte 12): is not valid JSON (the file ends too soon)"},
      {std::string(kMostJsonDepth + 1, '['),
       "line 1, column 65 (byte 65): is nested more than 64 levels deep"},
      // Too large for a double; the same digits in a text are not what is named.
      {"{\"1e400\": 5,\n \"b\": [1e400]}",
       "line 2, column 8 (byte 21): is not valid JSON: the number 1e400 is out of range"},
      {"[0, -1e400]", "line 1, column 5 (byte 5): is not valid JSON: the number -1e400 is out of range"},
  };
  for (const Case& c : cases) {
    nlohmann::json doc;
    DataFileProblem problem;
    EXPECT_FALSE(parseJsonText(c.text, doc, problem)) << c.text;
    // rfind with position 0 tests for a prefix, so the message may go on after the expected part.
    EXPECT_EQ(problem.message().rfind(c.message, 0), 0u) << c.text << " -> " << problem.message();
  }
}

TEST(DataFile, NestingUpToTheLimitIsRead) {
  const std::string deepest = std::string(kMostJsonDepth, '[') + std::string(kMostJsonDepth, ']');
  // Brackets inside a string are not nesting. The escaped quote near the end does not close the
  // string either, so the brace after it must not count.
  const std::string quoted =
      R"({"a": "[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[\"{"})";
  for (const std::string& text : {deepest, quoted}) {
    // Uses ordered_json where the other tests use json, so both document types go through the
    // parser.
    nlohmann::ordered_json doc;
    DataFileProblem problem;
    EXPECT_TRUE(parseJsonText(text, doc, problem)) << text << " -> " << problem.message();
  }
}

}  // namespace
}  // namespace gf
