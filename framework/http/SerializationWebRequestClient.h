// The second route of the typed JSON calls, as the engine's own web requests behave: a raw
// JSON POST whose failure comes back as a flag and a text, repeated at once up to maxTries.
// Only post-and-populate exists; the other operations throw NotImplementedException when
// called. A post that still fails is logged and faults the task (it is not reported as a
// success). Runs on the same libcurl transport as the HTTP route.
#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

#include "framework/http/ISerializationHttpClient.h"

namespace Vornek::Framework::Networking {

class NotImplementedException : public std::logic_error {
 public:
  NotImplementedException() : std::logic_error("The method or operation is not implemented.") {}
};

// A failed post of the web-request route; the message is its error text.
class WebRequestException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct WebRequestResult {
  std::string text;  // the answer's body, or the error text
  bool isError = false;
};

class WebRequestSender {
 public:
  WebRequestSender();
  // One POST with "Content-Type: application/json" and `data` as raw bytes. Transport
  // failures and non-2xx answers are errors ("HTTP/1.1 503 ServiceUnavailable").
  Async::Task<WebRequestResult> Post(std::string url, std::string data);

 private:
  std::shared_ptr<HttpClient> _client;
};

class RetriableWebRequestSender {
 public:
  explicit RetriableWebRequestSender(uint8_t maxTries);  // 0 is stored as 1
  // No pause between attempts; the last result is returned.
  Async::Task<WebRequestResult> Post(std::string url, std::string data);
  uint8_t MaxTries() const { return _maxTries; }

 private:
  std::shared_ptr<WebRequestSender> _sender;
  uint8_t _maxTries;
};

class SerializationWebRequestClient final : public ISerializationHttpClient {
 public:
  explicit SerializationWebRequestClient(std::shared_ptr<RetriableWebRequestSender> sender);

  Async::Task<std::shared_ptr<MemoryStream>> GetStreamAsync(SerializedParameters parameters) override;
  Async::Task<std::string> GetStringAsync(SerializedParameters parameters) override;
  // The body is the request's JSON, or the text null for a null request.
  Async::Task<std::string> PostStringAsync(SerializedParameters parameters) override;
  Async::Task<void> HeadAsync(SerializedParameters parameters) override;
  Async::Task<void> PutAsync(SerializedParameters parameters) override;
  Async::Task<std::string> PostAndDropAsync(SerializedParameters parameters) override;

 private:
  std::shared_ptr<RetriableWebRequestSender> _sender;
};

}  // namespace Vornek::Framework::Networking
