/*
 * Checks that a preference store hands back the value and the type it was given, in memory and on
 * disk. One table of awkward entries feeds writeAll, and expectAll reads it back through the three
 * getters. The parameterised fixture picks the kind of store from its bool; for the disk store it
 * runs a check once on the live store and once more after closing and reopening the file. Two
 * plain tests at the end cover the flag texts and the store that prefs() refers to.
 */
#include "platform/prefs/PreferenceStore.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <variant>

#include "platform/prefs/TempDir.h"

namespace gf {
namespace {

using Stored = std::variant<std::int32_t, float, std::string>;

struct Entry {
  std::string key;
  Stored value;
};

// Keys a careless store would mangle: case twins, SQL metacharacters, quotes,
// non-ASCII text, an embedded NUL and the empty key.
const std::vector<Entry>& entries() {
  // Built on the first call and then shared by reference, so the writer and the checker work from
  // the same values. The key and value with an embedded NUL need their lengths, 7 and 9, because a
  // string made from the bare literal would end at the NUL.
  static const std::vector<Entry> table = {
      {"Doller", 1000},
      {"doller", -7},
      {"LIFE", std::numeric_limits<std::int32_t>::max()},
      {"Level", std::numeric_limits<std::int32_t>::min()},
      {"Decrease_Damage", 17.0f},
      {"2_Recoil", 0.9f},
      {"tiny", std::numeric_limits<float>::denorm_min()},
      {"far", -std::numeric_limits<float>::infinity()},
      {"IsBought0", std::string("True")},
      {"empty", std::string()},
      {"x'); DROP TABLE prefs; --", std::string("O'Brien \"quoted\" %_*")},
      {"\xd0\xba\xd0\xbb\xd1\x8e\xd1\x87 \xf0\x9f\xa7\x9f", std::string("\xe5\x83\xb5\xe5\xb1\x8d")},
      {std::string("nul\0key", 7), std::string("nul\0value", 9)},
      {"", 3},
  };
  return table;
}

void writeAll(PreferenceStore& s) {
  for (const auto& e : entries()) {
    // The variant holds one alternative at a time, so just one of the three pointers is set and
    // each entry goes through one setter.
    if (const auto* i = std::get_if<std::int32_t>(&e.value)) s.setInt(e.key, *i);
    if (const auto* f = std::get_if<float>(&e.value)) s.setFloat(e.key, *f);
    if (const auto* t = std::get_if<std::string>(&e.value)) s.setString(e.key, *t);
  }
}

// Each key reads back through its own getter and yields the caller's default
// through the other two.
void expectAll(const PreferenceStore& s) {
  // The size check catches surplus keys, which the loop over the known entries could not notice.
  ASSERT_EQ(s.size(), entries().size());
  for (const auto& e : entries()) {
    SCOPED_TRACE("key: " + e.key);
    ASSERT_TRUE(s.hasKey(e.key));
    const auto* i = std::get_if<std::int32_t>(&e.value);
    const auto* f = std::get_if<float>(&e.value);
    const auto* t = std::get_if<std::string>(&e.value);
    // For "Doller" the int pointer is set, so getInt must give 1000 while getFloat gives -9.5 and
    // getString "dflt". None of these defaults occurs in the table, so a stored value can't pass
    // for a default.
    EXPECT_EQ(s.getInt(e.key, -99), i ? *i : -99);
    EXPECT_EQ(s.getFloat(e.key, -9.5f), f ? *f : -9.5f);
    EXPECT_EQ(s.getString(e.key, "dflt"), t ? *t : "dflt");
    EXPECT_EQ(s.typeOf(e.key), i   ? PreferenceStore::Type::Int
                               : f ? PreferenceStore::Type::Float
                                   : PreferenceStore::Type::Text);
  }
}

// Every semantic test runs on both kinds of store; the on-disk one is also
// reopened so that what was read from the cache is checked against the file.
class StoreSemantics : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override { store = GetParam() ? openDisk() : PreferenceStore::openInMemory(); }
  std::unique_ptr<PreferenceStore> openDisk() {
    std::string error;
    // A failed open shows as a null pointer with the reason in error. ASSERT can't be used here
    // because the function returns a value.
    auto s = PreferenceStore::open(dir.path() / "profile", error);
    EXPECT_TRUE(s) << error;
    return s;
  }
  template <class Check>
  void checkNowAndAfterReopen(Check check) {
    check(*store);
    if (!GetParam()) return;
    // The first store must be gone before the second opens. Assigning directly would run openDisk
    // while the old store still had the profile open.
    store.reset();
    store = openDisk();
    ASSERT_TRUE(store);
    check(*store);
  }

