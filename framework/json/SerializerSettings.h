// What a JSON read or write is told: how member and dictionary-key names are
// formed, how enumerations are written, and extra converters that take over
// chosen types. JsonSettings holds the app's two shared instances.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Vornek::Framework::Json {
class IJsonConverter;
}

namespace Vornek::Framework::Serialization {

enum class NamingStrategy { None, SnakeCase };

struct ContractResolver {
  NamingStrategy namingStrategy = NamingStrategy::None;
  bool processDictionaryKeys = false;

  // A name given explicitly by the record is used unchanged.
  std::string ResolvePropertyName(std::string_view declared, const char* explicitName = nullptr) const;
  // Keys of a dictionary being written; keys being read are taken as they stand.
  std::string ResolveDictionaryKey(std::string_view key) const;
};

enum class EnumHandling {
  Number,  // the serializer's default
  Name,    // as the string-enumeration converter writes them
};

struct SerializerSettings {
  ContractResolver contractResolver;
  EnumHandling enumHandling = EnumHandling::Number;
  // Consulted, in order, before the built-in conversion of every value.
  std::vector<std::shared_ptr<const Json::IJsonConverter>> converters;
};

}  // namespace Vornek::Framework::Serialization
