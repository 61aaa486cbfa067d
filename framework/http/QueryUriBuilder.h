// Composes a URL's query from key/value pairs. Keys keep their first-added order and merge
// without regard to letter case (a repeated key adds a value; values are joined by ",").
// Keys and values are percent-encoded as URI components, so "&", "=", "?", "#" and "+"
// inside them cannot change the query's structure.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Vornek::Framework::Networking {

class QueryUriBuilder {
 public:
  explicit QueryUriBuilder(std::string url);

  // A null value is sent as empty text.
  QueryUriBuilder& AddQueryParameter(std::string key, std::optional<std::string> value);

  // The whole URI. With pairs, their query replaces the URL's own; without, the URL is unchanged.
  std::string ToString() const;

  // Percent-encodes everything but the unreserved characters (A-Z a-z 0-9 - . _ ~), as UTF-8 bytes.
  static std::string EscapeDataString(std::string_view text);

 private:
  std::string _url;
  std::vector<std::pair<std::string, std::vector<std::string>>> _queryParameters;
};

}  // namespace Vornek::Framework::Networking
