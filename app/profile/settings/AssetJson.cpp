/*
 * Hands out the fields of one JSON object checked, throwing at the first that breaks a rule.
 * Required fields go through Value, which insists on presence, while Seconds looks its key up
 * itself to allow a fallback. A reader refers to the JSON without copying it, so the parsed
 * document must outlive it and its nested readers.
 */
#include "app/profile/settings/AssetJson.h"

#include <cmath>
#include <limits>

#include "app/profile/settings/SettingsAssets.h"

namespace Vornek::Quintar::AssetJson {

Reader::Reader(const Json& object, std::filesystem::path file, std::string path)
    : _object(object), _file(std::move(file)), _path(std::move(path)) {
  if (!_object.is_object())
    throw SettingsAssetError(_file, (_path.empty() ? std::string("the file") : "\"" + _path + "\"") +
                                        " must be a JSON object");
}

// Key "url" inside object "links" is reported as "links.url"; at the root the key stands alone.
std::string Reader::FieldName(std::string_view key) const {
  return _path.empty() ? std::string(key) : _path + "." + std::string(key);
}

void Reader::Fail(std::string_view key, const std::string& reason) const {
  throw SettingsAssetError(_file, "field \"" + FieldName(key) + "\" " + reason);
}

const Json& Reader::Value(std::string_view key) const {
  auto it = _object.find(std::string(key));
  if (it == _object.end()) Fail(key, "is missing");
  return *it;
}

std::string Reader::String(std::string_view key) const {
  const Json& value = Value(key);
  if (!value.is_string()) Fail(key, "must be a string");
  auto text = value.get<std::string>();
  if (text.empty()) Fail(key, "must not be empty");
  return text;
}

std::string Reader::Url(std::string_view key) const {
  auto text = String(key);
  if (!IsHttpUrl(text)) Fail(key, "must be an absolute http or https address, got \"" + text + "\"");
  return text;
}

float Reader::Seconds(std::string_view key, float fallback) const {
  auto it = _object.find(std::string(key));
  if (it == _object.end()) return fallback;
  if (!it->is_number()) Fail(key, "must be a number of seconds");
  double value = it->get<double>();
  if (!std::isfinite(value) || value < 0) Fail(key, "must be a finite number of seconds, not negative");
  // Must precede the cast: 1e39 is a finite double but exceeds the float range, where the
  // conversion is undefined.
  if (value > std::numeric_limits<float>::max()) Fail(key, "is too large for a float");
  return static_cast<float>(value);
}

Reader Reader::Object(std::string_view key) const {
  const Json& value = Value(key);
  if (!value.is_object()) Fail(key, "must be a JSON object");
  return Reader(value, _file, FieldName(key));
}

bool IsHttpUrl(std::string_view text) {
  std::string_view rest;
  if (text.rfind("https://", 0) == 0)
    rest = text.substr(8);
  else if (text.rfind("http://", 0) == 0)
    rest = text.substr(7);
  else
    return false;
  auto hostEnd = rest.find_first_of("/?#");
  auto host = rest.substr(0, hostEnd);
  if (host.empty()) return false;
  // The unsigned cast keeps UTF-8 bytes above 0x7f from turning negative and being taken for
  // control characters.
  for (char c : text)
    if (static_cast<unsigned char>(c) <= ' ' || c == '\\' || c == 0x7f) return false;
  return true;
}

}  // namespace Vornek::Quintar::AssetJson
