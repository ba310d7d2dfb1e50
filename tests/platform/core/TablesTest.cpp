/*
 * Checks the reader that hands a JSON table to a callback and reports a refused one with its file,
 * place and reason. A small shop table serves as the example: its callback pulls keys through
 * accessors that check type and range, and the tests look at the filled struct or at the problem's
 * parts and full message. Text in memory and files on disk have separate entry points that take
 * the same kind of callback.
 */
#include "platform/core/Tables.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace gf {
namespace {

// What a small table reader takes from its file.
struct Shop {
  int price = 0;
  float weight = 0;
  std::string title;
  std::vector<int> sizes;
  std::vector<int> rowLevels;
};

// The order of the calls decides which fault is reported: a table with the price "cheap" and no
// "sizes" is refused for /item/price. The format is checked first, so a table of another format is
// refused for that and not for its keys. After a refusal out may be partly filled.
void readShop(const TableObject& root, Shop& out) {
  root.expectFormat(1);
  const TableObject item = root.object("item");
  out.price = item.integer("price", 0, 1000);
  out.weight = item.number("weight", 0, 10);
  out.title = item.text("title");
  out.sizes = root.integers("sizes", 1, 9);
  for (const TableObject& row : root.rows("rows")) out.rowLevels.push_back(row.integer("level", 1, 100));
}

// An empty result means that the table was accepted. The name is only a label for messages, as the
// text is already in memory.
std::optional<TableProblem> read(const std::string& text, Shop& out) {
  return readTableText(text, "shop.json", [&](const TableObject& root) { readShop(root, out); });
}

constexpr const char* kGood = R"({
  "format": 1,
  "_comment": "keys starting with an underscore are notes",
  "item": {"price": 300, "weight": 2.5, "title": "Crate", "_note": "ignored"},
  "sizes": [1, 3],
  "rows": [{"level": 1}, {"level": 7}]
})";

TEST(Tables, AWellFormedTableIsReadWithItsComments) {
  Shop shop;
  const auto problem = read(kGood, shop);
  ASSERT_FALSE(problem) << problem->message();
  EXPECT_EQ(shop.price, 300);
  EXPECT_FLOAT_EQ(shop.weight, 2.5f);
  EXPECT_EQ(shop.title, "Crate");
  EXPECT_EQ(shop.sizes, (std::vector<int>{1, 3}));
  EXPECT_EQ(shop.rowLevels, (std::vector<int>{1, 7}));
}

