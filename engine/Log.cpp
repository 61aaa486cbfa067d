#include "engine/Log.h"

#include <cstdio>
#include <memory>
#include <mutex>
#include <string>
#include <vector>


namespace Engine {
namespace {

struct Sink {
  SinkId id;
  std::function<void(LogLevel, std::string_view)> fn;
  bool removed = false;
};

struct LogState {
  // Recursive: a sink may log (that line reaches the sinks too, not recursing forever
  // only if the sink does not log unconditionally).
  std::recursive_mutex mutex;
  std::vector<std::shared_ptr<Sink>> sinks;
  SinkId lastId = 0;
  bool stderrEnabled = true;
};

LogState& State() {
  static LogState* state = new LogState();  // never destroyed: logging works during static teardown
  return *state;
}

}  // namespace

namespace Log {

std::string_view LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "INFO";
    case LogLevel::Warning: return "WARNING";
    case LogLevel::Error: return "ERROR";
    case LogLevel::Exception: return "EXCEPTION";
  }
  return "?";
}

void Write(LogLevel level, std::string_view message) {
#ifndef DEBUG_ENABLE_LOG
  // A release build logs only errors and exceptions, the engine's own lines included.
  if (level == LogLevel::Info || level == LogLevel::Warning) return;
#endif
  auto& state = State();
  std::lock_guard lock(state.mutex);
  if (state.stderrEnabled) {
    std::string line;
    line.reserve(message.size() + 16);
    line += '[';
    line += LevelName(level);
    line += "] ";
    line += message;
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), stderr);
  }
  auto snapshot = state.sinks;
  for (auto& sink : snapshot) {
    if (sink->removed) continue;
    try {
      sink->fn(level, message);
    } catch (...) {
      // A failing sink must not take the writer down.
    }
  }
}

SinkId AddSink(std::function<void(LogLevel, std::string_view)> sink) {
  auto& state = State();
  std::lock_guard lock(state.mutex);
  auto entry = std::make_shared<Sink>(Sink{++state.lastId, std::move(sink)});
  state.sinks.push_back(entry);
  return entry->id;
}

void RemoveSink(SinkId id) {
  std::shared_ptr<Sink> removed;
  {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    for (auto it = state.sinks.begin(); it != state.sinks.end(); ++it) {
      if ((*it)->id == id) {
        (*it)->removed = true;
        removed = *it;
        state.sinks.erase(it);
        break;
      }
    }
  }
}

void SetStderrEnabled(bool enabled) {
  auto& state = State();
  std::lock_guard lock(state.mutex);
  state.stderrEnabled = enabled;
}

}  // namespace Log

}  // namespace Engine
