/*
 * Wraps SQLite's C calls so that failures surface as DatabaseError and handles are released by
 * destructors. Database opens and probes the connection, Statement prepares, binds and steps one
 * query on it, and Transaction brackets several of them. Statements and transactions refer to the
 * connection without owning it, so they must be gone before the Database is.
 */
#include "backend/core/Database.h"

#include <sqlite3.h>

namespace Backend {

namespace {

// sqlite3_errmsg describes the connection's latest call, so this has to run before anything else
// uses the connection.
[[noreturn]] void Fail(sqlite3* db, const std::string& what) {
  throw DatabaseError(what + ": " + (db ? sqlite3_errmsg(db) : "no connection"));
}

}  // namespace

// Only the first statement in the text is compiled; scripts of several belong in Database::Exec.
Statement::Statement(sqlite3* db, std::string_view sql) : _db(db) {
  if (sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &_statement, nullptr) != SQLITE_OK)
    Fail(db, "prepare");
}

Statement::Statement(Statement&& other) noexcept : _db(other._db), _statement(other._statement) {
  // Leaves the moved-from object with a null handle, which sqlite3_finalize ignores, so the
  // statement is finalized once.
  other._statement = nullptr;
}

Statement::~Statement() { sqlite3_finalize(_statement); }

// Parameter indexes start at 1, whereas the column indexes of the readers below start at 0.
Statement& Statement::Bind(int index, int64_t value) {
  if (sqlite3_bind_int64(_statement, index, value) != SQLITE_OK) Fail(_db, "bind");
  return *this;
}

Statement& Statement::Bind(int index, double value) {
  if (sqlite3_bind_double(_statement, index, value) != SQLITE_OK) Fail(_db, "bind");
  return *this;
}

Statement& Statement::Bind(int index, std::string_view value) {
  // SQLITE_TRANSIENT makes SQLite copy the text, so a temporary passed to Query may die before the
  // statement is stepped.
  if (sqlite3_bind_text64(_statement, index, value.data(), value.size(), SQLITE_TRANSIENT, SQLITE_UTF8) != SQLITE_OK)
    Fail(_db, "bind");
  return *this;
}

Statement& Statement::Bind(int index, std::nullptr_t) {
  if (sqlite3_bind_null(_statement, index) != SQLITE_OK) Fail(_db, "bind");
  return *this;
}

bool Statement::Next() {
  int rc = sqlite3_step(_statement);
  if (rc == SQLITE_ROW) return true;
  if (rc == SQLITE_DONE) return false;
  Fail(_db, "step");
}

bool Statement::IsNull(int column) const { return sqlite3_column_type(_statement, column) == SQLITE_NULL; }
int64_t Statement::Int(int column) const { return sqlite3_column_int64(_statement, column); }
double Statement::Real(int column) const { return sqlite3_column_double(_statement, column); }

std::string Statement::Text(int column) const {
  // The text must be fetched before its byte count, since fetching may convert the value. NULL
  // reads as an empty string.
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_statement, column));
  return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(_statement, column))) : std::string();
}

// Int alone reads NULL as 0; this keeps the two apart.
std::optional<int64_t> Statement::OptionalInt(int column) const {
  if (IsNull(column)) return std::nullopt;
  return Int(column);
}

Database::Database(const std::string& path) {
  int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX;
  if (sqlite3_open_v2(path.c_str(), &_db, flags, nullptr) != SQLITE_OK) {
    std::string message = std::string("cannot open ") + path + ": " + (_db ? sqlite3_errmsg(_db) : "out of memory");
    // A failed open can still leave a handle, which also holds the message, so it is closed only
    // after the text is copied. The destructor won't run for a constructor that throws.
    sqlite3_close(_db);
    _db = nullptr;
    throw DatabaseError(message);
  }
  // Waits up to five seconds for another connection's lock before a call fails as busy.
  sqlite3_busy_timeout(_db, 5000);
  try {
    // Reading the schema is what tells a database from a file of another kind.
    Exec("SELECT count(*) FROM sqlite_master");
  } catch (...) {
    sqlite3_close(_db);
    _db = nullptr;
    throw;
  }
}

Database::~Database() { sqlite3_close(_db); }

void Database::Exec(const char* sql) {
  char* error = nullptr;
  if (sqlite3_exec(_db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
    std::string message = error ? error : sqlite3_errmsg(_db);
    sqlite3_free(error);
    throw DatabaseError(message);
  }
}

// SQLite keeps the count of the last INSERT, UPDATE or DELETE, so after any other statement this
// still shows the earlier number.
int64_t Database::Changes() const { return sqlite3_changes(_db); }
int64_t Database::LastInsertRowId() const { return sqlite3_last_insert_rowid(_db); }

// Takes the write lock at once rather than at the first write. SQLite doesn't nest BEGIN, so a
// second Transaction on the same connection throws here.
Transaction::Transaction(Database& db) : _db(db) { _db.Exec("BEGIN IMMEDIATE"); }

Transaction::~Transaction() {
  if (_done) return;
  try {
    _db.Exec("ROLLBACK");
  } catch (...) {
    // A failed rollback leaves SQLite to roll back itself; nothing sound is left to do here.
  }
}

void Transaction::Commit() {
  _db.Exec("COMMIT");
  // Set only once COMMIT has succeeded; if it throws, the destructor still rolls back.
  _done = true;
}

}  // namespace Backend
