/*
 * Turns a redirect answer into the next request to send, or into nullopt when there is nothing to
 * follow. Both addresses are reduced to a normalised origin string, and comparing the two decides
 * whether credentials go along. The edits are made on a copy, so the caller's request stays as it
 * was.
 */
#include "framework/http/HttpRedirect.h"

#include <algorithm>
#include <string_view>

namespace Vornek::Framework::Networking {

namespace {

// "scheme://host:port" in lower case, the port made explicit; empty when not http(s).
std::string OriginOf(std::string_view uri) {
  std::string scheme;
  if (uri.size() >= 7 && EqualsIgnoreCase(uri.substr(0, 7), "http://")) {
    scheme = "http";
  } else if (uri.size() >= 8 && EqualsIgnoreCase(uri.substr(0, 8), "https://")) {
    scheme = "https";
  } else {
    return {};
  }
  std::string_view rest = uri.substr(scheme.size() + 3);
  std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
  // User info before the last '@' is not part of the origin.
  if (auto at = authority.rfind('@'); at != std::string_view::npos) authority.remove_prefix(at + 1);
  std::string origin = scheme + "://";
  for (char c : authority) origin += Text::ToLowerAscii(c);
  // A port is present when the last ':' follows any IPv6 literal's closing ']'.
  auto colon = origin.rfind(':');
  auto bracket = origin.rfind(']');
  bool hasPort = colon > scheme.size() + 2 && (bracket == std::string::npos || colon > bracket);
  if (!hasPort) origin += scheme == "https" ? ":443" : ":80";
  return origin;
}

void RemoveHeaders(HttpHeaders& headers, std::initializer_list<std::string_view> names) {
  std::erase_if(headers, [&](const auto& header) {
    return std::any_of(names.begin(), names.end(), [&](std::string_view name) { return EqualsIgnoreCase(header.first, name); });
  });
}

}  // namespace

bool IsFollowedRedirect(int statusCode) {
  return statusCode == 301 || statusCode == 302 || statusCode == 303 || statusCode == 307 || statusCode == 308;
}

std::optional<HttpRequestMessage> RedirectedRequest(const HttpRequestMessage& request, int statusCode,
                                                    const std::string& location) {
  if (!IsFollowedRedirect(statusCode)) return std::nullopt;
  const std::string newOrigin = OriginOf(location);
  if (newOrigin.empty()) return std::nullopt;

  HttpRequestMessage next = request;
  next.uri = location;
  const bool toGet = (statusCode == 303 && request.method != "GET" && request.method != "HEAD") ||
                     ((statusCode == 301 || statusCode == 302) && request.method == "POST");
  if (toGet) {
    next.method = "GET";
    next.content.reset();
    RemoveHeaders(next.headers, {"Content-Type", "Content-Length"});
  }
  if (OriginOf(request.uri) != newOrigin) RemoveHeaders(next.headers, {"Authorization", "Cookie", "Proxy-Authorization"});
  return next;
}

}  // namespace Vornek::Framework::Networking
