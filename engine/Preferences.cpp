#include "engine/Preferences.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cassert>
#include <chrono>
#include <ctime>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <system_error>
#include <utility>
#include <variant>

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/MainThreadDispatcher.h"
#include "engine/Runtime.h"

namespace Engine::Preferences {

namespace {

namespace fs = std::filesystem;

constexpr const char* kFileName = "preferences.sqlite";
// How long the load and each save wait for another connection's lock.
constexpr int kBusyTimeoutMs = 1000;

// Stored in the `type` column; the numbers are part of the file format.
enum class ValueType : int { Int = 1, Float = 2, String = 3 };

using Value = std::variant<int, float, std::string>;

// Debug builds only. Without a runtime there is no main thread to compare with.
#define PREFERENCES_DCHECK_MAIN_THREAD() \
  assert((!Runtime::Current() || MainThreadDispatcher::IsMainThread()) && "Preferences are main-thread only")

void LogError(const std::string& message) { Log::Write(LogLevel::Error, "Preferences: " + message); }

std::string SqliteError(sqlite3* db) {
  return db ? std::string(sqlite3_errmsg(db)) : std::string("out of memory");
}

// Thrown inside this file only, caught at the boundary of each operation.
struct SqlError {
  std::string message;
  int code = SQLITE_ERROR;
};

SqlError ErrorOf(sqlite3* db) { return SqlError{SqliteError(db), db ? sqlite3_errcode(db) : SQLITE_NOMEM}; }

// Only a file that is not a database, or a damaged one, is moved aside; a locked or
// unreachable file is someone's good data.
bool IsCorrupt(int code) {
  const int primary = code & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

class Statement {
 public:
  Statement(sqlite3* db, const char* sql) : db_(db) {
    if (sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) != SQLITE_OK) {
      SqlError error = ErrorOf(db);
      error.message = std::string("cannot prepare \"") + sql + "\": " + error.message;
      throw error;
    }
  }
  ~Statement() { sqlite3_finalize(stmt_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  sqlite3_stmt* get() const { return stmt_; }

  void BindText(int index, std::string_view text) {
    Check(sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT));
  }
  void BindInt(int index, int64_t value) { Check(sqlite3_bind_int64(stmt_, index, value)); }
  void BindDouble(int index, double value) { Check(sqlite3_bind_double(stmt_, index, value)); }

  // Returns true while there is a row.
  bool Step() {
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    throw ErrorOf(db_);
  }
  void Run() {
    Step();
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
  }

 private:
  void Check(int rc) {
    if (rc != SQLITE_OK) throw ErrorOf(db_);
  }

  sqlite3* db_;
  sqlite3_stmt* stmt_ = nullptr;
};

void Exec(sqlite3* db, const char* sql) {
  char* error = nullptr;
  if (sqlite3_exec(db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
    SqlError failure = ErrorOf(db);
    if (error) failure.message = error;
    sqlite3_free(error);
    throw failure;
  }
}

std::string Timestamp() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &utc);
  return text;
}

// The store holds the player's credentials, so the file and its side files are the user's
// alone (0600), whatever the umask and whatever mode an older version left. SQLite gives the
// journals it creates the mode of their database.
void RestrictToOwner(const fs::path& database) {
  const int fd = ::open(database.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (fd >= 0) {
    ::fchmod(fd, S_IRUSR | S_IWUSR);
    ::close(fd);
  }
  for (const char* suffix : {"-journal", "-wal", "-shm"}) {
    const std::string side = database.string() + suffix;
    ::chmod(side.c_str(), S_IRUSR | S_IWUSR);  // absent: nothing to do
  }
}

// The in-memory copy and the open database of one persistent data folder.
class Store {
 public:
  ~Store() { Close(); }

  // Loads the store of the current persistent data folder, saving and closing another one.
  void EnsureLoaded() {
    PREFERENCES_DCHECK_MAIN_THREAD();
    const fs::path path = CurrentFilePath();
    if (loaded_ && path == path_) {
      // Every use retries a file that was busy at load, so reads see its values once it frees.
      if (retryOpen_ && !db_) Reopen();
      return;
    }
    if (loaded_) Unload();
    path_ = path;
    loaded_ = true;
    if (!path_.empty()) Load();
  }

  void Unload() {
    if (!loaded_) return;
    Save();
    Close();
    values_.clear();
    dirty_.clear();
    clearAll_ = false;
    loaded_ = false;
    path_.clear();
    warnedNoFile_ = false;
    retryOpen_ = false;
  }

  const Value* Find(std::string_view key) const {
    const auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
  }

  void Set(std::string_view key, Value value) {
    auto it = values_.find(key);
    if (it == values_.end()) {
      values_.emplace(std::string(key), std::move(value));
    } else {
      it->second = std::move(value);
    }
    MarkDirty(key);
  }

  // Marked even when absent from memory: the file may hold a row this version could not read.
  void Delete(std::string_view key) {
    const auto it = values_.find(key);
    if (it != values_.end()) values_.erase(it);
    MarkDirty(key);
  }

  void DeleteAll() {
    values_.clear();
    dirty_.clear();
    clearAll_ = true;
  }

  void Save() {
    if (dirty_.empty() && !clearAll_) return;
    if (!db_ && retryOpen_) Reopen();
    if (!db_) {
      if (!warnedNoFile_) {
        warnedNoFile_ = true;
        LogError(path_.empty() ? "no persistent data folder; changes are kept in memory only"
                               : "the database '" + path_.string() + "' is not open; changes are kept in memory only");
      }
      return;
    }
    try {
      Exec(db_, "BEGIN IMMEDIATE");
      try {
        if (clearAll_) Exec(db_, "DELETE FROM preferences");
        Statement upsert(db_, "INSERT OR REPLACE INTO preferences (key, type, value) VALUES (?1, ?2, ?3)");
        Statement remove(db_, "DELETE FROM preferences WHERE key = ?1");
        for (const std::string& key : dirty_) {
          const Value* value = Find(key);
          if (!value) {
            remove.BindText(1, key);
            remove.Run();
            continue;
          }
          upsert.BindText(1, key);
          if (const int* i = std::get_if<int>(value)) {
            upsert.BindInt(2, static_cast<int>(ValueType::Int));
            upsert.BindInt(3, *i);
          } else if (const float* f = std::get_if<float>(value)) {
            upsert.BindInt(2, static_cast<int>(ValueType::Float));
            upsert.BindDouble(3, *f);
          } else {
            upsert.BindInt(2, static_cast<int>(ValueType::String));
            upsert.BindText(3, std::get<std::string>(*value));
          }
          upsert.Run();
        }
        Exec(db_, "COMMIT");
      } catch (const SqlError&) {
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
      }
      dirty_.clear();
      clearAll_ = false;
    } catch (const SqlError& error) {
      LogError("saving to '" + path_.string() + "' failed (" + error.message + "); the changes stay pending");
    }
  }

  fs::path CurrentFilePath() const {
    const fs::path folder(Application::PersistentDataPath());
    return folder.empty() ? fs::path() : folder / kFileName;
  }

 private:
  void MarkDirty(std::string_view key) {
    if (dirty_.find(key) == dirty_.end()) dirty_.emplace(key);
  }

  void Load() {
    std::error_code ec;
    fs::create_directories(path_.parent_path(), ec);
    const bool existed = fs::exists(path_, ec);
    SqlError error;
    if (TryOpenAndRead(values_, error, kBusyTimeoutMs)) return;
    if (existed && !IsCorrupt(error.code)) {
      retryOpen_ = true;
      LogError("cannot open '" + path_.string() + "' (" + error.message +
               "); the file is left untouched and the next read or save tries again");
      return;
    }
    if (!existed) {
      LogError("cannot create '" + path_.string() + "' (" + error.message + "); changes are kept in memory only");
      return;
    }
    const fs::path aside = MoveAside();
    if (aside.empty()) {
      LogError("the database '" + path_.string() + "' is unreadable (" + error.message +
               ") and could not be moved aside; it is left untouched and changes are kept in memory only");
      return;
    }
    LogError("the database '" + path_.string() + "' is unreadable (" + error.message + "); moved it to '" +
             aside.string() + "' and starting empty");
    SqlError secondError;
    if (!TryOpenAndRead(values_, secondError, kBusyTimeoutMs)) {
      LogError("cannot create '" + path_.string() + "' (" + secondError.message + "); changes are kept in memory only");
    }
  }

  // After an open that failed for a passing reason. Without waiting for the lock: this runs on
  // every use of the store until it succeeds, and must not stall frames. What was set or deleted
  // before the file could be read was decided on defaults, so the file's rows win over it; keys
  // the file lacks keep their new values. Only DeleteAll, which needs no reading, still clears.
  void Reopen() {
    std::map<std::string, Value, std::less<>> rows;
    SqlError error;
    if (!TryOpenAndRead(rows, error, 0)) {
      if (IsCorrupt(error.code)) {
        retryOpen_ = false;  // the next session moves it aside
        LogError("cannot open '" + path_.string() + "' (" + error.message + ")");
      }
      return;
    }
    retryOpen_ = false;
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);
    if (clearAll_) return;
    std::string kept;
    for (auto& [key, value] : rows) {
      if (auto dirty = dirty_.find(key); dirty != dirty_.end()) {
        dirty_.erase(dirty);
        kept += (kept.empty() ? "'" : ", '") + key + "'";
      }
      values_.insert_or_assign(key, std::move(value));
    }
    if (!kept.empty()) {
      LogError("kept the stored values of " + kept + " over changes made before '" + path_.string() +
               "' could be read");
    }
  }

  bool TryOpenAndRead(std::map<std::string, Value, std::less<>>& into, SqlError& error, int busyTimeoutMs) {
    into.clear();
    RestrictToOwner(path_);
    const int rc = sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    try {
      if (rc != SQLITE_OK) throw ErrorOf(db_);
      sqlite3_busy_timeout(db_, busyTimeoutMs);
      Exec(db_, "PRAGMA synchronous = FULL");
      {
        // Reading the header and schema is what fails on a file that is not a database.
        Statement check(db_, "PRAGMA quick_check");
        if (!check.Step()) throw SqlError{"integrity check returned nothing", SQLITE_CORRUPT};
        const auto* result = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
        if (!result || std::string_view(result) != "ok") {
          throw SqlError{std::string("integrity check: ") + (result ? result : "no answer"), SQLITE_CORRUPT};
        }
      }
      Exec(db_, "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)");
      ReadRows(into);
      return true;
    } catch (const SqlError& failure) {
      error = failure;
      Close();
      into.clear();
      return false;
    }
  }

  void ReadRows(std::map<std::string, Value, std::less<>>& into) {
    Statement select(db_, "SELECT key, type, value FROM preferences");
    while (select.Step()) {
      sqlite3_stmt* row = select.get();
      const auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(row, 0));
      std::string key(keyText ? keyText : "", static_cast<size_t>(sqlite3_column_bytes(row, 0)));
      const int64_t type = sqlite3_column_int64(row, 1);
      const int storage = sqlite3_column_type(row, 2);
      if (type == static_cast<int>(ValueType::Int) && storage == SQLITE_INTEGER) {
        const int64_t value = sqlite3_column_int64(row, 2);
        if (value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max()) {
          into.emplace(std::move(key), static_cast<int>(value));
          continue;
        }
      } else if (type == static_cast<int>(ValueType::Float) &&
                 (storage == SQLITE_FLOAT || storage == SQLITE_INTEGER || storage == SQLITE_NULL)) {
        // SQLite stores a NaN as NULL.
        const float value = storage == SQLITE_NULL ? std::numeric_limits<float>::quiet_NaN()
                                                   : static_cast<float>(sqlite3_column_double(row, 2));
        into.emplace(std::move(key), value);
        continue;
      } else if (type == static_cast<int>(ValueType::String) && storage == SQLITE_TEXT) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, 2));
        into.emplace(std::move(key), std::string(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(row, 2))));
        continue;
      }
      // Left in the file: a later version may know the row; a Set of the key replaces it.
      LogError("ignoring the unreadable value of key '" + key + "' in '" + path_.string() + "'");
    }
  }

  // Renames the database (and its journal, which belongs to it) to a free "corrupt" name.
  fs::path MoveAside() {
    std::error_code ec;
    const std::string base = path_.string() + ".corrupt-" + Timestamp();
    fs::path aside = base;
    for (int n = 1; fs::exists(aside, ec); ++n) aside = base + "-" + std::to_string(n);
    fs::rename(path_, aside, ec);
    if (ec) return {};
    for (const char* suffix : {"-journal", "-wal", "-shm"}) {
      const fs::path side = path_.string() + suffix;
      if (fs::exists(side, ec)) fs::rename(side, aside.string() + suffix, ec);
    }
    return aside;
  }

  void Close() {
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
  }

  fs::path path_;
  bool loaded_ = false;
  bool warnedNoFile_ = false;
  bool retryOpen_ = false;  // the file exists but could not be opened for a passing reason
  sqlite3* db_ = nullptr;
  std::map<std::string, Value, std::less<>> values_;
  // Keys set or deleted since the last save; with clearAll_ the table is emptied first.
  std::set<std::string, std::less<>> dirty_;
  bool clearAll_ = false;
};

