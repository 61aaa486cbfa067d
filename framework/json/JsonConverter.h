// The app's JSON operations. Without settings they use JsonSettings::DefaultSettings()
// (names as declared, enumerations as numbers: the stored form); the backend clients
// pass JsonSettings::SnakeCaseSerializerSettings(). Every failure to read is a
// JsonSerializationException naming the bad member's path.
//
//   std::string text = JsonConverter::SerializeToJson(record);
//   auto copy = JsonConverter::DeserializeFromJson<RoomStorageData>(text);
#pragma once

#include <istream>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Workers.h"
#include "framework/core/Task.h"
#include "framework/json/JsonCodec.h"
#include "framework/json/JsonSettings.h"

namespace Vornek::Framework::Serialization {

class JsonConverter {
 public:
  static std::string SerializeToJson(std::nullptr_t) { return "null"; }
  static std::string SerializeToJson(std::nullptr_t, const SerializerSettings&) { return "null"; }

  template <class T>
  static std::string SerializeToJson(const T& obj) {
    return SerializeToJson(obj, JsonSettings::DefaultSettings());
  }
  template <class T>
  static std::string SerializeToJson(const T& obj, const SerializerSettings& settings) {
    return Json::Dump(Json::ToJsonValue(obj, settings));
  }

  template <class T>
  static T DeserializeFromJson(std::string_view jsonSource) {
    return DeserializeFromJson<T>(jsonSource, JsonSettings::DefaultSettings());
  }
  template <class T>
  static T DeserializeFromJson(std::string_view jsonSource, const SerializerSettings& settings) {
    T result{};
    Json::PopulateFromJsonValue(Json::Parse(jsonSource), result, settings);
    return result;
  }

  // Reads on the runtime's worker thread (Engine::Workers); the task completes (on the
  // main thread, for its awaiters) with the value or the exception. Arguments are copied
  // for the worker. A read still queued when the runtime shuts down is abandoned.
  template <class T>
  static Async::Task<T> DeserializeFromJsonAsync(std::string jsonSource, SerializerSettings settings) {
    auto source = std::make_shared<Async::TaskCompletionSource<T>>();
    Async::Task<T> task = source->GetTask();
    Engine::Workers::Run([source, json = std::move(jsonSource), settings = std::move(settings)] {
      try {
        source->TrySetResult(DeserializeFromJson<T>(json, settings));
      } catch (...) {
        source->TrySetException(std::current_exception());
      }
    });
    return task;
  }

  // Reads the whole stream as one JSON value.
  template <class T>
  static T DeserializeFromStream(std::istream& reader, const SerializerSettings& settings) {
    std::string text((std::istreambuf_iterator<char>(reader)), std::istreambuf_iterator<char>());
    return DeserializeFromJson<T>(text, settings);
  }

  // Fills the existing target: members absent from the text keep their values.
  template <class T>
  static void PopulateObject(T& target, std::string_view value, const SerializerSettings& settings) {
    Json::PopulateFromJsonValue(Json::Parse(value), target, settings);
  }
  template <class T>
  static void PopulateObject(T& target, std::string_view value) {
    PopulateObject(target, value, JsonSettings::DefaultSettings());
  }

  // A deep copy through the stored form (a shared_ptr gives a new object).
  template <class T>
  static T CloneViaJson(const T& target) {
    return DeserializeFromJson<T>(SerializeToJson(target));
  }
};

}  // namespace Vornek::Framework::Serialization
