// The few types every part of the backend stand-in shares: its JSON (key order kept, as
// answers are read by people too), its notion of "now" (an injectable UTC clock, so an
// in-process test drives it from the engine's virtual clock) and its log sink.
#pragma once

#include <chrono>
#include <functional>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Backend {

using Json = nlohmann::ordered_json;
using TimePoint = std::chrono::system_clock::time_point;
// Called from the server's threads: it must be safe to call from any thread.
using Clock = std::function<TimePoint()>;

enum class LogLevel { Info, Warning, Error };
// Called from the server's threads, one line at a time, never with a secret in it.
using LogSink = std::function<void(LogLevel, std::string_view)>;

inline int64_t ToUnixMillis(TimePoint time) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch()).count();
}
inline TimePoint FromUnixMillis(int64_t millis) { return TimePoint(std::chrono::milliseconds(millis)); }

}  // namespace Backend
