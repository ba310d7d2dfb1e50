#include "platform/prefs/PreferenceStore.h"

#include <sqlite3.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <limits>
#include <system_error>

#include "platform/core/Log.h"

namespace gf {
namespace fs = std::filesystem;

namespace {

// Marks a database file as ours, so that another program's database in the
// profile directory is refused rather than altered.
constexpr int kApplicationId = 0x47465052;  // "GFPR"
constexpr int kLayoutVersion = 1;

// Stored in the `kind` column; the order matches the alternatives of Value.
constexpr int kKindInt = 1;
constexpr int kKindFloat = 2;
constexpr int kKindText = 3;

const char* const kCreateSql =
    "BEGIN;"
    "PRAGMA application_id = 1195790418;"  // kApplicationId
    "PRAGMA user_version = 1;"             // kLayoutVersion
    "CREATE TABLE IF NOT EXISTS prefs("
    " key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value ANY) STRICT, WITHOUT ROWID;"
    "COMMIT;";
static_assert(kApplicationId == 1195790418 && kLayoutVersion == 1, "keep kCreateSql in step");

const char* const kUpsertSql =
    "INSERT INTO prefs(key, kind, value) VALUES(?1, ?2, ?3)"
    " ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value";
const char* const kEraseSql = "DELETE FROM prefs WHERE key = ?1";

// sqlite3_bind_text takes a null pointer as SQL NULL; an empty key or text
// must stay an empty text.
const char* textData(std::string_view s) {
  return s.data() ? s.data() : "";
}

// A read-only connection that closes itself.
struct Connection {
  sqlite3* db = nullptr;
  ~Connection() { sqlite3_close_v2(db); }
};

std::string columnText(sqlite3_stmt* s, int column) {
  const auto* bytes = static_cast<const char*>(sqlite3_column_blob(s, column));
  return bytes ? std::string(bytes, static_cast<std::size_t>(sqlite3_column_bytes(s, column)))
               : std::string();
}

struct Statement {
  sqlite3_stmt* stmt = nullptr;
  ~Statement() { sqlite3_finalize(stmt); }
};

bool singleInt(sqlite3* db, const char* sql, int& out) {
  Statement s;
  if (sqlite3_prepare_v2(db, sql, -1, &s.stmt, nullptr) != SQLITE_OK) return false;
  if (sqlite3_step(s.stmt) != SQLITE_ROW) return false;
  out = sqlite3_column_int(s.stmt, 0);
  return true;
}

// SQLite keeps these beside a database while it is in use or was cut short.
const char* const kCompanionSuffixes[] = {"-journal", "-wal", "-shm"};

fs::path withSuffix(const fs::path& file, std::string_view suffix) {
  return fs::path(file.string() + std::string(suffix));
}

bool entryExists(const fs::path& p) {
  std::error_code ec;
  return fs::symlink_status(p, ec).type() != fs::file_type::not_found && !ec;
}

std::string systemError(int code) {
  return std::error_code(code, std::generic_category()).message();
}

// Makes what was written to `p` durable: its bytes, or a folder's entries.
bool syncPath(const fs::path& p, int flags) {
  const int fd = ::open(p.c_str(), flags | O_CLOEXEC);
  if (fd < 0) return false;
  const bool ok = ::fsync(fd) == 0;
  ::close(fd);
  return ok;
}

// Encodes a path for an SQLite "file:" name, where '?', '#' and '%' mean
// something.
std::string uriPath(const fs::path& file) {
  std::string out = "file:";
  for (unsigned char c : file.string()) {
    if (c == '?' || c == '#' || c == '%' || c < 0x20) {
      out += fmt::format("%{:02X}", c);
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

}  // namespace

// Reads an existing store without changing anything of it or its folder: no
// journal mode switch, no rollback, no checkpoint, and no -wal or -shm file
// left behind by the reading (a folder we refuse stays as it was). Fills
// `staging`, or sets `empty` for a database that holds nothing at all (what a
// run killed while an earlier build created the store leaves), or returns an
// error text.
std::string PreferenceStore::loadFile(const fs::path& file, Map& staging, bool& empty) {
  empty = false;
  const std::string name = file.string();
  auto fail = [&](std::string_view why) {
    return fmt::format("cannot read preference store {}: {}", name, why);
  };
  // Without a write-ahead journal the main file is the whole store, and an
  // immutable reading creates nothing beside it. With one, committed changes
  // may live only there, so it must be read; SQLite then needs an index file,
  // which goes again if it was not there before.
  const fs::path shm = withSuffix(file, "-shm");
  const bool hasJournal = entryExists(withSuffix(file, "-wal"));
  const bool hadIndex = entryExists(shm);
  std::string result;
  {
    Connection c;
    const std::string uri = uriPath(file) + (hasJournal ? "?mode=ro" : "?immutable=1");
    if (sqlite3_open_v2(uri.c_str(), &c.db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) != SQLITE_OK) {
      result = fail(c.db ? sqlite3_errmsg(c.db) : "out of memory");
    } else {
      sqlite3_busy_timeout(c.db, 2000);
      result = readRows(c.db, staging, empty, fail);
    }
  }
  if (!result.empty() && hasJournal && !hadIndex) {
    std::error_code ec;
    fs::remove(shm, ec);
  }
  return result;
}

std::string PreferenceStore::readRows(sqlite3* db, Map& staging, bool& empty, const FailText& fail) {
  int appId = 0;
  if (!singleInt(db, "PRAGMA application_id", appId)) return fail(sqlite3_errmsg(db));
  if (appId == 0) {
    // No mark, no layout and no table: nothing of the player's was ever in it.
    int layout = -1, objects = -1;
    if (singleInt(db, "PRAGMA user_version", layout) &&
        singleInt(db, "SELECT count(*) FROM sqlite_schema", objects) && layout == 0 && objects == 0) {
      empty = true;
      return {};
    }
  }
  if (appId != kApplicationId) return fail("it is not a Gravefire preference file");
  int layout = 0;
  if (!singleInt(db, "PRAGMA user_version", layout)) return fail(sqlite3_errmsg(db));
  if (layout != kLayoutVersion) {
    return fail(
        fmt::format("unknown layout version {} (this build reads version {})", layout, kLayoutVersion));
  }
  {
    Statement check;
    if (sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &check.stmt, nullptr) != SQLITE_OK ||
        sqlite3_step(check.stmt) != SQLITE_ROW) {
      return fail(sqlite3_errmsg(db));
    }
    auto verdict = reinterpret_cast<const char*>(sqlite3_column_text(check.stmt, 0));
    if (!verdict || std::string_view(verdict) != "ok") {
      std::string details = verdict ? verdict : "no verdict";
      std::replace(details.begin(), details.end(), '\n', ' ');
      return fail("the file is damaged (" + details + ")");
    }
  }
  Statement rows;
  if (sqlite3_prepare_v2(db, "SELECT key, kind, value FROM prefs", -1, &rows.stmt, nullptr) != SQLITE_OK) {
    return fail(sqlite3_errmsg(db));
  }
  int rc;
  while ((rc = sqlite3_step(rows.stmt)) == SQLITE_ROW) {
    std::string key = columnText(rows.stmt, 0);
    const int kind = sqlite3_column_int(rows.stmt, 1);
    const int type = sqlite3_column_type(rows.stmt, 2);
    if (kind == kKindInt && type == SQLITE_INTEGER) {
      const sqlite3_int64 v = sqlite3_column_int64(rows.stmt, 2);
      if (v >= std::numeric_limits<std::int32_t>::min() && v <= std::numeric_limits<std::int32_t>::max()) {
        staging.emplace(std::move(key), static_cast<std::int32_t>(v));
        continue;
      }
    } else if (kind == kKindFloat && (type == SQLITE_FLOAT || type == SQLITE_INTEGER)) {
      staging.emplace(std::move(key), static_cast<float>(sqlite3_column_double(rows.stmt, 2)));
      continue;
    } else if (kind == kKindFloat && type == SQLITE_NULL) {
      // SQLite cannot hold a NaN; writeRow stores it as NULL.
      staging.emplace(std::move(key), std::numeric_limits<float>::quiet_NaN());
      continue;
    } else if (kind == kKindText && type == SQLITE_TEXT) {
      staging.emplace(std::move(key), columnText(rows.stmt, 2));
      continue;
    }
    return fail(fmt::format("the value of key \"{}\" is unreadable", key));
  }
  if (rc != SQLITE_DONE) return fail(sqlite3_errmsg(db));
  return {};
}

namespace {

// Takes the profile's lock: an exclusive lock on its folder, which the system
// drops with the process however it ends, and which adds no file to it.
// Returns the folder's descriptor, or -1 with `error` set.
int lockProfile(const fs::path& dir, std::string& error) {
  const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) {
    error = fmt::format("cannot open profile {}: {}", dir.string(), systemError(errno));
    return -1;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int code = errno;
    ::close(fd);
    error = code == EWOULDBLOCK
                ? fmt::format("the profile {} is in use by another running Gravefire", dir.string())
                : fmt::format("cannot lock profile {}: {}", dir.string(), systemError(code));
    return -1;
  }
  return fd;
}

// Removes what an interrupted run left beside a store that held nothing, so
// that SQLite never replays an old journal onto the new store.
bool removeCompanions(const fs::path& file, std::string& error) {
  for (const char* suffix : kCompanionSuffixes) {
    std::error_code ec;
    fs::remove(withSuffix(file, suffix), ec);
    if (ec) {
      error = fmt::format("cannot remove {}: {}", withSuffix(file, suffix).string(), ec.message());
      return false;
    }
  }
  return true;
}

}  // namespace

// Builds a complete empty store at `file` without `file` ever being an
// incomplete database: under a temporary name beside it, synced, then renamed
// into place. Returns an error text, or an empty one.
std::string PreferenceStore::createFile(const fs::path& file) {
  const fs::path building = withSuffix(file, ".creating");
  auto fail = [&](std::string_view why) {
    std::error_code ec;
    fs::remove(building, ec);
    std::string ignored;  // the error being reported matters more
    removeCompanions(building, ignored);
    return fmt::format("cannot create preference store {}: {}", file.string(), why);
  };
  // A run killed while building leaves the temporary files; none is ever the
  // player's, and the profile lock keeps other runs from building meanwhile.
  std::string why;
  std::error_code ec;
  fs::remove(building, ec);
  if (ec) return fail(ec.message());
  if (!removeCompanions(building, why)) return fail(why);
  {
    Connection c;
    if (sqlite3_open_v2(building.c_str(), &c.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
      return fail(c.db ? sqlite3_errmsg(c.db) : "out of memory");
    }
    sqlite3_extended_result_codes(c.db, 1);
    if (sqlite3_exec(c.db, kCreateSql, nullptr, nullptr, nullptr) != SQLITE_OK ||
        sqlite3_exec(c.db, "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr) != SQLITE_OK) {
      return fail(sqlite3_errmsg(c.db));
    }
  }
  // Closing the only connection folded the journal into the file.
  if (entryExists(withSuffix(building, "-wal"))) return fail("the new store's journal was not folded in");
  if (!syncPath(building, O_RDONLY)) return fail(systemError(errno));
  if (!removeCompanions(file, why)) return fail(why);
  if (::rename(building.c_str(), file.c_str()) != 0) return fail(systemError(errno));
  syncPath(file.parent_path().empty() ? fs::path(".") : file.parent_path(), O_RDONLY | O_DIRECTORY);
  return {};
}

std::unique_ptr<PreferenceStore> PreferenceStore::open(const fs::path& dir, std::string& error) {
  error.clear();
  std::error_code ec;
  fs::create_directories(dir, ec);
  if (ec) {
    error = fmt::format("cannot create preference directory {}: {}", dir.string(), ec.message());
    return nullptr;
  }
  const int lockFd = lockProfile(dir, error);
  if (lockFd < 0) return nullptr;
  auto refuse = [&](std::string text) {
    error = std::move(text);
    ::close(lockFd);
    return nullptr;
  };

  fs::path file = dir / kFileName;
  auto cannotRead = [&](std::string_view why) {
    return refuse(fmt::format("cannot read preference store {}: {}", file.string(), why));
  };
  const fs::file_status entry = fs::symlink_status(file, ec);
  if (ec && entry.type() != fs::file_type::not_found) return cannotRead(ec.message());
  if (fs::is_symlink(entry)) {
    // A link that leads nowhere would have the new store made at its target,
    // wherever that is: refuse it rather than guess.
    const fs::path target = fs::read_symlink(file, ec);
    const fs::file_status pointed = fs::status(file, ec);
    if (fs::is_regular_file(pointed)) {
      file = fs::canonical(file, ec);
      if (ec) return cannotRead(ec.message());
    } else if (pointed.type() == fs::file_type::not_found) {
      return cannotRead(fmt::format("it is a symbolic link to {}, which does not exist", target.string()));
    } else {
      return cannotRead(fmt::format("it is a symbolic link to {}, which is not a file", target.string()));
    }
  } else if (entry.type() != fs::file_type::not_found && !fs::is_regular_file(entry)) {
    return cannotRead("it is not a regular file");
  }
  const bool exists = entry.type() != fs::file_type::not_found;

  // SQLite would only say "unable to open database file"; the system's own
  // reason is clearer.
  if (exists && ::access(file.c_str(), R_OK | W_OK) != 0) return cannotRead(systemError(errno));
  Map values;
  bool empty = !exists;
  if (exists) {
    // A zero-length file reads as a database that holds nothing.
    std::string fault = loadFile(file, values, empty);
    if (!fault.empty()) return refuse(std::move(fault));
  }
  if (empty) {
    std::string fault = createFile(file);
    if (!fault.empty()) return refuse(std::move(fault));
  }

  sqlite3* db = nullptr;
  auto failWith = [&](std::string_view why) {
    sqlite3_close_v2(db);
    return refuse(fmt::format("cannot open preference store {}: {}", file.string(), why));
  };
  // The file exists by now; never let SQLite make another in its place.
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
    return failWith(db ? sqlite3_errmsg(db) : "out of memory");
  }
  if (sqlite3_db_readonly(db, "main") == 1) return failWith("the file is read-only");
  sqlite3_busy_timeout(db, 2000);
  sqlite3_extended_result_codes(db, 1);
  {
    Statement mode;
    if (sqlite3_prepare_v2(db, "PRAGMA journal_mode = WAL", -1, &mode.stmt, nullptr) != SQLITE_OK ||
        sqlite3_step(mode.stmt) != SQLITE_ROW) {
      return failWith(sqlite3_errmsg(db));
    }
    auto result = reinterpret_cast<const char*>(sqlite3_column_text(mode.stmt, 0));
    if (!result || std::string_view(result) != "wal") return failWith("write-ahead journal unavailable");
  }
  // NORMAL in WAL mode: every commit is in the journal file before the write
  // returns, so a killed process loses nothing; only a power cut may lose the
  // last commits since save().
  if (sqlite3_exec(db, "PRAGMA synchronous = NORMAL", nullptr, nullptr, nullptr) != SQLITE_OK) {
    return failWith(sqlite3_errmsg(db));
  }

  std::unique_ptr<PreferenceStore> store(new PreferenceStore(db, file, std::move(values), lockFd));
  if (sqlite3_prepare_v3(db, kUpsertSql, -1, SQLITE_PREPARE_PERSISTENT, &store->upsert_, nullptr) !=
          SQLITE_OK ||
      sqlite3_prepare_v3(db, kEraseSql, -1, SQLITE_PREPARE_PERSISTENT, &store->erase_, nullptr) !=
          SQLITE_OK) {
    error = fmt::format("cannot open preference store {}: {}", file.string(), sqlite3_errmsg(db));
    return nullptr;
  }
  return store;
}

std::unique_ptr<PreferenceStore> PreferenceStore::openInMemory() {
  return std::unique_ptr<PreferenceStore>(new PreferenceStore(nullptr, {}, {}, -1));
}

PreferenceStore::PreferenceStore(sqlite3* db, fs::path file, Map values, int lockFd)
    : db_(db), file_(std::move(file)), values_(std::move(values)), lockFd_(lockFd) {}

PreferenceStore::~PreferenceStore() {
  if (!unsaved_.empty() || unsavedDeleteAll_) save();
  sqlite3_finalize(upsert_);
  sqlite3_finalize(erase_);
  sqlite3_close_v2(db_);
  if (lockFd_ >= 0) ::close(lockFd_);
}

void PreferenceStore::setInt(std::string_view key, std::int32_t value) {
  put(key, value);
}
void PreferenceStore::setFloat(std::string_view key, float value) {
  put(key, value);
}
void PreferenceStore::setString(std::string_view key, std::string_view value) {
  put(key, std::string(value));
}

void PreferenceStore::put(std::string_view key, Value value) {
  auto it = values_.find(key);
  if (it == values_.end()) {
    it = values_.emplace(std::string(key), std::move(value)).first;
  } else {
    it->second = std::move(value);
  }
  if (!writeRow(key, it->second)) unsaved_.emplace(key);
}

template <class T>
const T* PreferenceStore::find(std::string_view key) const {
  auto it = values_.find(key);
  return it == values_.end() ? nullptr : std::get_if<T>(&it->second);
}

std::int32_t PreferenceStore::getInt(std::string_view key, std::int32_t defaultValue) const {
  const auto* v = find<std::int32_t>(key);
  return v ? *v : defaultValue;
}

float PreferenceStore::getFloat(std::string_view key, float defaultValue) const {
  const auto* v = find<float>(key);
  return v ? *v : defaultValue;
}

std::string PreferenceStore::getString(std::string_view key, std::string_view defaultValue) const {
  const auto* v = find<std::string>(key);
  return v ? *v : std::string(defaultValue);
}

std::vector<std::pair<std::string, PreferenceStore::Stored>> PreferenceStore::entries() const {
  std::vector<std::pair<std::string, Stored>> out(values_.begin(), values_.end());
  std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  return out;
}

bool PreferenceStore::hasKey(std::string_view key) const {
  return values_.find(key) != values_.end();
}

PreferenceStore::Type PreferenceStore::typeOf(std::string_view key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return Type::None;
  return static_cast<Type>(it->second.index() + 1);
}

void PreferenceStore::deleteKey(std::string_view key) {
  auto it = values_.find(key);
  if (it == values_.end()) return;
  values_.erase(it);
  if (!eraseRow(key)) unsaved_.emplace(key);
}

void PreferenceStore::deleteAll() {
  values_.clear();
  unsaved_.clear();
  if (!exec("DELETE FROM prefs")) {
    unsavedDeleteAll_ = true;
    reportFailure("could not delete all keys");
  }
}

bool PreferenceStore::save() {
  if (!db_) return true;
  if (unsavedDeleteAll_ || !unsaved_.empty()) {
    bool ok = exec("BEGIN IMMEDIATE");
    if (ok && unsavedDeleteAll_) ok = exec("DELETE FROM prefs");
    for (auto it = unsaved_.begin(); ok && it != unsaved_.end(); ++it) {
      auto v = values_.find(*it);
      ok = v == values_.end() ? eraseRow(*it) : writeRow(*it, v->second);
    }
    if (ok) ok = exec("COMMIT");
    if (!ok) {
      // The failing step's reason, before ROLLBACK replaces it with its own.
      reportFailure("could not save earlier changes");
      if (!sqlite3_get_autocommit(db_)) exec("ROLLBACK");
      return false;
    }
    unsaved_.clear();
    unsavedDeleteAll_ = false;
  }
  if (sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_FULL, nullptr, nullptr) != SQLITE_OK) {
    // Every change is still safe in the journal; only the folding-in failed.
    Log::errorf("Preference store {}: could not flush to disk: {}", file_.string(), failureCause());
    return false;
  }
  return true;
}

bool PreferenceStore::writeRow(std::string_view key, const Value& value) {
  if (!db_) return true;
  sqlite3_stmt* s = upsert_;
  sqlite3_bind_text(s, 1, textData(key), static_cast<int>(key.size()), SQLITE_STATIC);
  sqlite3_bind_int(s, 2, static_cast<int>(value.index()) + kKindInt);
  if (const auto* i = std::get_if<std::int32_t>(&value)) {
    sqlite3_bind_int(s, 3, *i);
  } else if (const auto* f = std::get_if<float>(&value)) {
    if (std::isnan(*f)) {
      sqlite3_bind_null(s, 3);
    } else {
      sqlite3_bind_double(s, 3, *f);
    }
  } else {
    const auto& t = std::get<std::string>(value);
    sqlite3_bind_text(s, 3, textData(t), static_cast<int>(t.size()), SQLITE_STATIC);
  }
  const bool ok = sqlite3_step(s) == SQLITE_DONE;
  if (!ok) reportFailure("could not write", key);
  sqlite3_reset(s);
  sqlite3_clear_bindings(s);
  return ok;
}

bool PreferenceStore::eraseRow(std::string_view key) {
  if (!db_) return true;
  sqlite3_bind_text(erase_, 1, textData(key), static_cast<int>(key.size()), SQLITE_STATIC);
  const bool ok = sqlite3_step(erase_) == SQLITE_DONE;
  if (!ok) reportFailure("could not delete", key);
  sqlite3_reset(erase_);
  sqlite3_clear_bindings(erase_);
  return ok;
}

bool PreferenceStore::exec(const char* sql) {
  return !db_ || sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// SQLite's text with, where the system refused something, the system's reason
// ("disk I/O error" alone does not tell a player the disk is full). SQLite
// does not keep the reason of every failed write, but the failing call's errno
// is still current here: nothing since the failed step touches it.
std::string PreferenceStore::failureCause() const {
  const int lastErrno = errno;
  std::string cause = sqlite3_errmsg(db_);
  int code = sqlite3_system_errno(db_);
  const int primary = sqlite3_extended_errcode(db_) & 0xff;
  if (code == 0 && (primary == SQLITE_IOERR || primary == SQLITE_FULL || primary == SQLITE_CANTOPEN ||
                    primary == SQLITE_READONLY)) {
    code = lastErrno;
  }
  if (code != 0) {
    const std::string system = systemError(code);
    if (cause.find(system) == std::string::npos) cause += " (" + system + ")";
  }
  return cause;
}

void PreferenceStore::noteFailure(const std::string& cause) {
  if (!writeFault_.empty()) return;
  writeFault_ = cause;
  if (onWriteFailure_) onWriteFailure_(cause);
}

void PreferenceStore::reportFailure(std::string_view what) {
  const std::string cause = failureCause();
  Log::errorf("Preference store {}: {}: {}", file_.string(), what, cause);
  noteFailure(cause);
}

void PreferenceStore::reportFailure(std::string_view what, std::string_view key) {
  const std::string cause = failureCause();
  Log::errorf("Preference store {}: {} \"{}\": {}", file_.string(), what, key, cause);
  noteFailure(cause);
}

bool PreferenceStore::parseFlag(std::string_view text, bool& out) {
  auto equalsIgnoringCase = [text](std::string_view word) {
    return std::equal(text.begin(), text.end(), word.begin(), word.end(),
                      [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
  };
  if (equalsIgnoringCase("true")) {
    out = true;
    return true;
  }
  if (equalsIgnoringCase("false")) {
    out = false;
    return true;
  }
  return false;
}

namespace {
PreferenceStore* current = nullptr;
}

PreferenceStore& prefs() {
  if (current) return *current;
  static std::unique_ptr<PreferenceStore> standIn = [] {
    Log::error("No preference store has been set; using a temporary in-memory store");
    return PreferenceStore::openInMemory();
  }();
  return *standIn;
}

void setCurrentPrefs(PreferenceStore* store) {
  current = store;
}

}  // namespace gf
