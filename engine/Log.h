// Engine log: one process-wide, thread-safe line log with pluggable sinks.
// Default output is stderr, one line per message with a level tag; sinks (tests,
// the developer console) are called on the writing thread, so keep them cheap. A build
// without DEBUG_ENABLE_LOG (the release preset) drops info and warning lines.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

namespace Engine {

enum class LogLevel { Info, Warning, Error, Exception };

using SinkId = uint64_t;

namespace Log {

void Write(LogLevel level, std::string_view message);

// The sink is called under the log's lock: once RemoveSink returns, it is never called again.
SinkId AddSink(std::function<void(LogLevel, std::string_view)> sink);
void RemoveSink(SinkId id);

// Turns the default stderr line on or off (a test that expects errors may quiet it).
void SetStderrEnabled(bool enabled);

std::string_view LevelName(LogLevel level);

}  // namespace Log
}  // namespace Engine
