/*
 * Sends a JSON POST through three layers, each a coroutine started by a thin method. PostCore
 * turns an HTTP failure into a flagged result, RetryCore repeats while that flag is set, and
 * ClientPostCore turns the last flagged result into a logged exception. The coroutines take shared
 * pointers and strings by value, so a running post does not depend on the object that started it.
 */
#include "framework/http/SerializationWebRequestClient.h"

#include <algorithm>
#include <cctype>

#include "framework/core/Debug.h"
#include "framework/core/Exceptions.h"
#include "framework/http/DownloadException.h"
#include "framework/http/SecretMasking.h"

namespace Vornek::Framework::Networking {

namespace {

Async::Task<WebRequestResult> PostCore(std::shared_ptr<HttpClient> client, std::string url, std::string data) {
  HttpRequestMessage request;
  request.method = "POST";
  request.uri = url;
  request.content = HttpContent{std::move(data), "application/json"};
  WebRequestResult result;
  try {
    auto exchange = client->SendAsync(std::move(request));
    Async::MovedResult answer(std::move(exchange));
    HttpResponseMessage response = co_await answer;
    if (response.IsSuccessStatusCode()) {
      result.text = std::move(response.body);
    } else {
      // The body of a failed answer is dropped; only this status line goes on as the error text.
      result.text = "HTTP/1.1 " + std::to_string(response.statusCode) + " " + HttpStatusName(response.statusCode);
      result.isError = true;
    }
  } catch (const HttpRequestException& e) {
    // Only HttpRequestException becomes a result that RetryCore can repeat; other exception types
    // are not caught here.
    result.text = e.what();
    result.isError = true;
  }
  co_return result;
}

Async::Task<WebRequestResult> RetryCore(std::shared_ptr<WebRequestSender> sender, uint8_t maxTries, std::string url,
                                        std::string data) {
  int attempts = 0;
  for (;;) {
    // Passes copies, since moving url or data would leave nothing to send on the next attempt.
    auto post = sender->Post(url, data);
    Async::MovedResult answer(std::move(post));
    WebRequestResult result = co_await answer;
    ++attempts;
    // With maxTries 3, two failures loop and the third result is returned, failed or not.
    if (!result.isError || attempts >= maxTries) co_return result;
  }
}

Async::Task<std::string> ClientPostCore(std::shared_ptr<RetriableWebRequestSender> sender, std::string url,
                                        std::string body) {
  auto post = sender->Post(url, body);
  Async::MovedResult answer(std::move(post));
  WebRequestResult result = co_await answer;
  if (result.isError) {
    // Masked once, before both uses, so the log line and the exception carry the same masked text.
    std::string text = SecretMasking::MaskText(result.text);
    Debug::LogError("SerializationWebRequestClient: post error - " + text);
    throw WebRequestException(text);
  }
  co_return std::move(result.text);
}

}  // namespace

WebRequestSender::WebRequestSender() : _client(std::make_shared<HttpClient>()) {}

Async::Task<WebRequestResult> WebRequestSender::Post(std::string url, std::string data) {
  return PostCore(_client, std::move(url), std::move(data));
}

// RetryCore posts once even for 0, so storing 1 keeps MaxTries() equal to the real number of
// attempts.
RetriableWebRequestSender::RetriableWebRequestSender(uint8_t maxTries)
    : _sender(std::make_shared<WebRequestSender>()), _maxTries(std::max<uint8_t>(maxTries, 1)) {}

Async::Task<WebRequestResult> RetriableWebRequestSender::Post(std::string url, std::string data) {
  return RetryCore(_sender, _maxTries, std::move(url), std::move(data));
}

SerializationWebRequestClient::SerializationWebRequestClient(std::shared_ptr<RetriableWebRequestSender> sender)
    : _sender(sender ? std::move(sender) : throw ArgumentNullException("sender")) {}

Async::Task<std::string> SerializationWebRequestClient::PostStringAsync(SerializedParameters parameters) {
  // Uses the URL and body alone; the query, progress and configureRequestMessage play no part on
  // this route.
  return ClientPostCore(_sender, parameters.url, parameters.jsonBody.value_or("null"));
}

// This and the methods below are not coroutines, so the exception leaves the call itself and no
// task is returned.
Async::Task<std::shared_ptr<MemoryStream>> SerializationWebRequestClient::GetStreamAsync(SerializedParameters) {
  throw NotImplementedException();
}
Async::Task<std::string> SerializationWebRequestClient::GetStringAsync(SerializedParameters) {
  throw NotImplementedException();
}
Async::Task<void> SerializationWebRequestClient::HeadAsync(SerializedParameters) { throw NotImplementedException(); }
Async::Task<void> SerializationWebRequestClient::PutAsync(SerializedParameters) { throw NotImplementedException(); }
Async::Task<std::string> SerializationWebRequestClient::PostAndDropAsync(SerializedParameters) {
  throw NotImplementedException();
}

}  // namespace Vornek::Framework::Networking
