/*
 * Builds the backend in dependency order and reports fixture, database and server start failures
 * as StartError. The constructor loads the fixtures, opens the database, wires the router and its
 * paths, then seeds tournaments and leaderboards. Listen puts an HTTP server on that router and
 * publishes its address; StopListening takes down only the server, so Listen can be called again.
 */
#include "backend/Service.h"

#include "backend/areas/Areas.h"
#include "backend/store/Leaderboards.h"
#include "backend/store/Multipass.h"
#include "backend/store/PaypalOrders.h"
#include "backend/store/Schema.h"

namespace Backend {

namespace {

Fixtures LoadFixtures(const std::filesystem::path& dir) {
  try {
    return Fixtures::Load(dir);
  } catch (const FixtureError& error) {
    throw StartError(std::string("fixtures: ") + error.what());
  }
}

}  // namespace

// Members initialise in the order the class declares them: _log must come before _mail, which
// keeps a reference to it.
Service::Service(ServiceOptions options)
    : _clock(options.clock ? std::move(options.clock) : Clock([] { return std::chrono::system_clock::now(); })),
      _log(std::move(options.log)),
      _fixtures(LoadFixtures(options.fixturesDir)),
      _mail(_log) {
  _db = OpenDatabase(options.database, _log);
  _services = std::make_unique<Services>(Services{_fixtures, _log, _mail, _live});
  _router = std::make_unique<Router>(*_db, _clock, *_services);
  Areas::RegisterAll(*_router);
  _router->Locked([&](Database& db) {
    Multipass::SeedTournaments(db, _fixtures);
    Leaderboards::SeedLeaderboards(db, _fixtures);
  });
}

Service::~Service() { StopListening(); }

std::unique_ptr<Database> Service::OpenDatabase(const std::string& path, const Logger& log) {
  const bool inMemory = path == ":memory:";
  if (!inMemory) {
    std::error_code error;
    auto folder = std::filesystem::path(path).parent_path();
    // A bare file name has an empty parent path and needs no folder.
    if (!folder.empty()) std::filesystem::create_directories(folder, error);
    if (error) throw StartError("cannot create the database folder " + folder.string() + ": " + error.message());
  }
  std::unique_ptr<Database> db;
  try {
    db = std::make_unique<Database>(path);
  } catch (const DatabaseError& error) {
    // Only an existing file can be moved aside; for an in-memory or absent one the error is final.
    if (inMemory || !std::filesystem::exists(path)) throw StartError(std::string("database: ") + error.what());
    auto aside = path + ".corrupt-" + std::to_string(std::chrono::duration_cast<std::chrono::seconds>(
                                                         std::chrono::system_clock::now().time_since_epoch())
                                                         .count());
    std::error_code renameError;
    std::filesystem::rename(path, aside, renameError);
    if (renameError) throw StartError("database " + path + " is unreadable and cannot be moved aside");
    log.Error("database " + path + " was unreadable (" + error.what() + "); moved to " + aside + ", starting afresh");
    try {
      db = std::make_unique<Database>(path);
    } catch (const DatabaseError& again) {
      throw StartError(std::string("database: ") + again.what());
    }
  }
  try {
    // WAL needs a file; an in-memory database cannot use it.
    if (!inMemory) db->Exec("PRAGMA journal_mode = WAL");
    Schema::Prepare(*db);
  } catch (const DatabaseError& error) {
    throw StartError(std::string("database: ") + error.what());
  }
  return db;
}

void Service::Listen(const std::string& host, int port) {
  StopListening();
  _server = std::make_unique<HttpServer>(*_router, _faults, _clock, *_services);
  try {
    _server->Start(host, port);
  } catch (const std::exception& error) {
    // Without a server, Port() returns 0 and BaseUrl() an empty string, as before listening.
    _server.reset();
    throw StartError(error.what());
  }
  // Set before BaseUrl() reads it. The URL is built only after Start because port 0 asks for an
  // ephemeral port.
  _host = host;
  _live.SetPublicBaseUrl(BaseUrl());
  _log.Info("listening on " + BaseUrl());
}

void Service::StopListening() {
  // Lets the destructor and Listen call this whether or not a server is running.
  if (!_server) return;
  _server->Stop();
  _server.reset();
  _log.Info("stopped");
}

int Service::Port() const { return _server ? _server->Port() : 0; }

std::string Service::BaseUrl() const {
  if (!_server) return {};
  std::string host = _host.find(':') != std::string::npos ? "[" + _host + "]" : _host;
  return "http://" + host + ":" + std::to_string(Port()) + "/";
}

std::optional<std::string> Service::DecidePaypalOrder(const std::string& orderId, bool approve) {
  return _router->Locked([&](Database& db) { return PaypalOrders::Decide(db, orderId, approve); });
}

}  // namespace Backend
