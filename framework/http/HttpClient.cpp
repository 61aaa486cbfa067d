#include "framework/http/HttpClient.h"

#include <atomic>
#include <stdexcept>
#include <unordered_map>

#include "engine/Frame.h"
#include "engine/MainThreadDispatcher.h"
#include "engine/Runtime.h"
#include "framework/http/SecretMasking.h"

namespace Vornek::Framework::Networking {

namespace {

std::atomic<size_t> inFlight{0};

// Counts an exchange until its result has run on the main thread or was dropped.
struct InFlightToken {
  InFlightToken() { inFlight.fetch_add(1); }
  ~InFlightToken() { inFlight.fetch_sub(1); }
  InFlightToken(const InFlightToken&) = delete;
  InFlightToken& operator=(const InFlightToken&) = delete;
};

using ResponseSource = Async::TaskCompletionSource<HttpResponseMessage>;

// The current runtime's exchanges that wait for their answer, owned by a frame hook: the
// runtime's shutdown abandons them there, on the main thread. The worker thread only holds
// a weak reference, so it never owns (and never destroys) waiting code, and an answer that
// arrives after its runtime has gone, or in a later runtime, completes nothing.
class PendingExchanges {
 public:
  PendingExchanges() = default;
  PendingExchanges(const PendingExchanges&) = delete;
  PendingExchanges& operator=(const PendingExchanges&) = delete;
  ~PendingExchanges() {
    // Abandoning may destroy coroutine frames that reach back here: empty the map first.
    auto sources = std::move(_sources);
    _sources.clear();
  }

  uint64_t Add(std::shared_ptr<ResponseSource> source) {
    _sources.emplace(++_lastId, std::move(source));
    return _lastId;
  }
  std::shared_ptr<ResponseSource> Take(uint64_t id) {
    auto it = _sources.find(id);
    if (it == _sources.end()) return nullptr;
    auto source = std::move(it->second);
    _sources.erase(it);
    return source;
  }

 private:
  uint64_t _lastId = 0;
  std::unordered_map<uint64_t, std::shared_ptr<ResponseSource>> _sources;
};

// Null without a runtime or off its main thread.
std::shared_ptr<PendingExchanges> CurrentPendingExchanges() {
  static auto* slot = new std::weak_ptr<PendingExchanges>();  // used by code running at exit too
  if (!Engine::MainThreadDispatcher::IsMainThread()) return nullptr;
  if (auto pending = slot->lock()) return pending;
  if (!Engine::Runtime::Current()) return nullptr;
  auto pending = std::make_shared<PendingExchanges>();
  try {
    Engine::Frame::AddHook(Engine::FramePhase::EndOfFrame, [pending] {});
  } catch (const std::logic_error&) {
    return nullptr;  // the runtime is being torn down
  }
  *slot = pending;
  return pending;
}

}  // namespace

HttpClientOptions& HttpClientOptions::Defaults() {
  static HttpClientOptions defaults;
  return defaults;
}

HttpClient::HttpClient(HttpClientOptions options)
    : _options(std::move(options)), _transport(CurlTransport::Acquire()) {}

size_t HttpClient::InFlightCount() { return inFlight.load(); }

Async::Task<HttpResponseMessage> HttpClient::SendAsync(HttpRequestMessage request,
                                                       CurlTransport::BodyProgress bodyProgress,
                                                       SuccessBody successBody) {
  for (const auto& [name, value] : _defaultHeaders) {
    if (!FindHeader(request.headers, name)) request.headers.emplace_back(name, value);
  }
  std::string uri = request.uri;
  auto pending = CurrentPendingExchanges();
  if (!pending) {
    return Async::Task<HttpResponseMessage>::FromException(std::make_exception_ptr(
        HttpRequestException(SecretMasking::MaskText("HTTP request to " + uri +
                                                     " failed: no engine runtime on this thread to deliver the answer"),
                             true)));
  }
  auto source = std::make_shared<ResponseSource>();
  auto task = source->GetTask();
  uint64_t id = pending->Add(std::move(source));
  std::weak_ptr<PendingExchanges> weakPending = pending;
  auto token = std::make_shared<InFlightToken>();
  TransferOptions transfer{_options.timeoutSeconds, _options.noProxy, _options.useProxy, _options.extraCaBundle};

  _transport->Start(
      std::move(request), std::move(transfer), std::move(successBody), std::move(bodyProgress),
      [weakPending, id, token, uri = std::move(uri)](TransferResult result) mutable {
        // Worker thread: hand over plain data only; the task completes on the main thread.
        Engine::MainThreadDispatcher::Post([weakPending = std::move(weakPending), id, token = std::move(token),
                                            uri = std::move(uri), result = std::move(result)]() mutable {
          auto pending = weakPending.lock();
          auto source = pending ? pending->Take(id) : nullptr;
          if (!source) return;
          if (result.error.empty()) {
            source->TrySetResult(std::move(result.response));
          } else {
            source->TrySetException(std::make_exception_ptr(
                HttpRequestException(SecretMasking::MaskText("HTTP request to " + uri + " failed: " + result.error),
                                     result.requestNotSent)));
          }
        });
      });
  return task;
}

}  // namespace Vornek::Framework::Networking
