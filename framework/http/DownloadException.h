// An HTTP answer whose status is not a success. The message names the status, the answer's
// body and the request's host and body, with credentials and e-mail addresses masked:
// failures are logged and error lines feed analytics.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace Vornek::Framework::Networking {

class DownloadException : public std::runtime_error {
 public:
  DownloadException(std::string_view requestUri, std::string_view requestBody, int responseCode,
                    std::string_view responseBody);

  int ResponseCode() const { return _responseCode; }

 private:
  int _responseCode;
};

// The status's name as HTTP client libraries spell it ("NotFound", "ServiceUnavailable");
// a code without a name gives its number.
std::string HttpStatusName(int code);

}  // namespace Vornek::Framework::Networking
