#include "framework/http/CurlTransport.h"

#include <curl/curl.h>
#include <pthread.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <charconv>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>

#include "framework/http/HttpRedirect.h"

namespace Vornek::Framework::Networking {

namespace {

using Clock = std::chrono::steady_clock;

constexpr int MAX_REDIRECTS = 10;
// Idle connections kept for later requests. Left unset, the cache follows the number of
// running handles and closes connections whenever few run, so a steady load keeps opening
// new ones.
constexpr long CONNECTION_CACHE_SIZE = 32;
// Finished transfers kept, with their easy handles, for the next requests.
constexpr size_t SPARE_TRANSFERS = 16;
// After handing an answer over, the worker stays awake this long before it sleeps: an answer
// is often followed at once by the next request, which then needs no wake-up (a system call
// on the sending thread and a thread switch on the worker).
constexpr auto FOLLOW_UP_WATCH = std::chrono::microseconds(50);
// A declared body length up to this is reserved at once; a larger (or hostile) one grows
// as the bytes come.
constexpr int64_t MAX_RESERVE = int64_t{256} << 20;

std::string_view Trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

// The shared transport. Leaked on purpose: the at-exit stop below may run after static
// destructors registered later.
std::mutex& SharedMutex() {
  static auto* mutex = new std::mutex();
  return *mutex;
}
std::weak_ptr<CurlTransport>& SharedTransport() {
  static auto* shared = new std::weak_ptr<CurlTransport>();
  return *shared;
}

// A process that exits with the worker running (a client kept in a static, an exit() from
// app code) stops it first: the worker must not run while static objects and the TLS
// library's own at-exit cleanup (registered by curl's global init, so run after this) go.
void StopWorkerAtExit() {
  std::shared_ptr<CurlTransport> transport;
  {
    std::lock_guard lock(SharedMutex());
    transport = SharedTransport().lock();
  }
  if (transport) transport->Stop();
}

void GlobalInitOnce() {
  static std::once_flag once;
  std::call_once(once, [] {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    std::atexit(StopWorkerAtExit);
  });
}

}  // namespace

std::optional<std::string> FindHeader(const HttpHeaders& headers, std::string_view name) {
  for (const auto& [key, value] : headers) {
    if (EqualsIgnoreCase(key, name)) return value;
  }
  return std::nullopt;
}

void SetHeader(HttpHeaders& headers, std::string name, std::string value) {
  std::erase_if(headers, [&](const auto& h) { return EqualsIgnoreCase(h.first, name); });
  headers.emplace_back(std::move(name), std::move(value));
}

namespace {

// The system's CA bundle followed by `extraFile`, read once per file for the process (the
// worker's transfers share it). Null, with `error` set, when the extra file cannot be read.
std::shared_ptr<const std::string> CaBundleWith(const std::string& extraFile, CURL* easy, std::string& error) {
  static auto* mutex = new std::mutex();  // leaked: the worker may still run during static destruction
  static auto* bundles = new std::map<std::string, std::shared_ptr<const std::string>>();
  std::lock_guard lock(*mutex);
  if (auto it = bundles->find(extraFile); it != bundles->end()) return it->second;
  auto readFile = [](const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream text;
    text << in.rdbuf();
    out += text.str();
    if (!out.empty() && out.back() != '\n') out += '\n';
    return true;
  };
  std::string pem;
  // The blob takes the place of the default bundle file (the default folder stays in use).
  char* systemBundle = nullptr;
  if (curl_easy_getinfo(easy, CURLINFO_CAINFO, &systemBundle) == CURLE_OK && systemBundle) readFile(systemBundle, pem);
  if (!readFile(extraFile, pem)) {
    error = "the extra CA bundle " + extraFile + " cannot be read";
    return nullptr;
  }
  auto bundle = std::make_shared<const std::string>(std::move(pem));
  bundles->emplace(extraFile, bundle);
  return bundle;
}

// "HTTP/1.1 301 Moved Permanently" -> 301; 0 when unreadable.
int StatusOfLine(std::string_view line) {
  auto space = line.find(' ');
  if (space == std::string_view::npos) return 0;
  int status = 0;
  auto digits = line.substr(space + 1, 3);
  auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), status);
  return ec == std::errc() && end == digits.data() + digits.size() ? status : 0;
}

