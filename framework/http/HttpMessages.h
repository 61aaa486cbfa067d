// The request and response messages of the HTTP client, and its transport failure.
// A message owns its bytes; the client copies nothing back into a request.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/text/Ascii.h"

namespace Vornek::Framework::Networking {

// Header lists keep their order and allow repeats; names compare without case.
using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

// Header names and query keys compare without regard to ASCII letter case.
using Text::EqualsIgnoreCase;

std::optional<std::string> FindHeader(const HttpHeaders& headers, std::string_view name);
void SetHeader(HttpHeaders& headers, std::string name, std::string value);

struct HttpContent {
  std::string bytes;
  std::string contentType;  // full Content-Type header value, e.g. "application/json; charset=utf-8"
};

struct HttpRequestMessage {
  std::string method = "GET";
  std::string uri;
  HttpHeaders headers;
  std::optional<HttpContent> content;  // none: no body and no Content-Type
  // False for a request that must not reach the server twice (it is not idempotent: a
  // payout, a purchase): a retrying sender then makes a single attempt.
  bool repeatable = true;
};

struct HttpResponseMessage {
  int statusCode = 0;
  HttpHeaders headers;
  std::optional<int64_t> contentLength;  // the Content-Length header, when the answer declared one
  std::string body;                      // empty when the success body went to a destination or was dropped
  int64_t bodyBytesReceived = 0;         // wherever they went

  bool IsSuccessStatusCode() const { return statusCode >= 200 && statusCode <= 299; }
};

// A failure below HTTP: no connection, time-out, a connection dropped mid-answer, a body cut short.
class HttpRequestException : public std::runtime_error {
 public:
  explicit HttpRequestException(const std::string& message, bool requestNotSent = false)
      : std::runtime_error(message), _requestNotSent(requestNotSent) {}

  // True only when the failure came before any byte of the request left (the host could
  // not be resolved or connected to): the server surely never saw it. Otherwise it may have.
  bool RequestNotSent() const { return _requestNotSent; }

 private:
  bool _requestNotSent;
};

}  // namespace Vornek::Framework::Networking
