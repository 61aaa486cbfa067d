// The process's libcurl worker: one thread driving one curl multi handle for every
// HttpClient. Acquire() shares it; the thread stops (aborting what is still running) when
// the last holder lets go, or when the process exits. Callbacks run on the worker thread;
// HttpClient moves results to the main thread.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "framework/http/HttpMessages.h"

namespace Vornek::Framework::Networking {

struct TransferOptions {
  double totalTimeoutSeconds = 100;
  std::string noProxy;  // CURLOPT_NOPROXY; "*" bypasses every proxy, empty keeps curl's environment rules
  bool useProxy = true;  // false: never use a proxy (same as noProxy "*")
};

struct TransferResult {
  std::string error;  // empty when the exchange completed (whatever the status)
  // With an error: true when no byte of the request was sent (see HttpRequestException).
  bool requestNotSent = false;
  HttpResponseMessage response;
};

class CurlTransport {
 public:
  // Worker thread: the declared length (-1 when none) and the bytes received so far.
  using BodyProgress = std::function<void(int64_t declaredLength, int64_t received)>;
  using Completion = std::function<void(TransferResult)>;

  static std::shared_ptr<CurlTransport> Acquire();

  CurlTransport();
  ~CurlTransport();
  CurlTransport(const CurlTransport&) = delete;
  CurlTransport& operator=(const CurlTransport&) = delete;

  // Any thread. The completion runs once, on the worker thread (on the calling thread when
  // the transport has already stopped); progress and completion are destroyed there too.
  void Start(HttpRequestMessage request, TransferOptions options, BodyProgress progress, Completion completion);

  // Ends the worker: what is queued or running completes as a failure, then the thread is
  // joined. Idempotent; the destructor and the process's exit call it.
  void Stop();

 private:
  struct Transfer;
  struct State;
  static void Run(std::shared_ptr<State> state);

  // The worker shares the state, so the transport may even die on the worker thread (when
  // a completion drops the last client); the worker then finishes on its own.
  std::shared_ptr<State> _state;
  std::thread _thread;
  std::mutex _stopMutex;
};

}  // namespace Vornek::Framework::Networking