Clock::duration TimeoutOf(const TransferOptions& options) {
  // Zero or less: no time-out, as curl reads a zero (and beyond any real wait, the same).
  if (!(options.timeoutSeconds > 0) || options.timeoutSeconds > 1e9) return Clock::duration::max() / 4;
  return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(options.timeoutSeconds));
}

}  // namespace

// A request as Start queues it, by value: no node is allocated per request for the worker to
// free, and the transfers themselves never leave the worker (under glibc's allocator, memory
// handed one way between threads costs both of them).
struct CurlTransport::Job {
  HttpRequestMessage request;
  TransferOptions options;
  SuccessBody successBody;
  BodyProgress progress;
  Completion completion;
};

// Made, reused and destroyed on the worker only, with its easy handle kept between exchanges.
struct CurlTransport::Transfer {
  // What becomes of the body of the answer being received.
  enum class BodyMode { Response, Destination, Discard, Redirect };

  HttpRequestMessage request;  // the one on its way (after a redirect: the redirected one)
  TransferOptions options;
  SuccessBody successBody;
  BodyProgress progress;
  Completion completion;
  CURL* easy = nullptr;
  curl_slist* headerList = nullptr;
  std::shared_ptr<const std::string> caBundle;
  char errorBuffer[CURL_ERROR_SIZE] = {};
  TransferResult result;

  Clock::duration timeout{};
  Clock::time_point deadline{};  // for the headers, then for the body's next byte
  bool headersDone = false;
  int blockStatus = 0;  // of the header block being read
  int redirects = 0;
  BodyMode bodyMode = BodyMode::Response;

  ~Transfer() {
    if (easy) curl_easy_cleanup(easy);
    if (headerList) curl_slist_free_all(headerList);
  }

  // Takes the next exchange; the easy handle, when kept, stays set up.
  void Assign(Job&& job) {
    request = std::move(job.request);
    options = std::move(job.options);
    successBody = std::move(job.successBody);
    progress = std::move(job.progress);
    completion = std::move(job.completion);
    result = TransferResult{};
    errorBuffer[0] = '\0';
    redirects = 0;
  }

  // After the completion has run: what the exchange held goes, on the worker.
  void Release() {
    if (headerList) curl_slist_free_all(headerList);  // may carry credentials
    headerList = nullptr;
    request = HttpRequestMessage{};
    successBody = SuccessBody{};
    progress = nullptr;
    caBundle = nullptr;
  }

