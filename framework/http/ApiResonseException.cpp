/*
 * Builds the masked message while error is still intact: the base class is initialised before
 * _error, which only then takes the record by move.
 */
#include "framework/http/ApiResonseException.h"

#include "framework/http/SecretMasking.h"

namespace Vornek::Framework::Networking::WebApi {

ApiResonseException::ApiResonseException(const std::string& requestUrl, ErrorResponseData error)
    : std::runtime_error(SecretMasking::MaskText("Error in API response. Code: " + error.code +
                                                 " Message: " + error.text + " Requested api host: " + requestUrl)),
      _error(std::move(error)) {}

}  // namespace Vornek::Framework::Networking::WebApi
