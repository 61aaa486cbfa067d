// The backend's answer envelope {"success", "error" {"code", "text", "data"}, "result"}.
// ApiResponseData<> has no result; ApiResponseData<T> adds one. Absent members keep their
// defaults (success false, an empty error, a default result).
#pragma once

#include <string>

#include "framework/json/JsonFields.h"
#include "framework/json/RawJson.h"

namespace Vornek::Framework::Networking::WebApi {

struct ErrorResponseData {
  std::string code;
  std::string text;
  Json::RawJson data;  // the "data" member as unparsed JSON text

  bool operator==(const ErrorResponseData&) const = default;
};
QUINTAR_JSON_RECORD(ErrorResponseData, code, text, data)

template <class TData = void>
struct ApiResponseData;

template <>
struct ApiResponseData<void> {
  bool success = false;
  ErrorResponseData error;
};
QUINTAR_JSON_RECORD(ApiResponseData<void>, success, error)

template <class TData>
struct ApiResponseData : ApiResponseData<void> {
  TData result{};
  QUINTAR_JSON_FRIEND(ApiResponseData, success, error, result)
};

struct ErrorResponseCodes {
  static constexpr const char* InvalidTokenCode = "token_invalid";
};

}  // namespace Vornek::Framework::Networking::WebApi
