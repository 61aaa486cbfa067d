// The HTTP client shared by a web-API client's requests: default request headers (the
// User-Agent), the transfer options, and SendAsync. Exchanges run on the process's libcurl
// worker thread; the task completes on the main thread (posted through the engine's
// dispatcher), so app code never sees a worker thread. The waiting tasks belong to the
// current runtime, never to the worker: a client may go with requests pending (they
// finish; the last client's going stops the worker and faults them), and so may the
// runtime (its shutdown abandons them on the main thread).
#pragma once

#include <cstddef>
#include <memory>

#include "framework/core/Task.h"
#include "framework/http/CurlTransport.h"
#include "framework/http/HttpMessages.h"

namespace Vornek::Framework::Networking {

struct HttpClientOptions {
  // The longest wait for an answer's headers, and the longest stall of its body; a body
  // that keeps coming is not cut however long it takes.
  double timeoutSeconds = 100;
  bool useProxy = true;   // false: direct connections only (tests: CURLOPT_NOPROXY "*")
  std::string noProxy;    // hosts that bypass the proxy, as CURLOPT_NOPROXY
  // A PEM file of certificate authorities trusted besides the system's (a staging
  // backend with its own CA); verification stays on.
  std::string extraCaBundle;

  // Process-wide defaults for clients made without explicit options (web-API clients);
  // set at start-up or by a test environment, on the main thread.
  static HttpClientOptions& Defaults();
};

class HttpClient {
 public:
  explicit HttpClient(HttpClientOptions options = HttpClientOptions::Defaults());

  // Added to every request (a request's own header of the same name wins).
  HttpHeaders& DefaultRequestHeaders() { return _defaultHeaders; }
  const HttpClientOptions& Options() const { return _options; }

  // Any status is a completed exchange; a transport failure faults the task with
  // HttpRequestException. Main thread, with a runtime (without one the task faults at once).
  // The runtime's shutdown abandons the exchanges still waiting: their awaiting code never
  // resumes and is released there. bodyProgress runs, and is destroyed, on the worker
  // thread: it may capture weak references and plain data only. successBody says where a
  // success answer's body goes as it arrives (default: the response's body).
  Async::Task<HttpResponseMessage> SendAsync(HttpRequestMessage request,
                                             CurlTransport::BodyProgress bodyProgress = nullptr,
                                             SuccessBody successBody = {});

  // Exchanges whose result has not yet been handed to the main thread (all clients).
  static size_t InFlightCount();

 private:
  HttpClientOptions _options;
  HttpHeaders _defaultHeaders;
  std::shared_ptr<CurlTransport> _transport;
};

}  // namespace Vornek::Framework::Networking
