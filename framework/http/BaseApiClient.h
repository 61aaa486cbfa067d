// The base of every backend client for calls without credentials. Each operation is one
// JSON POST of a request record to the base address joined with a literal path
// ("config/common"), with snake_case names, read back from the answer envelope. Transport
// errors and 5xx answers are retried by the sender (3 attempts, 5 s apart) unless the call
// is not safe to repeat (SendMode::Once: one attempt); a failure is logged once here, at
// exception level, and faults the returned task.
//
//   class CommonApiClient : public BaseApiClient {
//    public:
//     explicit CommonApiClient(std::string host) : BaseApiClient(std::move(host)) {}
//     Async::Task<CommonConfigData> GetCommonConfigAsync() {
//       return PostAndDeserializeToAsync<CommonConfigData>("config/common");
//     }
//   };
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/Log.h"
#include "framework/core/BaseDisposable.h"
#include "framework/core/Debug.h"
#include "framework/http/ApiResonseException.h"
#include "framework/http/ApiResponseData.h"
#include "framework/http/ISerializationHttpClient.h"
#include "framework/http/SecretMasking.h"
#include "framework/json/RawJson.h"

namespace Vornek::Framework::Networking {

class BaseApiClient : public BaseDisposable {
 public:
  // Named once here so every client declares its calls as Task<...>.
  template <class T>
  using Task = Async::Task<T>;

  // Once: for a call that must not reach the server twice (a payout, a purchase); the
  // transport then makes a single attempt, so a failure may or may not have been applied.
  enum class SendMode { Repeatable, Once };

  static constexpr int HTTP_SEND_RETRY_COUNT = 3;
  static constexpr int HTTP_SEND_RETRY_DELAY_SECONDS = 5;
  static constexpr const char* USER_AGENT_PRODUCT = "dralvixgaming-quintar-v";

  // "dralvixgaming-quintar-v" followed by the app's version.
  static std::string UserAgent();

  // True when a call's failure surely came before its request reached the server (no
  // connection could be made, or nothing was sent at all), so sending it again cannot
  // apply it twice. False for everything else, an answer of any kind included.
  static bool FailedBeforeReachingServer(std::exception_ptr failure);
  // True when a call failed on the way (no answer at all, or a 5xx answer: the server failed
  // on its side), so the same call may well succeed later. False for an answer the server
  // meant (a refusal, any other status) and for a malformed one.
  static bool IsTransientFailure(std::exception_ptr failure);

 protected:
  // A blank apiUri throws ArgumentNullException("apiUri"). Base addresses end with "/".
  explicit BaseApiClient(std::string apiUri);

  template <class TInput>
  Async::Task<void> PostAsync(std::string path, TInput requestData, SendMode mode = SendMode::Repeatable) {
    return CallAsync<void, TInput>(_httpClient, _apiUri + path, std::optional<TInput>(std::move(requestData)),
                                   _serializerSettings, mode);
  }
  // Posts no body at all (no content, no content type).
  template <class TOutput>
  Async::Task<TOutput> PostAndDeserializeToAsync(std::string path, SendMode mode = SendMode::Repeatable) {
    return CallAsync<TOutput, Json::RawJson>(_httpClient, _apiUri + path, std::nullopt, _serializerSettings, mode);
  }
  template <class TOutput, class TInput>
  Async::Task<TOutput> PostAndDeserializeToAsync(std::string path, TInput requestData,
                                                 SendMode mode = SendMode::Repeatable) {
    return CallAsync<TOutput, TInput>(_httpClient, _apiUri + path, std::optional<TInput>(std::move(requestData)),
                                      _serializerSettings, mode);
  }

  // Logs a failure of this layer (masked) at exception level and hands back a faulted task.
  template <class TOutput>
  static Async::Task<TOutput> LoggedFault(std::exception_ptr failure) {
    LogFailure(failure);
    return Async::Task<TOutput>::FromException(failure);
  }
  static void LogFailure(std::exception_ptr failure);

  const std::string _apiUri;
  std::shared_ptr<ISerializationHttpClient> _httpClient;
  const SerializerSettings* _serializerSettings;

 private:
  // Static with every input by value: the call does not need the client object to live on.
  template <class TOutput, class TInput>
  static Async::Task<TOutput> CallAsync(std::shared_ptr<ISerializationHttpClient> client, std::string url,
                                        std::optional<TInput> requestData, const SerializerSettings* settings,
                                        SendMode mode) {
    std::exception_ptr failure;
    try {
      Parameters<TInput> parameters;
      parameters.url = url;
      parameters.queryData = std::move(requestData);
      parameters.serializerSettings = settings;
      parameters.deserializerSettings = settings;
      if (mode == SendMode::Once)
        parameters.configureRequestMessage = [](HttpRequestMessage& m) { m.repeatable = false; };
      if constexpr (std::is_void_v<TOutput>) {
        auto envelope = std::make_shared<WebApi::ApiResponseData<>>();
        auto post = client->PostAndDeserializeTo(envelope, std::move(parameters));
        co_await post;
        if (envelope->success) co_return;
        throw WebApi::ApiResonseException(url, envelope->error);
      } else {
        auto envelope = std::make_shared<WebApi::ApiResponseData<TOutput>>();
        auto post = client->PostAndDeserializeTo(envelope, std::move(parameters));
        co_await post;
        if (envelope->success) co_return std::move(envelope->result);
        throw WebApi::ApiResonseException(url, envelope->error);
      }
    } catch (...) {
      failure = std::current_exception();
    }
    LogFailure(failure);
    std::rethrow_exception(failure);
  }
};

}  // namespace Vornek::Framework::Networking
