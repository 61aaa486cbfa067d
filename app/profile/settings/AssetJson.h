// Checked reads of settings-asset JSON: each reader names the file and the field in the
// SettingsAssetError it raises, so a bad asset is reported precisely.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Vornek::Quintar::AssetJson {

using Json = nlohmann::ordered_json;

class Reader {
 public:
  Reader(const Json& object, std::filesystem::path file, std::string path = {});

  // A non-empty string.
  std::string String(std::string_view key) const;
  // An absolute http or https address.
  std::string Url(std::string_view key) const;
  // A finite number >= 0; `fallback` when the key is absent.
  float Seconds(std::string_view key, float fallback) const;
  // A nested object.
  Reader Object(std::string_view key) const;
  const Json& Value(std::string_view key) const;
  const Json& Raw() const { return _object; }

  [[noreturn]] void Fail(std::string_view key, const std::string& reason) const;
  const std::filesystem::path& File() const { return _file; }

 private:
  std::string FieldName(std::string_view key) const;

  const Json& _object;
  std::filesystem::path _file;
  std::string _path;
};

bool IsHttpUrl(std::string_view text);

}  // namespace Vornek::Quintar::AssetJson
