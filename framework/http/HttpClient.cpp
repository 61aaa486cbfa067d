#include "framework/http/HttpClient.h"

#include <atomic>

#include "engine/MainThreadDispatcher.h"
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

}  // namespace

HttpClientOptions& HttpClientOptions::Defaults() {
  static HttpClientOptions defaults;
  return defaults;
}

HttpClient::HttpClient(HttpClientOptions options)
    : _options(std::move(options)), _transport(CurlTransport::Acquire()) {}

size_t HttpClient::InFlightCount() { return inFlight.load(); }

Async::Task<HttpResponseMessage> HttpClient::SendAsync(HttpRequestMessage request,
                                                       CurlTransport::BodyProgress bodyProgress) {
  for (const auto& [name, value] : _defaultHeaders) {
    if (!FindHeader(request.headers, name)) request.headers.emplace_back(name, value);
  }
  auto source = std::make_shared<Async::TaskCompletionSource<HttpResponseMessage>>();
  auto task = source->GetTask();
  auto token = std::make_shared<InFlightToken>();
  std::string uri = request.uri;
  TransferOptions transfer{_options.totalTimeoutSeconds, _options.noProxy, _options.useProxy};

  _transport->Start(std::move(request), std::move(transfer), std::move(bodyProgress),
                    [source, token, uri](TransferResult result) {
                      // Worker thread: hand over plain data only; the task completes on the main thread.
                      auto shared = std::make_shared<TransferResult>(std::move(result));
                      Engine::MainThreadDispatcher::Post([source, token, uri, shared] {
                        if (shared->error.empty()) {
                          source->TrySetResult(std::move(shared->response));
                        } else {
                          source->TrySetException(std::make_exception_ptr(HttpRequestException(
                              SecretMasking::MaskText("HTTP request to " + uri + " failed: " + shared->error))));
                        }
                      });
                    });
  return task;
}

}  // namespace Vornek::Framework::Networking
