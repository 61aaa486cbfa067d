// The backend stand-in as a whole: its database (SQLite, a file or in memory), its
// fixtures, the router with every area's paths, the faults on demand and, once Listen() is
// called, the HTTP server on loopback. The app starts one in-process; tests build one
// through tests/support/BackendFixture.h; quintar-backend runs one alone.
//
//   Backend::Service service({.database = dir / "backend.sqlite"});
//   service.Listen();                          // 127.0.0.1, an ephemeral port
//   client = MakeClient(service.BaseUrl());    // "http://127.0.0.1:<port>/"
//
// A database file that is not a database is moved aside ("<file>.corrupt-<unix time>") and a
// new one is made; nothing else is ever deleted.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "backend/Fixtures.h"
#include "backend/MailOutbox.h"
#include "backend/core/Database.h"
#include "backend/core/Logger.h"
#include "backend/router/Router.h"
#include "backend/server/FaultPlan.h"
#include "backend/server/HttpServer.h"

namespace Backend {

class StartError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct ServiceOptions {
  std::string database = ":memory:";  // or a file, whose folder is created
  std::filesystem::path fixturesDir = Fixtures::DefaultDir();
  Clock clock{};  // null: the system's UTC clock
  LogSink log{};  // null: stderr
};

class Service {
 public:
  // Throws StartError for unusable fixtures or database.
  explicit Service(ServiceOptions options = {});
  ~Service();
  Service(const Service&) = delete;
  Service& operator=(const Service&) = delete;

  void Listen(const std::string& host = "127.0.0.1", int port = 0);
  void StopListening();
  int Port() const;
  // "http://<host>:<port>/" once listening.
  std::string BaseUrl() const;

  Router& Routes() { return *_router; }
  FaultPlan& Faults() { return _faults; }
  MailOutbox& Mail() { return _mail; }
  LiveSettings& Live() { return _live; }
  const Fixtures& Data() const { return _fixtures; }
  const Logger& Log() const { return _log; }
  TimePoint Now() const { return _clock(); }

  // The payer's decision on a PayPal order, as the checkout page takes it.
  std::optional<std::string> DecidePaypalOrder(const std::string& orderId, bool approve);

 private:
  static std::unique_ptr<Database> OpenDatabase(const std::string& path, const Logger& log);

  Clock _clock;
  Logger _log;
  Fixtures _fixtures;
  MailOutbox _mail;
  LiveSettings _live;
  std::unique_ptr<Database> _db;
  std::unique_ptr<Services> _services;
  std::unique_ptr<Router> _router;
  FaultPlan _faults;
  std::unique_ptr<HttpServer> _server;
  std::string _host;
};

}  // namespace Backend
