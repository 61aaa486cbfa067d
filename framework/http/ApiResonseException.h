// The backend answered with "success": false. Carries the envelope's error record; the
// message names its code and text and the full request URL (e-mail addresses masked).
#pragma once

#include <stdexcept>
#include <string>

#include "framework/http/ApiResponseData.h"

namespace Vornek::Framework::Networking::WebApi {

class ApiResonseException : public std::runtime_error {
 public:
  ApiResonseException(const std::string& requestUrl, ErrorResponseData error);

  const ErrorResponseData& Error() const { return _error; }

 private:
  ErrorResponseData _error;
};

}  // namespace Vornek::Framework::Networking::WebApi
