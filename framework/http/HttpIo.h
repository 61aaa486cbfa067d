// Builds request messages (a JSON body for POST, a query for GET) and runs them through a
// new sender per request, returning the answer as a stream, as text or as nothing.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "framework/http/IHttpSender.h"
#include "framework/json/SerializerSettings.h"
#include "framework/json/JsonText.h"

namespace Vornek::Framework::Networking {

using ConfigureRequestMessage = std::function<void(HttpRequestMessage&)>;
using Serialization::SerializerSettings;

// The GET parameters as a JSON tree, written with the call's settings (which name the keys);
// only a dictionary may become a query.
struct HttpQuery {
  Json::JsonValue tree;
  bool isDictionary = true;
};

class HttpIo {
 public:
  using SenderCreator = std::function<std::shared_ptr<IHttpSender>()>;

  HttpIo(std::shared_ptr<HttpClient> httpClient, SenderCreator httpDownloaderInstanceCreator);

  Async::Task<std::shared_ptr<MemoryStream>> GetAndReturnStream(std::string url, ProgressChanged progress,
                                                                std::optional<HttpQuery> parameters,
                                                                ConfigureRequestMessage configureRequestMessage);
  Async::Task<std::string> GetAndReturnString(std::string url, ProgressChanged progress,
                                              std::optional<HttpQuery> parameters,
                                              ConfigureRequestMessage configureRequestMessage);
  // jsonBody: the request's JSON text; none sends no content at all.
  Async::Task<std::string> PostAndReturnString(std::string url, ProgressChanged progress,
                                               std::optional<std::string> jsonBody,
                                               ConfigureRequestMessage configureRequestMessage);
  // A GET (not HEAD) with the query; the answer is not read.
  Async::Task<void> HeadAndReturnVoid(std::string url, ProgressChanged progress, std::optional<HttpQuery> parameters,
                                      ConfigureRequestMessage configureRequestMessage);
  // A POST (not PUT) with the JSON body; the answer is not read.
  Async::Task<void> PutAndReturnVoid(std::string url, ProgressChanged progress, std::optional<std::string> jsonBody,
                                     ConfigureRequestMessage configureRequestMessage);

  static RequestMessageBuilder HttpGetRequestBuilder(std::string url, std::optional<HttpQuery> parameters,
                                                     ConfigureRequestMessage configureRequestMessage);
  static RequestMessageBuilder HttpPostRequestBuilder(std::string url, std::optional<std::string> jsonBody,
                                                      ConfigureRequestMessage configureRequestMessage);

 private:
  Async::Task<std::shared_ptr<MemoryStream>> SendAndReturnStream(RequestMessageBuilder requestMessageBuilder,
                                                                 ProgressChanged progress);
  Async::Task<std::string> SendAndReturnString(RequestMessageBuilder requestMessageBuilder, ProgressChanged progress);
  Async::Task<void> SendAndReturnVoid(RequestMessageBuilder requestMessageBuilder, ProgressChanged progress);

  std::shared_ptr<HttpClient> _httpClient;
  SenderCreator _httpDownloaderInstanceCreator;
};

}  // namespace Vornek::Framework::Networking