Store& TheStore() {
  static Store store;
  return store;
}

Store& Loaded() {
  Store& store = TheStore();
  store.EnsureLoaded();
  return store;
}

template <class T>
const T* Get(std::string_view key) {
  const Value* value = Loaded().Find(key);
  return value ? std::get_if<T>(value) : nullptr;
}

}  // namespace

int GetInt(std::string_view key, int defaultValue) {
  const int* value = Get<int>(key);
  return value ? *value : defaultValue;
}

float GetFloat(std::string_view key, float defaultValue) {
  const float* value = Get<float>(key);
  return value ? *value : defaultValue;
}

std::string GetString(std::string_view key, std::string defaultValue) {
  const std::string* value = Get<std::string>(key);
  return value ? *value : defaultValue;
}

void SetInt(std::string_view key, int value) { Loaded().Set(key, value); }
void SetFloat(std::string_view key, float value) { Loaded().Set(key, value); }
void SetString(std::string_view key, std::string_view value) { Loaded().Set(key, std::string(value)); }

bool HasKey(std::string_view key) { return Loaded().Find(key) != nullptr; }
void DeleteKey(std::string_view key) { Loaded().Delete(key); }
void DeleteAll() { Loaded().DeleteAll(); }
void Save() { Loaded().Save(); }

std::filesystem::path FilePath() { return TheStore().CurrentFilePath(); }

void Shutdown() {
  PREFERENCES_DCHECK_MAIN_THREAD();
  TheStore().Unload();
}

}  // namespace Engine::Preferences