  static size_t OnHeader(char* data, size_t size, size_t count, void* user) {
    auto* self = static_cast<Transfer*>(user);
    std::string_view line(data, size * count);
    auto& response = self->result.response;
    if (line.starts_with("HTTP/")) {
      // A new status line: an interim answer came before; keep only the last block.
      response.headers.clear();
      response.contentLength.reset();
      self->blockStatus = StatusOfLine(line);
      return size * count;
    }
    if (Trim(line).empty()) {
      self->OnHeadersEnd();
      return size * count;
    }
    auto colon = line.find(':');
    if (colon == std::string_view::npos) return size * count;
    std::string name(Trim(line.substr(0, colon)));
    std::string value(Trim(line.substr(colon + 1)));
    if (EqualsIgnoreCase(name, "Content-Length")) {
      int64_t length = 0;
      auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), length);
      if (ec == std::errc() && end == value.data() + value.size() && length >= 0) response.contentLength = length;
    }
    response.headers.emplace_back(std::move(name), std::move(value));
    return size * count;
  }

  // The headers of an answer are in: the wait for them ends, the body's stall clock starts,
  // and the status decides where the body goes.
  void OnHeadersEnd() {
    if (blockStatus >= 100 && blockStatus < 200) return;  // interim: the answer follows
    if (headersDone) return;  // the trailers of a chunked body: the body is already in place
    headersDone = true;
    deadline = Clock::now() + timeout;
    auto& response = result.response;
    const int64_t reserve = std::min(response.contentLength.value_or(0), MAX_RESERVE);
    if (IsFollowedRedirect(blockStatus) && FindHeader(response.headers, "Location")) {
      bodyMode = BodyMode::Redirect;
    } else if (blockStatus < 200 || blockStatus > 299 || (!successBody.destination && !successBody.discard)) {
      bodyMode = BodyMode::Response;
      response.body.reserve(static_cast<size_t>(reserve));
    } else if (successBody.discard) {
      bodyMode = BodyMode::Discard;
    } else {
      bodyMode = BodyMode::Destination;
      successBody.destination->Truncate();
      successBody.destination->Reserve(static_cast<size_t>(reserve));
    }
  }

  static size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto* self = static_cast<Transfer*>(user);
    const size_t length = size * count;
    self->deadline = Clock::now() + self->timeout;
    if (self->bodyMode == BodyMode::Redirect) return length;  // replaced by the next answer
    auto& response = self->result.response;
    response.bodyBytesReceived += static_cast<int64_t>(length);
    if (self->bodyMode == BodyMode::Response) {
      response.body.append(data, length);
    } else if (self->bodyMode == BodyMode::Destination) {
      self->successBody.destination->Write(std::string_view(data, length));
    }
    if (self->progress) self->progress(response.contentLength.value_or(-1), response.bodyBytesReceived);
    return length;
  }

  // Sets up the easy handle for `request` (again after a redirect) and starts the clock. A
  // handle kept from an earlier transfer is not reset: the options every transfer shares stay
  // set, and each option a request may change is set again below, to its value or back to
  // curl's default (a reset and a full set-up cost a few microseconds per request).
  bool Prepare(bool configured) {
    if (!easy) {
      easy = curl_easy_init();
      configured = false;
    }
    if (!easy) return false;
    if (headerList) curl_slist_free_all(headerList);
    headerList = nullptr;
    result.response = HttpResponseMessage{};
    headersDone = false;
    blockStatus = 0;
    bodyMode = BodyMode::Response;
    timeout = TimeoutOf(options);
    deadline = Clock::now() + timeout;

    if (!configured) {
      curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
      curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
      curl_easy_setopt(easy, CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);
      curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
      curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
      curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &Transfer::OnHeader);
      curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::OnBody);
    }
    curl_easy_setopt(easy, CURLOPT_URL, request.uri.c_str());
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorBuffer);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
    // curl sends a request again, unasked, when a kept-alive connection closes before any
    // answer; a request that must not arrive twice therefore takes a connection of its own.
    curl_easy_setopt(easy, CURLOPT_FRESH_CONNECT, request.repeatable ? 0L : 1L);
    caBundle = nullptr;
    if (!options.extraCaBundle.empty()) {
      std::string error;
      caBundle = CaBundleWith(options.extraCaBundle, easy, error);
      if (!caBundle) {
        result.error = error;
        return false;
      }
      curl_blob blob{const_cast<char*>(caBundle->data()), caBundle->size(), CURL_BLOB_NOCOPY};
      curl_easy_setopt(easy, CURLOPT_CAINFO_BLOB, &blob);
    } else if (configured) {
      curl_easy_setopt(easy, CURLOPT_CAINFO_BLOB, nullptr);
    }
    if (!options.useProxy) {
      curl_easy_setopt(easy, CURLOPT_NOPROXY, "*");
    } else {
      curl_easy_setopt(easy, CURLOPT_NOPROXY, options.noProxy.empty() ? nullptr : options.noProxy.c_str());
    }

    // The method and body, from a plain GET (which also undoes an earlier POST or upload).
    curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, nullptr);
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, nullptr);
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(-1));
    curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    if (request.method == "POST") {
      curl_easy_setopt(easy, CURLOPT_POST, 1L);
    } else if (request.method != "GET") {
      curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, request.method.c_str());
    }
    if (request.content) {
      curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.content->bytes.size()));
      curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.content->bytes.data());
    } else if (request.method == "POST") {
      curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(0));
      curl_easy_setopt(easy, CURLOPT_POSTFIELDS, "");
    }

    std::string line;
    auto append = [&](std::string_view name, std::string_view value) {
      line.assign(name);
      line += ": ";
      line += value;
      headerList = curl_slist_append(headerList, line.c_str());
    };
    for (const auto& [name, value] : request.headers) append(name, value);
    if (request.content && !request.content->contentType.empty()) {
      append("Content-Type", request.content->contentType);
    } else {
      // curl would otherwise label a body-less POST as a form.
      headerList = curl_slist_append(headerList, "Content-Type:");
    }
    headerList = curl_slist_append(headerList, "Expect:");
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headerList);
    return true;
  }

  // Failures that come before the request is written (name lookup, connect, TLS handshake),
  // and only while nothing was written: after a redirect the first server has seen it (the
  // transport follows redirects itself, so a hop's own request count starts at zero).
  bool FailedBeforeSending(CURLcode code) const {
    switch (code) {
      case CURLE_UNSUPPORTED_PROTOCOL:
      case CURLE_URL_MALFORMAT:
      case CURLE_COULDNT_RESOLVE_PROXY:
      case CURLE_COULDNT_RESOLVE_HOST:
      case CURLE_COULDNT_CONNECT:
      case CURLE_SSL_CONNECT_ERROR:
      case CURLE_PEER_FAILED_VERIFICATION: break;
      default: return false;
    }
    if (redirects > 0) return false;
    long requestBytes = -1;
    return curl_easy_getinfo(easy, CURLINFO_REQUEST_SIZE, &requestBytes) == CURLE_OK && requestBytes == 0;
  }

  // A completed exchange that redirects: true when `request` became the next one to send;
  // a redirect that cannot be followed sets the error.
  bool TakeRedirect() {
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    char* location = nullptr;
    if (!IsFollowedRedirect(static_cast<int>(status)) ||
        curl_easy_getinfo(easy, CURLINFO_REDIRECT_URL, &location) != CURLE_OK || !location) {
      return false;  // no Location: the answer itself is the result
    }
    if (redirects >= MAX_REDIRECTS) {
      result.error =
          "Number of redirects hit maximum amount: Maximum (" + std::to_string(MAX_REDIRECTS) + ") redirects followed";
      return false;
    }
    auto next = RedirectedRequest(request, static_cast<int>(status), location);
    if (!next) {
      result.error = "Unsupported protocol: a redirect to an address that is not http or https";
      return false;
    }
    request = std::move(*next);
    ++redirects;
    return true;
  }

  void Finish(CURLcode code) {
    if (code == CURLE_OK) {
      long status = 0;
      curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
      result.response.statusCode = static_cast<int>(status);
    } else {
      result.requestNotSent = FailedBeforeSending(code);
      result.error = curl_easy_strerror(code);
      if (errorBuffer[0] != '\0') {
        result.error += ": ";
        result.error += errorBuffer;
      }
    }
  }

  void TimeOut() {
    char text[32];
    auto written = std::to_chars(text, text + sizeof text, options.timeoutSeconds);
    const std::string seconds(text, written.ptr);
    result.error = headersDone ? "Timeout was reached: no data of the answer's body for " + seconds + " s"
                               : "Timeout was reached: no answer within " + seconds + " s";
  }
};

