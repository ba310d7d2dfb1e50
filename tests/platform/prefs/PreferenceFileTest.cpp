#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>

#include "platform/prefs/PreferenceStore.h"
#include "platform/prefs/TempDir.h"

namespace gf {
namespace {
namespace fs = std::filesystem;

std::unique_ptr<PreferenceStore> openOrFail(const fs::path& dir) {
  std::string error;
  auto s = PreferenceStore::open(dir, error);
  EXPECT_TRUE(s) << error;
  return s;
}

// Runs `body` in a forked child and returns its exit status.
int inChild(const std::function<int()>& body) {
  const pid_t pid = ::fork();
  if (pid == 0) ::_exit(body());
  int status = 0;
  ::waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(PreferenceFile, AnotherProcessReadsWhatOneWrote) {
  test::TempDir dir;
  // The writer ends without closing its store, as a crashing game would.
  const int status = inChild([&] {
    std::string error;
    auto s = PreferenceStore::open(dir.path(), error);
    if (!s) return 1;
    s->setInt("Doller", 1000);
    s->setFloat("Decrease_Damage", 17.0f);
    s->setString("IsBought0", PreferenceStore::flagText(true));
    (void)s.release();  // no close, no checkpoint
    return 0;
  });
  ASSERT_EQ(status, 0);
  auto s = openOrFail(dir.path());
  ASSERT_TRUE(s);
  EXPECT_EQ(s->getInt("Doller"), 1000);
  EXPECT_EQ(s->getFloat("Decrease_Damage"), 17.0f);
  EXPECT_EQ(s->getString("IsBought0"), "True");
}

TEST(PreferenceFile, KillDuringWritesLeavesAConsistentPrefix) {
  test::TempDir dir;
  int progress[2];
  ASSERT_EQ(::pipe(progress), 0);
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(progress[0]);
    std::string error;
    auto s = PreferenceStore::open(dir.path(), error);
    if (!s) ::_exit(1);
    for (int i = 0;; ++i) {
      s->setInt("k" + std::to_string(i), i);
      s->setString("last", std::to_string(i));
      if (i % 500 == 499 && ::write(progress[1], "x", 1) != 1) ::_exit(2);
    }
  }
  ::close(progress[1]);
  // Four reports of progress: a few thousand writes are behind, more are under way.
  int reports = 0;
  char buf[4];
  for (ssize_t n; reports < 4 && (n = ::read(progress[0], buf, sizeof buf - reports)) > 0;) reports += n;
  ASSERT_EQ(reports, 4) << "writer died early";
  ::kill(pid, SIGKILL);
  int status = 0;
  ::waitpid(pid, &status, 0);
  ::close(progress[0]);
  ASSERT_TRUE(WIFSIGNALED(status));

  auto s = openOrFail(dir.path());
  ASSERT_TRUE(s);
  const int last = std::stoi(s->getString("last", "-1"));
  ASSERT_GE(last, 1999);
  for (int i = 0; i <= last; ++i) ASSERT_EQ(s->getInt("k" + std::to_string(i), -1), i) << "key k" << i;
  // At most the write that was cut short may follow the last marker.
  EXPECT_FALSE(s->hasKey("k" + std::to_string(last + 2)));
  EXPECT_LE(s->size(), static_cast<std::size_t>(last) + 3);
}

// A raw connection for shaping files the store must refuse.
void rawSql(const fs::path& file, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.string().c_str(), &db), SQLITE_OK);
  char* message = nullptr;
  EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &message), SQLITE_OK) << (message ? message : "");
  sqlite3_free(message);
  sqlite3_close(db);
}

void makeStore(const fs::path& dir, int keys) {
  auto s = openOrFail(dir);
  for (int i = 0; i < keys; ++i) s->setString("key" + std::to_string(i), std::string(200, 'a' + i % 26));
}

struct BadFile {
  const char* name;
  std::function<void(const fs::path& dir, const fs::path& file)> make;
  const char* why;  // part of the expected message
};

