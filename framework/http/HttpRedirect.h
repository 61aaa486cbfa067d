// The request that follows a redirect answer, by the rules browsers and libcurl share:
// 303 turns every method but GET and HEAD into a GET without body; 301 and 302 turn a POST
// into a GET without body and keep any other method with its body; 307 and 308 keep method
// and body. A dropped body takes its Content-Type and Content-Length along, and a new
// origin (scheme, host or port) does not get the credentials headers (Authorization,
// Cookie, Proxy-Authorization), as libcurl does for the headers it is given.
//
//   if (auto next = RedirectedRequest(request, 303, absoluteLocation)) Send(*next);
#pragma once

#include <optional>
#include <string>

#include "framework/http/HttpMessages.h"

namespace Vornek::Framework::Networking {

// The redirect answers that are followed.
bool IsFollowedRedirect(int statusCode);

// Nullopt when `statusCode` is not a followed redirect or `location` (absolute, already
// resolved against the request's URI) is not an http or https address.
std::optional<HttpRequestMessage> RedirectedRequest(const HttpRequestMessage& request, int statusCode,
                                                    const std::string& location);

}  // namespace Vornek::Framework::Networking