  // Declared before the store and so destroyed after it: the store closes before its directory is
  // deleted.
  test::TempDir dir;
  std::unique_ptr<PreferenceStore> store;
};

TEST_P(StoreSemantics, AbsentKeysReadAsDefaults) {
  store->setInt("Present", 1);
  // Only the capital letter differs, so a store that ignored case would fail here.
  EXPECT_FALSE(store->hasKey("present"));
  EXPECT_EQ(store->typeOf("present"), PreferenceStore::Type::None);
  EXPECT_EQ(store->getInt("present"), 0);
  EXPECT_EQ(store->getFloat("present"), 0.0f);
  EXPECT_EQ(store->getString("present"), "");
  EXPECT_EQ(store->getInt("present", 42), 42);
  EXPECT_EQ(store->getFloat("present", 2.5f), 2.5f);
  EXPECT_EQ(store->getString("present", "d"), "d");
}

TEST_P(StoreSemantics, ValuesRoundTripWithTheirType) {
  writeAll(*store);
  checkNowAndAfterReopen([](const PreferenceStore& s) { expectAll(s); });
}

TEST_P(StoreSemantics, NanSurvives) {
  store->setFloat("nan", std::numeric_limits<float>::quiet_NaN());
  checkNowAndAfterReopen([](const PreferenceStore& s) {
    EXPECT_EQ(s.typeOf("nan"), PreferenceStore::Type::Float);
    // NaN is unequal even to itself, so isnan has to stand in for an equality check.
    EXPECT_TRUE(std::isnan(s.getFloat("nan")));
  });
}

TEST_P(StoreSemantics, WritingAnotherTypeReplacesTheValue) {
  store->setInt("k", 5);
  store->setString("k", "five");
  store->setString("f", "text");
  store->setFloat("f", 1.5f);
  store->setInt("i", 1);
  store->setInt("i", 2);
  checkNowAndAfterReopen([](const PreferenceStore& s) {
    // Six writes went to three keys; a type change that added a row instead of replacing it would
    // show in the size.
    EXPECT_EQ(s.size(), 3u);
    EXPECT_EQ(s.getInt("k", -1), -1);
    EXPECT_EQ(s.getString("k"), "five");
    EXPECT_EQ(s.getString("f", "none"), "none");
    EXPECT_EQ(s.getFloat("f"), 1.5f);
    EXPECT_EQ(s.getInt("i"), 2);
  });
}

TEST_P(StoreSemantics, DeleteKeyAndDeleteAll) {
  writeAll(*store);
  store->deleteKey("Doller");
  store->deleteKey("never written");
  checkNowAndAfterReopen([](const PreferenceStore& s) {
    EXPECT_FALSE(s.hasKey("Doller"));
    EXPECT_EQ(s.getInt("doller"), -7);
    // Of the two deletes only "Doller" matched a stored key, so 14 entries become 13, and its twin
    // "doller" must survive.
    EXPECT_EQ(s.size(), entries().size() - 1);
  });
  store->deleteAll();
  store->setInt("after", 1);
  checkNowAndAfterReopen([](const PreferenceStore& s) {
    EXPECT_EQ(s.size(), 1u);
    EXPECT_FALSE(s.hasKey("LIFE"));
    EXPECT_EQ(s.getInt("after"), 1);
  });
}

TEST_P(StoreSemantics, SaveKeepsEverything) {
  writeAll(*store);
  EXPECT_TRUE(store->save());
  store->setInt("Doller", 1000);  // a write after a save still persists
  checkNowAndAfterReopen([](const PreferenceStore& s) { expectAll(s); });
}

INSTANTIATE_TEST_SUITE_P(Prefs, StoreSemantics, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "OnDisk" : "InMemory"; });

TEST(PreferenceFlags, TextsAndCaseInsensitiveParse) {
  EXPECT_EQ(PreferenceStore::flagText(true), "True");
  EXPECT_EQ(PreferenceStore::flagText(false), "False");

  struct Case {
    const char* text;
    bool parses;
    bool value;
  };
  const Case cases[] = {
      {"True", true, true},    {"true", true, true},      {"TRUE", true, true},   {"tRuE", true, true},
      {"False", true, false},  {"false", true, false},    {"FALSE", true, false}, {"", false, false},
      {"yes", false, false},   {"1", false, false},       {"Tru", false, false},  {"Truex", false, false},
      {" True", false, false}, {"False\n", false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("text: \"") + c.text + "\"");
    // Both starting values are needed: with "yes" and before set to true, a parser that cleared
    // its output on failure would be caught, but with false it would not.
    for (bool before : {false, true}) {
      bool out = before;
      EXPECT_EQ(PreferenceStore::parseFlag(c.text, out), c.parses);
      EXPECT_EQ(out, c.parses ? c.value : before);  // a failed parse leaves the output alone
    }
  }
}

TEST(CurrentPrefs, FollowsTheStoreTheApplicationSets) {
  auto a = PreferenceStore::openInMemory();
  setCurrentPrefs(a.get());
  prefs().setInt("Doller", 5);
  EXPECT_EQ(a->getInt("Doller"), 5);

  // Once the application lets go, reads must not reach the old store.
  setCurrentPrefs(nullptr);
  // With null set, prefs() still refers to a usable store. The 9 must land there while the old
  // store keeps its 5.
  EXPECT_NE(&prefs(), a.get());
  prefs().setInt("Doller", 9);
  EXPECT_EQ(a->getInt("Doller"), 5);
}

}  // namespace
}  // namespace gf