struct CurlTransport::State {
  std::mutex mutex;
  // Swapped with the worker's drained list each round: the two buffers go back and forth
  // and are kept, never freed by the other thread.
  std::vector<Job> queued;
  // A transfer is queued or the worker is to stop: read without the lock on every round.
  std::atomic<bool> anyQueued{false};
  bool stopping = false;
  // The worker is (about to be) asleep in its poll: only then does a new request need to
  // wake it, and a busy worker is spared a wake-up per request.
  std::atomic<bool> polling{false};
  CURLM* multi = curl_multi_init();

  State() { curl_multi_setopt(multi, CURLMOPT_MAXCONNECTS, CONNECTION_CACHE_SIZE); }
  ~State() { curl_multi_cleanup(multi); }
};

std::shared_ptr<CurlTransport> CurlTransport::Acquire() {
  std::lock_guard lock(SharedMutex());
  auto transport = SharedTransport().lock();
  if (!transport) {
    transport = std::make_shared<CurlTransport>();
    SharedTransport() = transport;
  }
  return transport;
}

CurlTransport::CurlTransport() {
  GlobalInitOnce();
  _state = std::make_shared<State>();
  _thread = std::thread(&CurlTransport::Run, _state);
}

CurlTransport::~CurlTransport() { Stop(); }

