/*
 * Checks how the preference store, an SQLite file in a profile folder, behaves across processes,
 * crashes, damaged files, denied access, links and a disk that takes no more data. Tests prepare a
 * temporary folder, open the store on it, and compare values, error text or the folder's contents.
 * Work that must crash, lose rights or change process limits runs in a forked child, which reports
 * by exit code because a failed expectation there would not reach the parent's test run. A profile
 * admits one open store at a time, so a store has to be closed before its folder is opened again.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <map>
#include <string>

#include "platform/prefs/PreferenceStore.h"
#include "platform/prefs/TempDir.h"

namespace gf {
namespace {
namespace fs = std::filesystem;

// A failure is recorded with the store's own message but does not stop the test, and the result is
// then null. Tests therefore assert on it before use.
std::unique_ptr<PreferenceStore> openOrFail(const fs::path& dir) {
  std::string error;
  auto s = PreferenceStore::open(dir, error);
  EXPECT_TRUE(s) << error;
  return s;
}

// Runs `body` in a forked child and returns its exit status.
int inChild(const std::function<int()>& body) {
  // The child leaves through _exit, which skips exit handlers and does not flush output buffers
  // copied from the parent, so the test program's output is not printed twice.
  const pid_t pid = ::fork();
  if (pid == 0) ::_exit(body());
  int status = 0;
  ::waitpid(pid, &status, 0);
  // A child ended by a signal gives -1, which differs from every code the callers return.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(PreferenceFile, AnotherProcessReadsWhatOneWrote) {
  test::TempDir dir;
  // The writer ends without closing its store, as a crashing game would.
  const int status = inChild([&] {
    // The codes tell the parent what went wrong: 1 means the store did not open, 0 that all writes
    // were made.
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
  // The writer sends one byte for every 500 rounds, so the parent can wait until enough has been
  // written without guessing a delay.
  int progress[2];
  ASSERT_EQ(::pipe(progress), 0);
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(progress[0]);
    std::string error;
    auto s = PreferenceStore::open(dir.path(), error);
    if (!s) ::_exit(1);
    for (int i = 0;; ++i) {
      // The numbered key goes in before the marker, so a surviving marker of i promises that k0 to
      // ki are there too. The checks after the kill rest on this order.
      s->setInt("k" + std::to_string(i), i);
      s->setString("last", std::to_string(i));
      // Reports follow rounds 499, 999, 1499 and 1999, so after the fourth the marker has reached
      // at least 1999.
      if (i % 500 == 499 && ::write(progress[1], "x", 1) != 1) ::_exit(2);
    }
  }
  ::close(progress[1]);
  // Four reports of progress: a few thousand writes are behind, more are under way.
  int reports = 0;
  char buf[4];
  // Since the parent has closed its own writing end, read returns 0 if the writer dies, and the
  // loop ends instead of hanging. The room asked for shrinks with each read, so `reports` cannot
  // pass 4.
  for (ssize_t n; reports < 4 && (n = ::read(progress[0], buf, sizeof buf - reports)) > 0;) reports += n;
  ASSERT_EQ(reports, 4) << "writer died early";
  ::kill(pid, SIGKILL);
  int status = 0;
  ::waitpid(pid, &status, 0);
  ::close(progress[0]);
  // Makes sure the writer was cut off by the kill and had not already left with an error code.
  ASSERT_TRUE(WIFSIGNALED(status));

  auto s = openOrFail(dir.path());
  ASSERT_TRUE(s);
  // A missing marker becomes -1, which fails the next check cleanly where converting an empty text
  // would throw.
  const int last = std::stoi(s->getString("last", "-1"));
  ASSERT_GE(last, 1999);
  for (int i = 0; i <= last; ++i) ASSERT_EQ(s->getInt("k" + std::to_string(i), -1), i) << "key k" << i;
  // At most the write that was cut short may follow the last marker.
  EXPECT_FALSE(s->hasKey("k" + std::to_string(last + 2)));
  // k0 to k<last> are last + 1 entries and the marker is one more; a key written just before the
  // kill can add a third, giving last + 3.
  EXPECT_LE(s->size(), static_cast<std::size_t>(last) + 3);
}

// A raw connection for shaping files the store must refuse.
void rawSql(const fs::path& file, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.string().c_str(), &db), SQLITE_OK);
  char* message = nullptr;
  EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &message), SQLITE_OK) << (message ? message : "");
  // Freeing a null message is allowed, so the successful case needs no branch.
  sqlite3_free(message);
  sqlite3_close(db);
}

// The 200-byte values make the file grow quickly: 200 keys hold 40,000 bytes of text, enough for
// the cases that damage or cut it. The store closes on return, so the caller can edit the file
// directly.
void makeStore(const fs::path& dir, int keys) {
  auto s = openOrFail(dir);
  for (int i = 0; i < keys; ++i) s->setString("key" + std::to_string(i), std::string(200, 'a' + i % 26));
}

// Every entry of a folder with its bytes (a link's target text). A -shm file
// is SQLite's shared scratch index, rebuilt by whoever reads the journal, so
// only its presence counts.
std::map<std::string, std::string> folderContents(const fs::path& dir) {
  // A sorted map makes two snapshots comparable, since a directory is listed in no fixed order.
  std::map<std::string, std::string> out;
  for (const auto& e : fs::directory_iterator(dir)) {
    const std::string name = e.path().filename().string();
    // Links are tested first because the folder check follows them, and a dangling link has no
    // bytes to read.
    if (e.is_symlink()) {
      out[name] = "-> " + fs::read_symlink(e.path()).string();
    } else if (e.is_directory()) {
      out[name] = "(folder)";
    } else {
      out[name] = name.ends_with("-shm") ? "(index)" : test::readBytes(e.path());
    }
  }
  return out;
}

// A store in write-ahead mode whose writer died, leaving its -wal and -shm.
void makeInterruptedStore(const fs::path& dir, const char* sql) {
  const int status = inChild([&] {
    // A separate process is needed because closing the last connection normally would fold the
    // journal into the database and delete it. Codes 1 to 3 name the step that failed.
    sqlite3* db = nullptr;
    if (sqlite3_open((dir / PreferenceStore::kFileName).c_str(), &db) != SQLITE_OK) return 1;
    if (sqlite3_exec(db, "PRAGMA journal_mode = WAL;", nullptr, nullptr, nullptr) != SQLITE_OK) return 2;
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK) return 3;
    ::_exit(0);  // no close, no checkpoint
  });
  ASSERT_EQ(status, 0);
}

// One prepared folder state. `make` gets an empty folder and the path where the store's file
// belongs. The table of interrupted creations uses the same type but its loop does not look at
// `why`.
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
         // The damage below covers bytes 12288 to 16383, so the file must be long enough to
         // contain them with data after them.
         ASSERT_GT(bytes.size(), 5u * 4096);
         // The start of the file, with SQLite's header, stays intact, so it still looks like a
         // database. The pattern is computed and not random, so each run damages the file in the
         // same way.
         for (std::size_t i = 3 * 4096; i < 4 * 4096; ++i) bytes[i] = static_cast<char>(i * 7919 % 251);
         test::writeBytes(file, bytes);
       },
       ""},
      {"truncated",
       [](auto& dir, auto& file) {
         makeStore(dir, 200);
         std::string bytes = test::readBytes(file);
         // The extra 100 bytes make the cut fall inside a page and not between two.
         test::writeBytes(file, bytes.substr(0, bytes.size() / 2 + 100));
       },
       ""},
      {"foreign database with its journal",
       [](auto& dir, auto&) { makeInterruptedStore(dir, "CREATE TABLE scores(name TEXT);"); },
       "not a Gravefire preference file"},
      {"directory",
       [](auto&, auto& file) {
         fs::create_directory(file);
         test::writeBytes(file / "x", "x");
       },
       "not a regular file"},
      {"dangling link", [](auto& dir, auto& file) { fs::create_symlink(dir / "elsewhere" / "prefs", file); },
       "does not exist"},
      {"bad value",
       [](auto& dir, auto& file) {
         // The database itself is sound; one row holds a value that does not fit, and the message
         // has to name its key.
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
    // Taken after the damage is done and before the opening, so any journal, repair or temporary
    // file the refused opening left behind would show as a difference.
    const auto before = folderContents(dir.path());
    // Without the file, open would simply create a new store, and the case would not test a
    // refusal.
    ASSERT_TRUE(before.count(std::string(PreferenceStore::kFileName)));

    std::string error;
    EXPECT_FALSE(PreferenceStore::open(dir.path(), error));
    EXPECT_NE(error.find(file.string()), std::string::npos) << error;
    EXPECT_NE(error.find(c.why), std::string::npos) << error;
    EXPECT_TRUE(folderContents(dir.path()) == before) << "the folder was changed";
  }
}

// Root ignores permission bits, so the opening runs in a child that gives up
// root first; as an ordinary user the bits alone do it.
int openAsUnprivileged(const fs::path& dir, const std::string& mustMention) {
  // Returns 0 when the opening is refused with a message containing `mustMention`. 10 means root
  // could not be given up, 11 that the store opened after all, and 12 that the message lacks the
  // text.
  return inChild([&] {
    // The group has to change first: once the user is no longer root, the process may not change
    // its group.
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
    // Access has to be given back before the file can be read for the comparison.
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
    // The folder is opened to everyone so that the file's own bits are what refuses, and the
    // message is expected to name the file.
    fs::permissions(profile, fs::perms::all);
    fs::permissions(profile / PreferenceStore::kFileName, none);
    EXPECT_EQ(openAsUnprivileged(profile, (profile / PreferenceStore::kFileName).string()), 0);
  }
}

TEST(PreferenceFile, AProfileOpensOnceAtATime) {
  test::TempDir dir;
  auto first = openOrFail(dir.path());
  ASSERT_TRUE(first);
  first->setInt("Doller", 5);
  // Taken while the first store is still open, so its working files belong to the expected
  // contents.
  const auto before = folderContents(dir.path());
  // Another game instance, and a second opening in this one, are refused.
  const int other = inChild([&] {
    // Code 1 means a second process got in, 2 that it was refused without being told the profile
    // is in use.
    std::string error;
    if (PreferenceStore::open(dir.path(), error)) return 1;
    return error.find("in use") != std::string::npos ? 0 : 2;
  });
  EXPECT_EQ(other, 0);
  std::string error;
  // Tested apart from the child because some file locks, such as POSIX record locks, do not
  // conflict within one process.
  EXPECT_FALSE(PreferenceStore::open(dir.path(), error));
  EXPECT_NE(error.find(dir.path().string()), std::string::npos) << error;
  EXPECT_TRUE(folderContents(dir.path()) == before) << "the refused opening changed the folder";
  // Closing the first store frees the profile; the next opening would be refused without it.
  first.reset();
  auto again = openOrFail(dir.path());
  ASSERT_TRUE(again);
  EXPECT_EQ(again->getInt("Doller"), 5);
}

// What an interrupted creation may leave; each must open as a new store.
TEST(PreferenceFile, LeftoversOfAnInterruptedCreationOpenAsANewStore) {
  const BadFile cases[] = {
      {"zero-length file", [](auto&, auto& file) { test::writeBytes(file, ""); }, ""},
      {"database with nothing in it", [](auto&, auto& file) { rawSql(file, "PRAGMA journal_mode = WAL;"); },
       ""},
      {"database with nothing in it and its journals",
       [](auto& dir, auto&) { makeInterruptedStore(dir, "SELECT 1;"); }, ""},
      {"a leftover rollback journal",
       [](auto&, auto& file) {
         // The journal is placed beside a zero-length file, so there are two leftovers to deal
         // with at once.
         test::writeBytes(file, "");
         test::writeBytes(fs::path(file.string() + "-journal"), std::string(512, '\0'));
       },
       ""},
      {"a half-built store under the temporary name",
       [](auto&, auto& file) {
         // Only the temporary names exist here, with contents that are no database. The opening
         // must neither use them nor be stopped by them.
         test::writeBytes(fs::path(file.string() + ".creating"), std::string(4096, 'x'));
         test::writeBytes(fs::path(file.string() + ".creating-journal"), std::string(512, 'y'));
       },
       ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempDir dir;
    const fs::path file = dir.path() / PreferenceStore::kFileName;
    c.make(dir.path(), file);
    {
      // The block closes the store before the second opening, which then shows that the new store
      // was really kept on disk and not just usable in memory.
      auto s = openOrFail(dir.path());
      ASSERT_TRUE(s);
      EXPECT_EQ(s->size(), 0u);
      s->setInt("Doller", 7);
    }
    auto s = openOrFail(dir.path());
    ASSERT_TRUE(s);
    EXPECT_EQ(s->getInt("Doller"), 7);
    // Holds for every case: no temporary file may remain, whether it was left over or made by this
    // opening.
    EXPECT_FALSE(fs::exists(fs::path(file.string() + ".creating")));
  }
}

TEST(PreferenceFile, AStoreReachedThroughALinkStaysWhereTheLinkLeads) {
  test::TempDir dir;
  const fs::path real = dir.path() / "synced";
  makeStore(real, 2);
  const fs::path profile = dir.path() / "profile";
  fs::create_directory(profile);
  fs::create_symlink(real / PreferenceStore::kFileName, profile / PreferenceStore::kFileName);
  {
    // The block ends the opening through the link, so the same file can then be opened through its
    // real folder.
    auto s = openOrFail(profile);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->size(), 2u);
    s->setInt("Doller", 9);
  }
  // Replacing the file by renaming a new one over it would turn the link into a plain file and
  // leave the real store without the change.
  EXPECT_TRUE(fs::is_symlink(profile / PreferenceStore::kFileName));
  auto s = openOrFail(real);
  ASSERT_TRUE(s);
  EXPECT_EQ(s->getInt("Doller"), 9);
}

// A disk that takes no more bytes: the store says why, once, in the system's
// words, and keeps the change for a later save.
TEST(PreferenceFile, AWriteThatCannotReachTheDiskIsReportedWithItsCause) {
  test::TempDir dir;
  // The store is built before the limit is set, so what fails later is a change to a working store
  // and not its creation.
  makeStore(dir.path(), 1);
  // The size limit and the ignored signal apply to a whole process, so they are set in a child
  // where they cannot disturb other tests. Each check has its own exit code, which names the one
  // that failed.
  const int status = inChild([&] {
    std::string error;
    auto s = PreferenceStore::open(dir.path(), error);
    if (!s) return 1;
    int calls = 0;
    std::string told;
    s->setWriteFailureHandler([&](const std::string& cause) {
      ++calls;
      told = cause;
    });
    ::signal(SIGXFSZ, SIG_IGN);
    // A soft limit of 0 makes writes to files fail. The signal sent for this would end the process
    // by default; as it is ignored, the write returns the error "File too large" instead.
    const rlimit none{0, RLIM_INFINITY};
    if (::setrlimit(RLIMIT_FSIZE, &none) != 0) return 2;
    // The limit alone must not count as a failure; nothing has been written yet.
    if (s->writesFailing()) return 3;
    s->setInt("Doller", 100);
    s->setInt("Life", 3);
    if (s->save()) return 4;
    // Two changes and a save all run into the same full disk, but the handler may be called just
    // once, with the same text that writeFault() gives.
    if (calls != 1 || !s->writesFailing() || told != s->writeFault()) return 5;
    if (told.find("File too large") == std::string::npos) return 6;
    // SQLite may already have ended the transaction after such an error, and a rollback then fails
    // with a message of its own. That later message must not replace the real cause.
    if (told.find("no transaction") != std::string::npos) return 7;
    // The value that could not be written must still be readable from the open store.
    if (s->getInt("Doller") != 100) return 8;
    return 0;
  });
  EXPECT_EQ(status, 0);
}

}  // namespace
}  // namespace gf
