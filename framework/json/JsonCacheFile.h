// A cache file's JSON read as a record: the file's whole text, read here, parsed on the
// runtime's worker like JsonConverter::DeserializeFromJsonAsync. A file that cannot be read
// faults the task; the caller logs and discards the file either way it fails.
//
//   auto parse = KeepOperation(Json::DeserializeCacheFileAsync<std::vector<Record>>(*file));
#pragma once

#include <exception>
#include <stdexcept>
#include <string>

#include "engine/CacheFile.h"
#include "framework/json/JsonConverter.h"

namespace Vornek::Framework::Json {

template <class T>
Async::Task<T> DeserializeCacheFileAsync(const Engine::CacheFile& file) {
  auto text = file.Read();
  if (!text) {
    return Async::Task<T>::FromException(
        std::make_exception_ptr(std::runtime_error("cache file " + file.Path().string() + " cannot be read")));
  }
  return Serialization::JsonConverter::DeserializeFromJsonAsync<T>(std::move(*text),
                                                                   Serialization::JsonSettings::DefaultSettings());
}

}  // namespace Vornek::Framework::Json