void CurlTransport::Stop() {
  std::lock_guard stopLock(_stopMutex);
  {
    std::lock_guard lock(_state->mutex);
    _state->stopping = true;
    _state->anyQueued.store(true, std::memory_order_release);
  }
  curl_multi_wakeup(_state->multi);
  if (!_thread.joinable()) return;
  if (_thread.get_id() == std::this_thread::get_id()) {
    _thread.detach();  // the worker's own callback let go of the transport: it finishes on its own
  } else {
    _thread.join();
  }
}

void CurlTransport::Start(HttpRequestMessage request, TransferOptions options, SuccessBody successBody,
                          BodyProgress progress, Completion completion) {
  bool queued = false;
  bool first = false;
  {
    std::lock_guard lock(_state->mutex);
    if (!_state->stopping) {
      first = _state->queued.empty();
      _state->queued.push_back(Job{std::move(request), std::move(options), std::move(successBody), std::move(progress),
                                   std::move(completion)});
      _state->anyQueued.store(true, std::memory_order_release);
      queued = true;
    }
  }
  if (queued) {
    // One wake-up per batch, and only for a worker that is (about to be) asleep: the worker
    // takes the whole queue when it wakes, and looks at it before every sleep.
    if (first && _state->polling.load()) curl_multi_wakeup(_state->multi);
    return;
  }
  // Stopped (the process is exiting): fail at once instead of waiting for a worker that is gone.
  TransferResult result;
  result.error = "the HTTP client was shut down before the request was sent";
  result.requestNotSent = true;
  progress = nullptr;
  successBody = SuccessBody{};
  if (completion) completion(std::move(result));
}

