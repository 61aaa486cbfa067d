// The stand-in's SQLite store: one connection, prepared statements only (values are always
// bound, never spliced into SQL text), and a transaction guard that rolls back unless told
// to commit. Not thread-safe: the router serialises every request on it.
//
//   auto row = db.Query("SELECT tokens FROM accounts WHERE id = ?", id);
//   if (row.Next()) tokens = row.Int(0);
//   Transaction tx(db); db.Run("UPDATE ...", a, b); tx.Commit();
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace Backend {

class DatabaseError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Statement {
 public:
  Statement(sqlite3* db, std::string_view sql);
  ~Statement();
  Statement(Statement&& other) noexcept;
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  Statement& operator=(Statement&&) = delete;

  Statement& Bind(int index, int64_t value);
  Statement& Bind(int index, int value) { return Bind(index, static_cast<int64_t>(value)); }
  Statement& Bind(int index, uint32_t value) { return Bind(index, static_cast<int64_t>(value)); }
  Statement& Bind(int index, bool value) { return Bind(index, static_cast<int64_t>(value ? 1 : 0)); }
  Statement& Bind(int index, double value);
  Statement& Bind(int index, std::string_view value);
  Statement& Bind(int index, const std::string& value) { return Bind(index, std::string_view(value)); }
  Statement& Bind(int index, const char* value) { return Bind(index, std::string_view(value)); }
  Statement& Bind(int index, std::nullptr_t);
  template <class T>
  Statement& Bind(int index, const std::optional<T>& value) {
    return value ? Bind(index, *value) : Bind(index, nullptr);
  }

  // Steps once: true while there is a row to read.
  bool Next();
  bool IsNull(int column) const;
  int64_t Int(int column) const;
  double Real(int column) const;
  std::string Text(int column) const;
  std::optional<int64_t> OptionalInt(int column) const;

 private:
  sqlite3* _db;
  sqlite3_stmt* _statement = nullptr;
};

class Database {
 public:
  // ":memory:" for a database that lives with the object. A file that is not a readable
  // database raises DatabaseError (the service moves it aside and starts afresh).
  explicit Database(const std::string& path);
  ~Database();
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  // Runs SQL without values (schema, pragmas).
  void Exec(const char* sql);

  template <class... Args>
  Statement Query(std::string_view sql, const Args&... args) {
    Statement statement(_db, sql);
    int index = 0;
    (statement.Bind(++index, args), ...);
    return statement;
  }
  // Runs a statement to its end; returns the number of rows it changed.
  template <class... Args>
  int64_t Run(std::string_view sql, const Args&... args) {
    auto statement = Query(sql, args...);
    while (statement.Next()) {
    }
    return Changes();
  }

  int64_t Changes() const;
  int64_t LastInsertRowId() const;

 private:
  sqlite3* _db = nullptr;
};

// BEGIN IMMEDIATE at construction; rolled back at destruction unless committed.
class Transaction {
 public:
  explicit Transaction(Database& db);
  ~Transaction();
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;
  void Commit();

 private:
  Database& _db;
  bool _done = false;
};

}  // namespace Backend
