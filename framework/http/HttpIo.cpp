/*
 * Turns a URL plus optional query or JSON text into a deferred request builder, hands that builder
 * to a sender and shapes the outcome as a stream, text or bare completion. The public calls only
 * pick a builder and a result shape. They meet in two coroutines, one that collects the body in a
 * memory stream and one that keeps no body, and the text result is layered on the stream one.
 * Nothing about the request is computed until the builder is invoked, so bad parameters show up
 * then and not when the builder is made.
 */
#include "framework/http/HttpIo.h"

#include "framework/core/Exceptions.h"
#include "framework/http/HttpSender.h"
#include "framework/http/QueryUriBuilder.h"
#include "framework/json/JsonCodec.h"
#include "framework/json/JsonSettings.h"

namespace Vornek::Framework::Networking {

namespace {

// Gives a query value its text. Strings come out without JSON quotes, true becomes "True", and an
// array or object becomes its JSON text. A null throws, so a null parameter stops the request from
// being built instead of being left out.
std::string ValueText(const Json::JsonValue& value) {
  if (value.is_string()) return value.get<std::string>();
  if (value.is_boolean()) return value.get<bool>() ? "True" : "False";
  // Must come before the is_number test, which also accepts floats; that later line therefore sees
  // integers only, such as 42 giving "42".
  if (value.is_number_float()) return Json::detail::NumberToString(value.get<double>());
  if (value.is_null()) throw ArgumentNullException("value");
  if (value.is_number()) return value.dump();
  return Json::Dump(value);
}

// The request and its sender live in the coroutine frames, so the HttpIo itself may go.
Async::Task<std::shared_ptr<MemoryStream>> StreamCore(std::shared_ptr<HttpClient> client,
                                                      std::shared_ptr<IHttpSender> sender,
                                                      RequestMessageBuilder builder, ProgressChanged progress) {
  // Thrown inside the coroutine body, so it goes to the task's promise, not straight out of the
  // call that made the task.
  if (!builder) throw ArgumentNullException("requestMessageBuilder");
  auto stream = std::make_shared<MemoryStream>();
  auto send = sender->SendRequestAndDownloadResponseAsync(client, stream, builder, progress);
  co_await send;
  // Rewinds after the send has finished, so the caller reads from the first byte. If the send
  // fails, the await throws and no stream is returned.
  stream->SetPosition(0);
  co_return stream;
}

// The body becomes the text in place: moved out of the stream, never copied.
Async::Task<std::string> StringCore(Async::Task<std::shared_ptr<MemoryStream>> streamTask) {
  std::shared_ptr<MemoryStream> stream = co_await streamTask;
  co_return DecodeBodyText(stream->TakeBytes());
}

// Creates no stream: the sender gets only the client, the builder and the progress callback, so a
// caller learns of success or failure and nothing else.
Async::Task<void> VoidCore(std::shared_ptr<HttpClient> client, std::shared_ptr<IHttpSender> sender,
                           RequestMessageBuilder builder, ProgressChanged progress) {
  if (!builder) throw ArgumentNullException("requestMessageBuilder");
  auto send = sender->SendRequestAsync(client, builder, progress);
  co_await send;
}

}  // namespace

HttpIo::HttpIo(std::shared_ptr<HttpClient> httpClient, SenderCreator httpDownloaderInstanceCreator)
    : _httpClient(std::move(httpClient)), _httpDownloaderInstanceCreator(std::move(httpDownloaderInstanceCreator)) {}

RequestMessageBuilder HttpIo::HttpGetRequestBuilder(std::string url, std::optional<HttpQuery> parameters,
                                                    ConfigureRequestMessage configureRequestMessage) {
  // Captures copies and builds a new message on each call, so the builder can outlive its maker
  // and run more than once.
  return [url, parameters, configureRequestMessage] {
    QueryUriBuilder builder(url);
    if (parameters) {
      // Both tests are needed: an object tree flagged as no dictionary fails the first, and an
      // array flagged as one fails the second. Absent parameters skip this block, and an empty
      // object adds nothing.
      if (!parameters->isDictionary || !parameters->tree.is_object()) {
        throw std::invalid_argument(
            "HttpGetRequestBuilder: Object to parameters is not implemented, use Dictionary instead");
      }
      // The tree was written with the call's settings, so its keys already follow their naming rule.
      for (const auto& [key, value] : parameters->tree.items()) builder.AddQueryParameter(key, ValueText(value));
    }
    HttpRequestMessage request;
    request.method = "GET";
    request.uri = builder.ToString();
    // Runs last, so the callback sees the finished message and can replace its method, URI or
    // content.
    if (configureRequestMessage) configureRequestMessage(request);
    return request;
  };
}

RequestMessageBuilder HttpIo::HttpPostRequestBuilder(std::string url, std::optional<std::string> jsonBody,
                                                     ConfigureRequestMessage configureRequestMessage) {
  return [url, jsonBody, configureRequestMessage] {
    HttpRequestMessage request;
    request.method = "POST";
    request.uri = url;
    // Presence decides, not length: an empty string still attaches content with the JSON type. The
    // text is copied because the builder may run again.
    if (jsonBody) request.content = HttpContent{*jsonBody, "application/json; charset=utf-8"};
    if (configureRequestMessage) configureRequestMessage(request);
    return request;
  };
}

Async::Task<std::shared_ptr<MemoryStream>> HttpIo::SendAndReturnStream(RequestMessageBuilder requestMessageBuilder,
                                                                       ProgressChanged progress) {
  // The creator runs here, before the coroutine is entered, so an exception from it leaves this
  // call directly.
  return StreamCore(_httpClient, _httpDownloaderInstanceCreator(), std::move(requestMessageBuilder),
                    std::move(progress));
}

Async::Task<std::string> HttpIo::SendAndReturnString(RequestMessageBuilder requestMessageBuilder,
                                                     ProgressChanged progress) {
  return StringCore(SendAndReturnStream(std::move(requestMessageBuilder), std::move(progress)));
}

Async::Task<void> HttpIo::SendAndReturnVoid(RequestMessageBuilder requestMessageBuilder, ProgressChanged progress) {
  return VoidCore(_httpClient, _httpDownloaderInstanceCreator(), std::move(requestMessageBuilder),
                  std::move(progress));
}

Async::Task<std::shared_ptr<MemoryStream>> HttpIo::GetAndReturnStream(std::string url, ProgressChanged progress,
                                                                      std::optional<HttpQuery> parameters,
                                                                      ConfigureRequestMessage configureRequestMessage) {
  return SendAndReturnStream(HttpGetRequestBuilder(std::move(url), std::move(parameters),
                                                   std::move(configureRequestMessage)),
                             std::move(progress));
}

Async::Task<std::string> HttpIo::GetAndReturnString(std::string url, ProgressChanged progress,
                                                    std::optional<HttpQuery> parameters,
                                                    ConfigureRequestMessage configureRequestMessage) {
  return SendAndReturnString(HttpGetRequestBuilder(std::move(url), std::move(parameters),
                                                   std::move(configureRequestMessage)),
                             std::move(progress));
}

Async::Task<std::string> HttpIo::PostAndReturnString(std::string url, ProgressChanged progress,
                                                     std::optional<std::string> jsonBody,
                                                     ConfigureRequestMessage configureRequestMessage) {
  return SendAndReturnString(
      HttpPostRequestBuilder(std::move(url), std::move(jsonBody), std::move(configureRequestMessage)),
      std::move(progress));
}

Async::Task<void> HttpIo::HeadAndReturnVoid(std::string url, ProgressChanged progress,
                                            std::optional<HttpQuery> parameters,
                                            ConfigureRequestMessage configureRequestMessage) {
  // The method stays GET unless configureRequestMessage changes it, which it can, as it runs after
  // the builder sets the method.
  return SendAndReturnVoid(HttpGetRequestBuilder(std::move(url), std::move(parameters),
                                                 std::move(configureRequestMessage)),
                           std::move(progress));
}

Async::Task<void> HttpIo::PutAndReturnVoid(std::string url, ProgressChanged progress,
                                           std::optional<std::string> jsonBody,
                                           ConfigureRequestMessage configureRequestMessage) {
  return SendAndReturnVoid(
      HttpPostRequestBuilder(std::move(url), std::move(jsonBody), std::move(configureRequestMessage)),
      std::move(progress));
}

}  // namespace Vornek::Framework::Networking
