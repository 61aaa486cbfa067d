/*
 * Builds a URL by replacing its query with the collected pairs. AddQueryParameter only groups the
 * raw values; ToString does the escaping and assembly each time it is called, without changing the
 * builder, so pairs can still be added afterwards.
 */
#include "framework/http/QueryUriBuilder.h"

#include <cctype>

#include "framework/http/HttpMessages.h"

namespace Vornek::Framework::Networking {

QueryUriBuilder::QueryUriBuilder(std::string url) : _url(std::move(url)) {}

QueryUriBuilder& QueryUriBuilder::AddQueryParameter(std::string key, std::optional<std::string> value) {
  std::string text = value.value_or(std::string());
  // The first spelling of a key wins: a=1 followed by A=2 gives a=1,2.
  for (auto& [existing, values] : _queryParameters) {
    if (EqualsIgnoreCase(existing, key)) {
      values.push_back(std::move(text));
      return *this;
    }
  }
  _queryParameters.emplace_back(std::move(key), std::vector<std::string>{std::move(text)});
  return *this;
}

std::string QueryUriBuilder::EscapeDataString(std::string_view text) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  // Unsigned, because a negative char would break both isalnum and the index c >> 4. Byte 0xC3
  // becomes %C3.
  for (unsigned char c : text) {
    if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 0x0F];
    }
  }
  return out;
}

std::string QueryUriBuilder::ToString() const {
  if (_queryParameters.empty()) return _url;
  std::string query;
  for (const auto& [key, values] : _queryParameters) {
    if (!query.empty()) query += '&';
    query += EscapeDataString(key);
    query += '=';
    for (size_t i = 0; i < values.size(); ++i) {
      // This comma stays raw, while one inside a value becomes %2C.
      if (i > 0) query += ',';
      query += EscapeDataString(values[i]);
    }
  }
  // The fragment stays after the new query; the URL's old query is replaced.
  std::string base = _url;
  std::string fragment;
  // Cut before looking for '?', which a fragment may contain: /p#a?b with k=v gives /p?k=v#a?b.
  if (auto hash = base.find('#'); hash != std::string::npos) {
    fragment = base.substr(hash);
    base.resize(hash);
  }
  if (auto question = base.find('?'); question != std::string::npos) base.resize(question);
  return base + "?" + query + fragment;
}

}  // namespace Vornek::Framework::Networking
