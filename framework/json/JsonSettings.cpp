/*
 * Turns declared member names and dictionary keys into their JSON names and holds the shared
 * settings that select the convention. The resolver methods choose between the name as it stands
 * and ToSnakeCase, according to the resolver's own fields.
 */
#include "framework/json/JsonSettings.h"

namespace Vornek::Framework::Serialization {
namespace {

bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }
bool IsLower(char c) { return c >= 'a' && c <= 'z'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

// Looks only at ASCII letters and digits, so other bytes pass through unchanged. An underscore
// goes in only before a capital: level2Name gives level2_name, userID gives user_id, and my_Name
// gives my_name without doubling the underscore.
std::string JsonSettings::ToSnakeCase(std::string_view name) {
  std::string out;
  out.reserve(name.size() + 4);
  for (size_t i = 0; i < name.size(); ++i) {
    char c = name[i];
    if (!IsUpper(c)) {
      out += c;
      continue;
    }
    if (i > 0) {
      char prev = name[i - 1];
      bool afterWord = IsLower(prev) || IsDigit(prev);
      // The last capital of a run starts the next word: URLValue -> url_value.
      bool endsRun = IsUpper(prev) && i + 1 < name.size() && IsLower(name[i + 1]);
      if (afterWord || endsRun) out += '_';
    }
    out += static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

std::string ContractResolver::ResolvePropertyName(std::string_view declared, const char* explicitName) const {
  // Tested first, so an explicit name escapes snake_case even when that strategy is on.
  if (explicitName) return explicitName;
  if (namingStrategy == NamingStrategy::SnakeCase) return JsonSettings::ToSnakeCase(declared);
  return std::string(declared);
}

std::string ContractResolver::ResolveDictionaryKey(std::string_view key) const {
  // Needs both the strategy and the flag. Different keys can end up the same: userId and user_id
  // both give user_id.
  if (namingStrategy == NamingStrategy::SnakeCase && processDictionaryKeys) return JsonSettings::ToSnakeCase(key);
  return std::string(key);
}

// Function-local statics: created once, on first use, thread-safely.
const SerializerSettings& JsonSettings::SnakeCaseSerializerSettings() {
  static const SerializerSettings settings{ContractResolver{NamingStrategy::SnakeCase, true}, EnumHandling::Number, {}};
  return settings;
}

const ContractResolver& JsonSettings::DefaultContractResolver() {
  static const ContractResolver resolver{};
  return resolver;
}

const SerializerSettings& JsonSettings::DefaultSettings() {
  static const SerializerSettings settings{DefaultContractResolver(), EnumHandling::Number, {}};
  return settings;
}

}  // namespace Vornek::Framework::Serialization