TEST(PreferenceFile, UnreadableFileIsReportedAndLeftUntouched) {
  const BadFile cases[] = {
      {"text",
       [](auto&, auto& file) { test::writeBytes(file, std::string(3000, 'z') + "\nnot a database\n"); },
       "not a database"},
      {"foreign database",
       [](auto&, auto& file) { rawSql(file, "CREATE TABLE scores(name TEXT, points INTEGER);"); },
       "not a Gravefire preference file"},
      {"newer layout",
       [](auto& dir, auto& file) {
         makeStore(dir, 3);
         rawSql(file, "PRAGMA user_version = 2;");
       },
       "layout version 2"},
      {"damaged page",
       [](auto& dir, auto& file) {
         makeStore(dir, 200);
         std::string bytes = test::readBytes(file);
         ASSERT_GT(bytes.size(), 5u * 4096);
         for (std::size_t i = 3 * 4096; i < 4 * 4096; ++i) bytes[i] = static_cast<char>(i * 7919 % 251);
         test::writeBytes(file, bytes);
       },
       ""},
      {"truncated",
       [](auto& dir, auto& file) {
         makeStore(dir, 200);
         std::string bytes = test::readBytes(file);
         test::writeBytes(file, bytes.substr(0, bytes.size() / 2 + 100));
       },
       ""},
      {"bad value",
       [](auto& dir, auto& file) {
         makeStore(dir, 1);
         rawSql(file, "INSERT INTO prefs VALUES('Doller', 1, 'lots');");
       },
       "key \"Doller\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempDir dir;
    const fs::path file = dir.path() / PreferenceStore::kFileName;
    c.make(dir.path(), file);
    const std::string before = test::readBytes(file);
    ASSERT_FALSE(before.empty());

    std::string error;
    EXPECT_FALSE(PreferenceStore::open(dir.path(), error));
    EXPECT_NE(error.find(file.string()), std::string::npos) << error;
    EXPECT_NE(error.find(c.why), std::string::npos) << error;
    EXPECT_TRUE(test::readBytes(file) == before) << "the file was changed";
  }
}

// Root ignores permission bits, so the opening runs in a child that gives up
// root first; as an ordinary user the bits alone do it.
int openAsUnprivileged(const fs::path& dir, const std::string& mustMention) {
  return inChild([&] {
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) return 10;
    std::string error;
    if (PreferenceStore::open(dir, error)) return 11;
    return error.find(mustMention) != std::string::npos ? 0 : 12;
  });
}

TEST(PreferenceFile, PermissionDeniedIsReported) {
  const auto none = fs::perms::none;
  {
    SCOPED_TRACE("profile folder that cannot be entered");
    test::TempDir dir;
    const fs::path profile = dir.path() / "profile";
    makeStore(profile, 2);
    const std::string before = test::readBytes(profile / PreferenceStore::kFileName);
    fs::permissions(profile, none);
    EXPECT_EQ(openAsUnprivileged(profile, profile.string()), 0);
    fs::permissions(profile, fs::perms::owner_all);
    EXPECT_TRUE(test::readBytes(profile / PreferenceStore::kFileName) == before);
  }
  {
    SCOPED_TRACE("profile folder that cannot be created");
    test::TempDir dir;
    const fs::path locked = dir.path() / "locked";
    fs::create_directory(locked);
    fs::permissions(locked, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                fs::perms::others_read | fs::perms::others_exec);
    EXPECT_EQ(openAsUnprivileged(locked / "profile", (locked / "profile").string()), 0);
  }
  {
    SCOPED_TRACE("store file that cannot be read");
    test::TempDir dir;
    const fs::path profile = dir.path() / "profile";
    makeStore(profile, 2);
    fs::permissions(profile, fs::perms::all);
    fs::permissions(profile / PreferenceStore::kFileName, none);
    EXPECT_EQ(openAsUnprivileged(profile, (profile / PreferenceStore::kFileName).string()), 0);
  }
}

}  // namespace
}  // namespace gf
