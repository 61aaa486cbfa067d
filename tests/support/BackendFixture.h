// The backend stand-in in-process, for end-to-end suites: listening on 127.0.0.1 (an
// ephemeral port), its "now" driven by the current engine runtime's clock (virtual in
// tests: the stand-in's time moves only when the test steps frames), its log lines written
// to the engine log (so LogCapture sees them and a muted test stays quiet). Build it after
// the runtime (LoopbackTestEnv) and let it go before.
//
//   TestSupport::LoopbackTestEnv env;
//   TestSupport::BackendFixture backend;                      // in memory
//   auto client = std::make_shared<CommonApiClient>(backend.BaseUrl());
//   backend->Faults().Add({.path = "config/common", .kind = Backend::FaultKind::Drop, .calls = 1});
//
// Pass a database file to keep the state across two fixtures (a restart).
#pragma once

#include <atomic>
#include <memory>
#include <string>

#include "backend/Service.h"
#include "engine/Frame.h"

namespace TestSupport {

struct BackendCredentials {
  std::string id;
  std::string token;
};

class BackendFixture {
 public:
  // 2024-03-01T00:00:00Z: the stand-in's time when the runtime's clock reads its start.
  static constexpr int64_t kEpochUnixSeconds = 1709251200;

  explicit BackendFixture(std::string database = ":memory:");
  // The stand-in's time starts at `epoch` instead (the app's Time::UtcNow(), for suites whose
  // dates must agree on both sides).
  BackendFixture(std::string database, Backend::TimePoint epoch);
  ~BackendFixture();
  BackendFixture(const BackendFixture&) = delete;
  BackendFixture& operator=(const BackendFixture&) = delete;

  std::string BaseUrl() const { return _service->BaseUrl(); }
  Backend::Service& service() { return *_service; }
  Backend::Service* operator->() { return _service.get(); }
  Backend::TimePoint Now() const { return _service->Now(); }

  // A new anonymous account, made straight through the router (no network, no frames).
  BackendCredentials NewAccount();
  // A call straight through the router: the answer's envelope, parsed.
  Backend::Json Call(const std::string& path, const Backend::Json& body);

 private:
  std::shared_ptr<std::atomic<double>> _seconds;
  Engine::HookId _hook = 0;
  std::unique_ptr<Backend::Service> _service;
};

}  // namespace TestSupport
