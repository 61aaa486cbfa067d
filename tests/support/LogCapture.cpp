/*
 * Registers a sink with the engine log and keeps a copy of each line it receives until cleared or
 * destroyed. The sink and the readers take the same mutex, so lines may arrive from other threads
 * during a query.
 */
#include "LogCapture.h"

// sink_ is the last member declared, so the mutex and the vector already exist when the first line
// arrives.
LogCapture::LogCapture()
    : sink_(Engine::Log::AddSink([this](Engine::LogLevel level, std::string_view text) {
        std::lock_guard lock(mutex_);
        lines_.push_back({level, std::string(text)});
      })) {}

LogCapture::~LogCapture() { Engine::Log::RemoveSink(sink_); }

// Returns a copy, which the caller can walk without the lock while logging goes on.
std::vector<LogCapture::Line> LogCapture::Lines() const {
  std::lock_guard lock(mutex_);
  return lines_;
}

// The match is a case-sensitive substring; an empty text matches any line of that level.
bool LogCapture::Contains(Engine::LogLevel level, std::string_view text) const {
  std::lock_guard lock(mutex_);
  for (auto& line : lines_)
    if (line.level == level && line.text.find(text) != std::string::npos) return true;
  return false;
}

bool LogCapture::Contains(std::string_view text) const {
  std::lock_guard lock(mutex_);
  for (auto& line : lines_)
    if (line.text.find(text) != std::string::npos) return true;
  return false;
}

std::vector<std::string> LogCapture::Errors() const {
  std::lock_guard lock(mutex_);
  std::vector<std::string> errors;
  for (auto& line : lines_)
    if (line.level == Engine::LogLevel::Error || line.level == Engine::LogLevel::Exception) errors.push_back(line.text);
  return errors;
}

size_t LogCapture::Count(Engine::LogLevel level) const {
  std::lock_guard lock(mutex_);
  size_t n = 0;
  for (auto& line : lines_)
    if (line.level == level) ++n;
  return n;
}

void LogCapture::Clear() {
  std::lock_guard lock(mutex_);
  lines_.clear();
}
