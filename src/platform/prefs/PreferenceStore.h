#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace gf {

// The persistent key-value store behind everything the game remembers between
// runs. Keys are case-sensitive texts; each key holds one value that is a
// 32-bit signed integer, a 32-bit float or a text, and writing a value of
// another type replaces it.
//
// Reads come from an in-memory copy, so they are cheap and every write is
// visible to every later read. Each write also reaches the database file at
// once, in its own transaction (WAL, synchronous=NORMAL): a process that is
// killed loses nothing it wrote, and the file is never left half-written.
// save() additionally checkpoints the journal into the main file and syncs it
// to the disk, for the writes that must survive even a power cut.
//
// Reading an absent key, or a key that holds a value of another type, yields
// the caller's default (0, 0.0 or the empty text unless given).
class PreferenceStore {
 public:
  enum class Type { None, Int, Float, Text };

  // The database file inside a profile directory.
  static constexpr std::string_view kFileName = "prefs.sqlite3";

  // Opens (creating when missing) the store of the profile directory `dir`.
  // A file that cannot be read as a store (corrupt, not a database, another
  // layout, no permission, a link to nothing) yields null and a message naming
  // the file in `error`; that file and its folder are left exactly as they
  // were. The store holds a lock on the profile while it is open: a second
  // opening of the same profile, by this process or another, is refused.
  // A new store is built under a temporary name and renamed into place, so a
  // run killed at any moment leaves either no store or a complete empty one.
  static std::unique_ptr<PreferenceStore> open(const std::filesystem::path& dir, std::string& error);
  // A store that lives only as long as the object (tests, throwaway runs).
  static std::unique_ptr<PreferenceStore> openInMemory();

  ~PreferenceStore();
  PreferenceStore(const PreferenceStore&) = delete;
  PreferenceStore& operator=(const PreferenceStore&) = delete;

  void setInt(std::string_view key, std::int32_t value);
  void setFloat(std::string_view key, float value);
  void setString(std::string_view key, std::string_view value);

  std::int32_t getInt(std::string_view key, std::int32_t defaultValue = 0) const;
  float getFloat(std::string_view key, float defaultValue = 0.0f) const;
  std::string getString(std::string_view key, std::string_view defaultValue = {}) const;

  bool hasKey(std::string_view key) const;
  Type typeOf(std::string_view key) const;
  std::size_t size() const { return values_.size(); }

  // Every key with its value, sorted by key (a snapshot of the whole profile).
  using Stored = std::variant<std::int32_t, float, std::string>;
  std::vector<std::pair<std::string, Stored>> entries() const;

  void deleteKey(std::string_view key);
  void deleteAll();

  // Makes every write so far durable in the main database file. Writes that
  // could not reach the file earlier (disk full, say) are retried here.
  // Returns false, after logging why, when that fails.
  bool save();

  // True once a change could not reach the file (disk full, a journal that
  // cannot be written): from then on the player's progress is not being kept.
  bool writesFailing() const { return !writeFault_.empty(); }
  // Why the first failing change could not be written (the system's reason
  // where there is one), or an empty text while every write succeeds.
  const std::string& writeFault() const { return writeFault_; }
  // Called once, at the first change that cannot be written, with its cause.
  void setWriteFailureHandler(std::function<void(const std::string& cause)> handler) {
    onWriteFailure_ = std::move(handler);
  }

  // The database file, or an empty path for an in-memory store.
  const std::filesystem::path& file() const { return file_; }

  // Booleans are stored as the texts "True" and "False".
  static std::string flagText(bool value) { return value ? "True" : "False"; }
  // Case-insensitive "true"/"false"; anything else (the empty text included)
  // fails and leaves `out` unchanged.
  static bool parseFlag(std::string_view text, bool& out);

 private:
  using Value = Stored;
  struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  using Map = std::unordered_map<std::string, Value, KeyHash, std::equal_to<>>;

  PreferenceStore(sqlite3* db, std::filesystem::path file, Map values, int lockFd);
  using FailText = std::function<std::string(std::string_view why)>;
  static std::string loadFile(const std::filesystem::path& file, Map& values, bool& empty);
  static std::string readRows(sqlite3* db, Map& values, bool& empty, const FailText& fail);
  static std::string createFile(const std::filesystem::path& file);
  void put(std::string_view key, Value value);
  bool writeRow(std::string_view key, const Value& value);
  bool eraseRow(std::string_view key);
  bool exec(const char* sql);
  std::string failureCause() const;
  void noteFailure(const std::string& cause);
  void reportFailure(std::string_view what);
  void reportFailure(std::string_view what, std::string_view key);
  template <class T>
  const T* find(std::string_view key) const;

  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* erase_ = nullptr;
  std::filesystem::path file_;
  Map values_;
  // Keys whose last change did not reach the file; save() retries them.
  std::set<std::string, std::less<>> unsaved_;
  bool unsavedDeleteAll_ = false;
  // The profile folder, held under an exclusive lock while the store is open.
  int lockFd_ = -1;
  std::string writeFault_;
  std::function<void(const std::string&)> onWriteFailure_;
};

// The store the running application uses. The application sets it at start;
// until then (or after it is cleared) a temporary in-memory store stands in,
// so a stray early read can never touch a dangling store.
PreferenceStore& prefs();
void setCurrentPrefs(PreferenceStore* store);

}  // namespace gf
