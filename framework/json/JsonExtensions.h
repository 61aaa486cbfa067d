// How the HTTP serialization client fills a response object it was given.
#pragma once

#include <string_view>

#include "framework/json/JsonConverter.h"

namespace Vornek::Framework::Networking::Extensions {

class JsonExtensions {
 public:
  // Nothing for empty data or a null target; default settings when none are given.
  template <class TOutput>
  static void PopulateObject(TOutput* to, std::string_view data,
                             const Serialization::SerializerSettings* deserializerSettings = nullptr) {
    if (data.empty() || to == nullptr) return;
    if (deserializerSettings)
      Serialization::JsonConverter::PopulateObject(*to, data, *deserializerSettings);
    else
      Serialization::JsonConverter::PopulateObject(*to, data);
  }
};

}  // namespace Vornek::Framework::Networking::Extensions
