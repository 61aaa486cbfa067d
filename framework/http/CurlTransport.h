// The process's libcurl worker: one thread driving one curl multi handle for every
// HttpClient; its connection cache keeps finished requests' connections open for the next
// ones. Acquire() shares it; the thread stops (aborting what is still running) when the
// last holder lets go, or when the process exits. Callbacks run on the worker thread;
// HttpClient moves results to the main thread.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "framework/http/HttpMessages.h"
#include "framework/http/MemoryStream.h"

namespace Vornek::Framework::Networking {

struct TransferOptions {
  // The longest wait for an answer's status line and headers, and the longest stall of its
  // body (no byte for that long). A body that keeps arriving may take longer in all.
  double timeoutSeconds = 100;
  std::string noProxy;   // CURLOPT_NOPROXY; "*" bypasses every proxy, empty keeps curl's environment rules
  bool useProxy = true;  // false: never use a proxy (same as noProxy "*")
  // A PEM file of certificate authorities trusted besides the system's (a staging server's
  // own CA); empty: the system's only. Verification stays on either way.
  std::string extraCaBundle;
};

// Where the body of a success (2xx) answer goes as it arrives on the worker thread. The
// body of any other answer goes to the response, for the error it becomes.
struct SuccessBody {
  // Its content is replaced by the body (once the headers say success); nobody else may
  // touch it until the exchange completes. Null: the body goes to the response.
  std::shared_ptr<MemoryStream> destination;
  bool discard = false;  // received and dropped: the caller does not read it
};

struct TransferResult {
  std::string error;  // empty when the exchange completed (whatever the status)
  // With an error: true when no byte of the request was sent (see HttpRequestException).
  bool requestNotSent = false;
  HttpResponseMessage response;
};

class CurlTransport {
 public:
  // Worker thread, after each piece of the final answer's body: the declared length (-1 when
  // none) and the bytes of it received so far.
  using BodyProgress = std::function<void(int64_t declaredLength, int64_t received)>;
  using Completion = std::function<void(TransferResult)>;

  static std::shared_ptr<CurlTransport> Acquire();

  CurlTransport();
  ~CurlTransport();
  CurlTransport(const CurlTransport&) = delete;
  CurlTransport& operator=(const CurlTransport&) = delete;

  // Any thread. Redirects are followed (HttpRedirect.h, at most 10). The completion runs
  // once, on the worker thread (on the calling thread when the transport has already
  // stopped); progress, completion and the body's destination are released there too.
  void Start(HttpRequestMessage request, TransferOptions options, SuccessBody successBody, BodyProgress progress,
             Completion completion);

  // Ends the worker: what is queued or running completes as a failure, then the thread is
  // joined. Idempotent; the destructor and the process's exit call it.
  void Stop();

 private:
  struct Job;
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
