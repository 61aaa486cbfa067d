// Turns one HTTP request into one answer without any network: finds the path's handler,
// parses the JSON body (at most 64 levels deep), checks the player's id and token on player
// paths, runs the handler in one SQLite transaction and wraps the outcome in the envelope:
// {"success": true, "result"} or {"success": false, "error" {"code", "text", "data"}}.
// Requests are served one at a time.
// It never throws: a fault in a handler is a logged 500 with "internal_error".
//
//   router.Add("profile/info", Access::Player, [](Call& call) { return ...; });
//   HttpAnswer answer = router.Handle({"POST", "profile/info", R"({"id":"..","token":".."})"});
#pragma once

#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "backend/router/Call.h"

namespace Backend {

struct HttpRequest {
  std::string method = "POST";
  std::string path;  // without the leading "/"
  std::string body;
};

struct HttpAnswer {
  int status = 200;
  std::string body;
  std::string code;       // "ok" or the error code, for the request log
  std::string accountId;  // the caller, when known
};

class Router {
 public:
  static constexpr size_t MAX_BODY_BYTES = 1 << 20;
  static constexpr int MAX_JSON_DEPTH = 64;

  Router(Database& db, Clock clock, Services& services);

  // Each path once (a second registration is a programming error and throws).
  void Add(std::string path, Access access, Handler handler);
  bool Knows(const std::string& path) const;
  std::vector<std::string> Paths() const;

  HttpAnswer Handle(const HttpRequest& request);

  // Runs `f(db)` under the request lock in a transaction that commits when it returns (for
  // the C++ API that tests use beside the wire).
  template <class F>
  auto Locked(F f) {
    std::lock_guard lock(_mutex);
    Transaction transaction(_db);
    if constexpr (std::is_void_v<decltype(f(_db))>) {
      f(_db);
      transaction.Commit();
    } else {
      auto result = f(_db);
      transaction.Commit();
      return result;
    }
  }

  static std::string Success(const Json& result);
  static std::string Failure(const std::string& code, const std::string& text);

 private:
  struct Route {
    Access access;
    Handler handler;
  };

  HttpAnswer Run(const Route& route, const std::string& body);

  Database& _db;
  Clock _clock;
  Services& _services;
  std::map<std::string, Route> _routes;
  std::mutex _mutex;
};

}  // namespace Backend
