/*
 * Runs a backend service inside the test process, on a clock that follows the engine's. A frame
 * hook copies the engine time into a shared atomic, and the service's clock adds that to a chosen
 * epoch, so server time moves as frames run. Call() hands requests straight to the service's
 * routes, and NewAccount() builds on it.
 */
#include "support/BackendFixture.h"

#include <stdexcept>

#include "engine/Log.h"
#include "engine/Runtime.h"

namespace TestSupport {

namespace {

Engine::LogLevel ToEngine(Backend::LogLevel level) {
  switch (level) {
    case Backend::LogLevel::Info: return Engine::LogLevel::Info;
    case Backend::LogLevel::Warning: return Engine::LogLevel::Warning;
    case Backend::LogLevel::Error: return Engine::LogLevel::Error;
  }
  // Reached just for a value outside the enum; such a line is logged as Info.
  return Engine::LogLevel::Info;
}

}  // namespace

BackendFixture::BackendFixture(std::string database)
    : BackendFixture(std::move(database), Backend::TimePoint(std::chrono::seconds(kEpochUnixSeconds))) {}

BackendFixture::BackendFixture(std::string database, Backend::TimePoint epoch)
    : _seconds(std::make_shared<std::atomic<double>>(0)) {
  auto* runtime = Engine::Runtime::Current();
  if (!runtime) throw std::logic_error("BackendFixture needs a running engine runtime");
  // Server time counts from the fixture's creation: if the engine stands at 5 s here and later at
  // 7.5 s, the service sees epoch + 2.5 s.
  const double start = runtime->Clock().Now();
  // The server's threads must not read the engine's clock: a frame hook copies it here.
  _hook = Engine::Frame::AddHook(Engine::FramePhase::Dispatch, [seconds = _seconds, start] {
    // With no runtime the last offset stays, so server time stands still.
    if (auto* current = Engine::Runtime::Current()) seconds->store(current->Clock().Now() - start);
  });
  Backend::ServiceOptions options;
  options.database = std::move(database);
  options.clock = [seconds = _seconds, epoch] {
    // Fractional seconds do not convert implicitly to the system clock's whole ticks, hence the
    // cast.
    auto offset = std::chrono::duration_cast<std::chrono::system_clock::duration>(
        std::chrono::duration<double>(seconds->load()));
    return epoch + offset;
  };
  options.log = [](Backend::LogLevel level, std::string_view line) { Engine::Log::Write(ToEngine(level), line); };
  _service = std::make_unique<Backend::Service>(std::move(options));
  _service->Listen();
}

BackendFixture::~BackendFixture() {
  _service->StopListening();
  // The engine holds the hook, so it is removed by its id; its lambda owns a share of _seconds.
  Engine::Frame::RemoveHook(_hook);
}

Backend::Json BackendFixture::Call(const std::string& path, const Backend::Json& body) {
  // A null body is sent as empty text, not as the JSON word null. The caller gets the parsed
  // answer body without the HTTP status.
  auto answer = _service->Routes().Handle({"POST", path, body.is_null() ? std::string() : body.dump()});
  return Backend::Json::parse(answer.body);
}

BackendCredentials BackendFixture::NewAccount() {
  auto envelope = Call("profile/create", nullptr);
  // An answer without "success" counts as a failure, and the exception carries the whole envelope.
  if (!envelope.value("success", false)) throw std::runtime_error("profile/create failed: " + envelope.dump());
  return {envelope["result"]["id"], envelope["result"]["token"]};
}

}  // namespace TestSupport