TEST(Tables, EachFaultIsRefusedWithItsPlaceAndReason) {
  const struct {
    const char* name;
    std::string text;
    // Part of the reported place, where list positions count from 0: the 12 in [1, 12] is
    // /sizes/1.
    const char* where;
    // Part of the reason. Rows count from 1 in this wording, so /rows/1 is called row 2.
    const char* why;
  } cases[] = {
      {"truncated", std::string(kGood).substr(0, 60), "line 3, column", "the file ends too soon"},
      {"garbage", "{\n  \"format\": 1,\n  oops\n}", "line 3, column 3", "is not valid JSON"},
      {"not an object", "[1, 2]", "", "does not hold a JSON object"},
      {"missing key", R"({"format": 1, "item": {"weight": 1, "title": "x"}, "sizes": [], "rows": []})",
       "/item", "has no \"price\""},
      {"missing at the top", R"({"format": 1})", "top level", "has no \"item\""},
      {"wrong type", R"({"format": 1, "item": {"price": "cheap", "weight": 1, "title": "x"}})", "/item/price",
       "\"price\" is not a whole number"},
      {"fraction", R"({"format": 1, "item": {"price": 2.5, "weight": 1, "title": "x"}})", "/item/price",
       "not a whole number"},
      {"text expected", R"({"format": 1, "item": {"price": 1, "weight": 1, "title": 4}})", "/item/title",
       "\"title\" is not a text"},
      {"out of range", R"({"format": 1, "item": {"price": 1001, "weight": 1, "title": "x"}})", "/item/price",
       "out of range (0 to 1000)"},
      {"huge", R"({"format": 1, "item": {"price": 18446744073709551615, "weight": 1, "title": "x"}})",
       "/item/price", "out of range"},
      {"number out of range",
       R"({"format": 1, "item": {"price": 1, "weight": -1, "title": "x"}, "sizes": [], "rows": []})",
       "/item/weight", "out of range"},
      {"list element",
       R"({"format": 1, "item": {"price": 1, "weight": 1, "title": "x"}, "sizes": [1, 12], "rows": []})",
       "/sizes/1", "\"sizes[1]\" is out of range (1 to 9)"},
      {"row not an object",
       R"({"format": 1, "item": {"price": 1, "weight": 1, "title": "x"}, "sizes": [], "rows": [{"level": 1}, 3]})",
       "/rows/1", "row 2 of \"rows\" is not an object"},
      {"unknown key",
       R"({"format": 1, "item": {"price": 1, "weight": 1, "title": "x", "prize": 2}, "sizes": [], "rows": []})",
       "/item/prize", "unknown key \"prize\""},
      {"unknown key in a row",
       R"({"format": 1, "item": {"price": 1, "weight": 1, "title": "x"}, "sizes": [], "rows": [{"level": 1, "lvl": 2}]})",
       "/rows/0/lvl", "unknown key \"lvl\""},
      {"unknown format", R"({"format": 2})", "/format", "is format 2; this game reads format 1"},
  };
  for (const auto& c : cases) {
    Shop shop;
    const auto problem = read(c.text, shop);
    // Stops the test here on failure, because the lines below read through problem.
    ASSERT_TRUE(problem) << c.name;
    EXPECT_EQ(problem->file, "shop.json") << c.name;
    EXPECT_NE(problem->where.find(c.where), std::string::npos) << c.name << ": " << problem->message();
    // A search for an empty text succeeds in any string, so a case without a place needs this
    // exact comparison.
    if (*c.where == '\0') {
      EXPECT_EQ(problem->where, "") << c.name;
    }
    EXPECT_NE(problem->why.find(c.why), std::string::npos) << c.name << ": " << problem->message();
    // Searching backwards from position 0 can only match at the very start, which makes this a
    // prefix check.
    EXPECT_EQ(problem->message().rfind("shop.json: ", 0), 0u) << c.name << ": " << problem->message();
  }
}

TEST(Tables, FilesAreNamedByTheirPath) {
  const auto dir = std::filesystem::temp_directory_path() / "gf_tables_test";
  std::filesystem::create_directories(dir);
  const auto file = dir / "shop.json";
  // The temporary stream is closed at the end of this statement, so the text is in the file before
  // it is read.
  std::ofstream(file) << R"({"format": 1, "item": {"price": -3}})";
  Shop shop;
  auto problem = readTableFile(file, [&](const TableObject& root) { readShop(root, shop); });
  ASSERT_TRUE(problem);
  EXPECT_EQ(problem->message(), file.string() + ": /item/price: \"price\" is out of range (0 to 1000)");

  // A file that cannot be opened has no place to report, so the message goes straight from path to
  // reason.
  problem = readTableFile(dir / "absent.json", [](const TableObject&) {});
  ASSERT_TRUE(problem);
  EXPECT_EQ(problem->message(),
            (dir / "absent.json").string() + ": cannot read the file (there is no such file)");
  std::filesystem::remove_all(dir);
}

TEST(Tables, ARefusalNamesAKeyOrTheObjectItself) {
  const auto problem = readTableText(R"({"rows": [{"from": 4}]})", "rules.json", [](const TableObject& root) {
    const auto rows = root.rows("rows");
    // 4 lies within 1 to 99, so the accessor lets it through and the refusal comes from the
    // callback's own rule.
    if (rows[0].integer("from", 1, 99) != 1) rows[0].refuse("from", "the first row must start at level 1");
  });
  ASSERT_TRUE(problem);
  EXPECT_EQ(problem->message(), "rules.json: /rows/0/from: the first row must start at level 1");
  const auto whole = readTableText(R"({"a~b/c": {}})", "odd.json", [](const TableObject& root) {
    root.object("a~b/c").refuse("", "is empty");
  });
  ASSERT_TRUE(whole);
  EXPECT_EQ(whole->where, "/a~0b~1c") << "keys are escaped as in a JSON pointer";
}

}  // namespace
}  // namespace gf
