// Typed JSON calls over an HTTP route. A call's settings travel in one Parameters record;
// the typed operations write the request with them, run the route's untyped operation and
// populate the caller's object from the JSON answer (an empty answer populates nothing).
// A route implements the five untyped operations.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include "framework/http/HttpIo.h"
#include "framework/json/JsonCodec.h"
#include "framework/json/JsonSerializationException.h"
#include "framework/json/JsonSettings.h"
#include "rx/ReactiveProperty.h"

namespace Vornek::Framework::Networking {

template <class TInput>
struct Parameters {
  std::string url;
  std::optional<TInput> queryData;  // POST: the JSON body; GET: the query (a dictionary)
  std::shared_ptr<::Rx::ReactiveProperty<int>> progressPercentage;
  const SerializerSettings* serializerSettings = nullptr;    // null: the default settings
  const SerializerSettings* deserializerSettings = nullptr;  // null: the default settings
  ConfigureRequestMessage configureRequestMessage;
};

// A call with its request already written.
struct SerializedParameters {
  std::string url;
  std::optional<std::string> jsonBody;  // none: the request object was null
  std::optional<HttpQuery> query;
  std::shared_ptr<::Rx::ReactiveProperty<int>> progressPercentage;
  ConfigureRequestMessage configureRequestMessage;
};

template <class T>
concept Dictionary = requires {
  typename T::key_type;
  typename T::mapped_type;
};

// Rethrows a JSON error of an answer without what could quote a credential: the token a
// parse error last read, a credential member's value that did not fit its type.
[[noreturn]] void RethrowAnswerJsonError(const Serialization::JsonSerializationException& error);

// Fills `to` from the JSON text; nothing happens for an empty text or a null target.
template <class TOutput>
void PopulateObject(const std::string& text, TOutput* to, const SerializerSettings* settings) {
  if (text.empty() || !to) return;
  try {
    Json::PopulateFromJsonValue(Json::Parse(text), *to,
                                settings ? *settings : Serialization::JsonSettings::DefaultSettings());
  } catch (const Serialization::JsonSerializationException& error) {
    RethrowAnswerJsonError(error);
  }
}

class ISerializationHttpClient {
 public:
  virtual ~ISerializationHttpClient() = default;

  virtual Async::Task<std::shared_ptr<MemoryStream>> GetStreamAsync(SerializedParameters parameters) = 0;
  virtual Async::Task<std::string> GetStringAsync(SerializedParameters parameters) = 0;
  virtual Async::Task<std::string> PostStringAsync(SerializedParameters parameters) = 0;
  virtual Async::Task<void> HeadAsync(SerializedParameters parameters) = 0;
  virtual Async::Task<void> PutAsync(SerializedParameters parameters) = 0;
  // The route of Post (whose answer is dropped); the HTTP route posts as PostStringAsync does.
  virtual Async::Task<std::string> PostAndDropAsync(SerializedParameters parameters) {
    return PostStringAsync(std::move(parameters));
  }

  template <class TInput>
  Async::Task<std::shared_ptr<MemoryStream>> GetAsStream(Parameters<TInput> parameters) {
    return GetStreamAsync(ForGet(parameters));
  }
  template <class TInput, class TOutput>
  Async::Task<void> GetAndDeserializeTo(std::shared_ptr<TOutput> to, Parameters<TInput> parameters) {
    auto text = GetStringAsync(ForGet(parameters));
    return Populate(std::move(text), std::move(to), Settings(parameters.deserializerSettings));
  }
  template <class TInput, class TOutput>
  Async::Task<void> PostAndDeserializeTo(std::shared_ptr<TOutput> to, Parameters<TInput> parameters) {
    auto text = PostStringAsync(ForPost(parameters));
    return Populate(std::move(text), std::move(to), Settings(parameters.deserializerSettings));
  }
  // The answer is read and dropped.
  template <class TInput>
  Async::Task<void> Post(Parameters<TInput> parameters) {
    auto text = PostAndDropAsync(ForPost(parameters));
    return Populate<int>(std::move(text), nullptr, nullptr);
  }
  template <class TInput>
  Async::Task<void> Head(Parameters<TInput> parameters) {
    return HeadAsync(ForGet(parameters));
  }
  template <class TInput>
  Async::Task<void> Put(Parameters<TInput> parameters) {
    return PutAsync(ForPost(parameters));
  }

  template <class TInput>
  static SerializedParameters ForPost(const Parameters<TInput>& parameters) {
    SerializedParameters out = Common(parameters);
    if (parameters.queryData) {
      out.jsonBody = Json::Dump(Json::ToJsonValue(*parameters.queryData, Settings(parameters.serializerSettings)));
    }
    return out;
  }
  template <class TInput>
  static SerializedParameters ForGet(const Parameters<TInput>& parameters) {
    SerializedParameters out = Common(parameters);
    if (parameters.queryData) {
      out.query = HttpQuery{Json::ToJsonValue(*parameters.queryData, Settings(parameters.serializerSettings)),
                            Dictionary<TInput>};
    }
    return out;
  }

 private:
  static const SerializerSettings& Settings(const SerializerSettings* settings) {
    return settings ? *settings : Serialization::JsonSettings::DefaultSettings();
  }
  template <class TInput>
  static SerializedParameters Common(const Parameters<TInput>& parameters) {
    SerializedParameters out;
    out.url = parameters.url;
    out.progressPercentage = parameters.progressPercentage;
    out.configureRequestMessage = parameters.configureRequestMessage;
    return out;
  }
  template <class TOutput>
  static Async::Task<void> Populate(Async::Task<std::string> textTask, std::shared_ptr<TOutput> to,
                                    const SerializerSettings* settings) {
    Async::MovedResult answer(std::move(textTask));
    std::string text = co_await answer;
    PopulateObject(text, to.get(), settings);
  }
  template <class TOutput>
  static Async::Task<void> Populate(Async::Task<std::string> textTask, std::shared_ptr<TOutput> to,
                                    const SerializerSettings& settings) {
    return Populate(std::move(textTask), std::move(to), &settings);
  }
};

}  // namespace Vornek::Framework::Networking
