// Records every engine log line written while it lives (level, text), from any thread.
// Use as a member of a fixture or a local in a test:
//   LogCapture log; ...; EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "not registered"));
#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Log.h"

class LogCapture {
 public:
  struct Line {
    Engine::LogLevel level;
    std::string text;
  };

  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<Line> Lines() const;
  // True when a line of this level (of any level) contains the text.
  bool Contains(Engine::LogLevel level, std::string_view text) const;
  bool Contains(std::string_view text) const;
  // The texts of the error and exception lines.
  std::vector<std::string> Errors() const;
  size_t Count(Engine::LogLevel level) const;
  void Clear();

 private:
  mutable std::mutex mutex_;
  std::vector<Line> lines_;
  Engine::SinkId sink_;
};
