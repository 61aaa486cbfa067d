#include "framework/http/CurlTransport.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdlib>

namespace Vornek::Framework::Networking {

namespace {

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

struct CurlTransport::Transfer {
  HttpRequestMessage request;
  TransferOptions options;
  BodyProgress progress;
  Completion completion;
  CURL* easy = nullptr;
  curl_slist* headerList = nullptr;
  char errorBuffer[CURL_ERROR_SIZE] = {};
  TransferResult result;

  ~Transfer() {
    if (easy) curl_easy_cleanup(easy);
    if (headerList) curl_slist_free_all(headerList);
  }

  static size_t OnHeader(char* data, size_t size, size_t count, void* user) {
    auto* self = static_cast<Transfer*>(user);
    std::string_view line(data, size * count);
    auto& response = self->result.response;
    if (line.starts_with("HTTP/")) {
      // A new status line: a redirect or an interim answer came before; keep only the last block.
      response.headers.clear();
      response.contentLength.reset();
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

  static size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto* self = static_cast<Transfer*>(user);
    auto& response = self->result.response;
    response.body.append(data, size * count);
    if (self->progress) {
      self->progress(response.contentLength.value_or(-1), static_cast<int64_t>(response.body.size()));
    }
    return size * count;
  }

  bool Prepare() {
    easy = curl_easy_init();
    if (!easy) return false;
    curl_easy_setopt(easy, CURLOPT_URL, request.uri.c_str());
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorBuffer);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(options.totalTimeoutSeconds * 1000.0));
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 10L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    // curl sends a request again, unasked, when a kept-alive connection closes before any
    // answer; a request that must not arrive twice therefore takes a connection of its own.
    if (!request.repeatable) curl_easy_setopt(easy, CURLOPT_FRESH_CONNECT, 1L);
    if (!options.useProxy) {
      curl_easy_setopt(easy, CURLOPT_NOPROXY, "*");
    } else if (!options.noProxy.empty()) {
      curl_easy_setopt(easy, CURLOPT_NOPROXY, options.noProxy.c_str());
    }
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &Transfer::OnHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy, CURLOPT_PRIVATE, this);

    if (request.method == "GET") {
      curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    } else if (request.method == "POST") {
      curl_easy_setopt(easy, CURLOPT_POST, 1L);
    } else {
      curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, request.method.c_str());
    }
    if (request.content) {
      curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.content->bytes.size()));
      curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.content->bytes.data());
    } else if (request.method == "POST") {
      curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(0));
      curl_easy_setopt(easy, CURLOPT_POSTFIELDS, "");
    }

    for (const auto& [name, value] : request.headers) {
      headerList = curl_slist_append(headerList, (name + ": " + value).c_str());
    }
    if (request.content && !request.content->contentType.empty()) {
      headerList = curl_slist_append(headerList, ("Content-Type: " + request.content->contentType).c_str());
    } else {
      // curl would otherwise label a body-less POST as a form.
      headerList = curl_slist_append(headerList, "Content-Type:");
    }
    headerList = curl_slist_append(headerList, "Expect:");
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headerList);
    return true;
  }

  // Failures that come before the request is written (name lookup, connect, TLS handshake),
  // and only while nothing was written: after a redirect the first server has seen it.
  bool FailedBeforeSending(CURLcode code) const {
    switch (code) {
      case CURLE_UNSUPPORTED_PROTOCOL:
      case CURLE_URL_MALFORMAT:
      case CURLE_COULDNT_RESOLVE_PROXY:
      case CURLE_COULDNT_RESOLVE_HOST:
      case CURLE_COULDNT_CONNECT:
      case CURLE_SSL_CONNECT_ERROR:
      case CURLE_PEER_FAILED_VERIFICATION:
        break;
      default:
        return false;
    }
    long requestBytes = -1;
    return curl_easy_getinfo(easy, CURLINFO_REQUEST_SIZE, &requestBytes) == CURLE_OK && requestBytes == 0;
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
};

struct CurlTransport::State {
  std::mutex mutex;
  std::vector<std::unique_ptr<Transfer>> queued;
  bool stopping = false;
  CURLM* multi = curl_multi_init();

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
  }
  curl_multi_wakeup(_state->multi);
  if (!_thread.joinable()) return;
  if (_thread.get_id() == std::this_thread::get_id()) {
    _thread.detach();  // the worker's own callback let go of the transport: it finishes on its own
  } else {
    _thread.join();
  }
}

void CurlTransport::Start(HttpRequestMessage request, TransferOptions options, BodyProgress progress,
                          Completion completion) {
  auto transfer = std::make_unique<Transfer>();
  transfer->request = std::move(request);
  transfer->options = std::move(options);
  transfer->progress = std::move(progress);
  transfer->completion = std::move(completion);
  {
    std::lock_guard lock(_state->mutex);
    if (!_state->stopping) {
      _state->queued.push_back(std::move(transfer));
      transfer = nullptr;
    }
  }
  if (!transfer) {
    curl_multi_wakeup(_state->multi);
    return;
  }
  // Stopped (the process is exiting): fail at once instead of waiting for a worker that is gone.
  TransferResult result;
  result.error = "the HTTP client was shut down before the request was sent";
  result.requestNotSent = true;
  auto failed = std::move(transfer->completion);
  transfer.reset();
  if (failed) failed(std::move(result));
}

void CurlTransport::Run(std::shared_ptr<State> state) {
  CURLM* multi = state->multi;
  std::vector<std::unique_ptr<Transfer>> running;

  auto complete = [&](Transfer* transfer) {
    auto it = std::find_if(running.begin(), running.end(), [&](const auto& t) { return t.get() == transfer; });
    if (it == running.end()) return;
    std::unique_ptr<Transfer> owned = std::move(*it);
    running.erase(it);
    if (owned->easy) curl_multi_remove_handle(multi, owned->easy);
    auto completion = std::move(owned->completion);
    auto result = std::move(owned->result);
    owned.reset();
    if (completion) completion(std::move(result));
  };

  for (;;) {
    std::vector<std::unique_ptr<Transfer>> incoming;
    bool stopping;
    {
      std::lock_guard lock(state->mutex);
      incoming.swap(state->queued);
      stopping = state->stopping;
    }
    for (auto& transfer : incoming) {
      Transfer* raw = transfer.get();
      running.push_back(std::move(transfer));
      if (!raw->Prepare() || curl_multi_add_handle(multi, raw->easy) != CURLM_OK) {
        raw->result.error = "could not start the HTTP transfer";
        raw->result.requestNotSent = true;
        complete(raw);
      }
    }
    if (stopping) break;

    int stillRunning = 0;
    curl_multi_perform(multi, &stillRunning);
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
      if (message->msg != CURLMSG_DONE) continue;
      Transfer* transfer = nullptr;
      curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, reinterpret_cast<char**>(&transfer));
      CURLcode code = message->data.result;
      transfer->Finish(code);
      complete(transfer);
    }
    curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
  }

  // The last client is gone: whatever still runs ends as a failure.
  while (!running.empty()) {
    Transfer* transfer = running.front().get();
    transfer->result.error = "the HTTP client was shut down before the answer arrived";
    complete(transfer);
  }
}

}  // namespace Vornek::Framework::Networking
