/*
 * Prefixes each line and hands it to the configured sink or to stderr, swallowing whatever the
 * sink throws.
 */
#include "backend/core/Logger.h"

#include <cstdio>
#include <mutex>

namespace Backend {

namespace {

// Shared by every Logger that falls back to stderr, so their lines don't interleave.
std::mutex stderrMutex;

void ToStderr(LogLevel level, std::string_view line) {
  const char* tag = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
  std::lock_guard lock(stderrMutex);
  std::fprintf(stderr, "%s%.*s\n", tag, static_cast<int>(line.size()), line.data());
}

}  // namespace

// An empty sink is replaced here, so Write can call it without a check.
Logger::Logger(LogSink sink) : _sink(sink ? std::move(sink) : LogSink(ToStderr)) {}

void Logger::Write(LogLevel level, std::string_view line) const {
  std::string text = "quintar-backend: ";
  text += line;
  try {
    _sink(level, text);
  } catch (...) {
    // A failing sink must not fail the request being logged.
  }
}

std::string MaskEmail(std::string_view email) {
  size_t at = email.find('@');
  // With no '@', or nothing before it, there is no first letter to show, so the whole text is
  // masked.
  if (at == std::string_view::npos || at == 0) return "***";
  return std::string(email.substr(0, 1)) + "***" + std::string(email.substr(at));
}

}  // namespace Backend
