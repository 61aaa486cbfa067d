// The app's two JSON conventions: snake_case names (dictionary keys included) for
// everything exchanged with the backend, and names as declared for everything the
// app stores itself. Calls given no settings use DefaultSettings().
#pragma once

#include <string>
#include <string_view>

#include "framework/json/SerializerSettings.h"

namespace Vornek::Framework::Serialization {

class JsonSettings {
 public:
  static const SerializerSettings& SnakeCaseSerializerSettings();
  static const ContractResolver& DefaultContractResolver();
  // The process-wide defaults: the default contract resolver, all else default.
  static const SerializerSettings& DefaultSettings();

  // userId -> user_id, imageURL -> image_url, URLValue -> url_value.
  static std::string ToSnakeCase(std::string_view name);
};

}  // namespace Vornek::Framework::Serialization