void CurlTransport::Run(std::shared_ptr<State> state) {
  pthread_setname_np(pthread_self(), "quintar-http");  // names it in debuggers and profiles
  CURLM* multi = state->multi;
  std::vector<std::unique_ptr<Transfer>> running;
  // Finished transfers wait here, with their handles, for the next requests: a kept handle
  // costs far less than a new one.
  std::vector<std::unique_ptr<Transfer>> spare;
  std::vector<Job> incoming;

  auto complete = [&](Transfer* transfer) {
    auto it = std::find_if(running.begin(), running.end(), [&](const auto& t) { return t.get() == transfer; });
    if (it == running.end()) return;
    std::unique_ptr<Transfer> owned = std::move(*it);
    running.erase(it);
    if (owned->easy) curl_multi_remove_handle(multi, owned->easy);
    auto completion = std::move(owned->completion);
    auto result = std::move(owned->result);
    owned->Release();
    if (owned->easy && spare.size() < SPARE_TRANSFERS) spare.push_back(std::move(owned));
    owned.reset();
    if (completion) completion(std::move(result));
  };

  // Adds the transfer (new, or redirected) to the multi handle; a failure completes it.
  auto begin = [&](Transfer* transfer) {
    // A kept handle, or the one a redirect came on, was set up before.
    const bool configured = transfer->easy != nullptr;
    if (transfer->Prepare(configured) && curl_multi_add_handle(multi, transfer->easy) == CURLM_OK) return;
    if (transfer->result.error.empty()) transfer->result.error = "could not start the HTTP transfer";
    transfer->result.requestNotSent = transfer->redirects == 0;  // a redirect's first server saw it
    complete(transfer);
  };

  auto watchUntil = Clock::time_point::min();
  // Whether curl has something to do this round: a transfer was added, a socket is ready or
  // one of curl's own timers is due. A perform costs a poll per running transfer, so the
  // watching worker does not run one on every round.
  bool perform = true;
  for (;;) {
    bool stopping = false;
    if (state->anyQueued.load(std::memory_order_acquire)) {
      std::lock_guard lock(state->mutex);
      incoming.swap(state->queued);
      state->anyQueued.store(false, std::memory_order_relaxed);
      stopping = state->stopping;
    }
    for (auto& job : incoming) {
      std::unique_ptr<Transfer> transfer;
      if (spare.empty()) {
        transfer = std::make_unique<Transfer>();
      } else {
        transfer = std::move(spare.back());
        spare.pop_back();
      }
      transfer->Assign(std::move(job));
      Transfer* raw = transfer.get();
      running.push_back(std::move(transfer));
      begin(raw);
      perform = true;
    }
    incoming.clear();
    if (stopping) break;

    bool answered = false;
    if (perform) {
      int stillRunning = 0;
      curl_multi_perform(multi, &stillRunning);
      int left = 0;
      while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        Transfer* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, reinterpret_cast<char**>(&transfer));
        CURLcode code = message->data.result;
        curl_multi_remove_handle(multi, transfer->easy);
        if (code == CURLE_OK && transfer->TakeRedirect()) {
          begin(transfer);
          continue;
        }
        if (transfer->result.error.empty()) transfer->Finish(code);
        complete(transfer);
        answered = true;
      }
    }

    // Time-outs, and how long the poll may sleep before the next one is due.
    const auto now = Clock::now();
    auto wake = now + std::chrono::seconds(1);
    std::vector<Transfer*> expired;
    for (const auto& transfer : running) {
      if (transfer->deadline <= now) {
        expired.push_back(transfer.get());
      } else {
        wake = std::min(wake, transfer->deadline);
      }
    }
    for (Transfer* transfer : expired) {
      transfer->TimeOut();
      complete(transfer);
    }
    if (answered) watchUntil = now + FOLLOW_UP_WATCH;
    if (now < watchUntil) {
      // Watching: look at the sockets without sleeping and go round again; a request queued
      // now needs no wake-up.
      int ready = 0;
      long curlTimeoutMs = -1;
      if (curl_multi_poll(multi, nullptr, 0, 0, &ready) != CURLM_OK) ready = 1;
      perform = ready > 0 || (curl_multi_timeout(multi, &curlTimeoutMs) == CURLM_OK && curlTimeoutMs == 0);
      if (!perform && !state->anyQueued.load(std::memory_order_acquire)) std::this_thread::yield();
      continue;
    }
    const auto waitMs = std::chrono::ceil<std::chrono::milliseconds>(wake - now).count();
    // Announce the sleep, then look once more: a request queued before the announcement is
    // seen here, one queued after it sends a wake-up.
    state->polling.store(true);
    bool queued;
    {
      std::lock_guard lock(state->mutex);
      queued = !state->queued.empty() || state->stopping;
    }
    if (!queued) curl_multi_poll(multi, nullptr, 0, static_cast<int>(std::max<int64_t>(waitMs, 0)), nullptr);
    state->polling.store(false);
    perform = true;
  }

  // The last client is gone: whatever still runs ends as a failure.
  while (!running.empty()) {
    Transfer* transfer = running.front().get();
    transfer->result.error = "the HTTP client was shut down before the answer arrived";
    complete(transfer);
  }
  spare.clear();
}

}  // namespace Vornek::Framework::Networking
