// The stand-in's log: one line per event through the sink it was given (stderr when none),
// each prefixed "quintar-backend: ". Callers never pass secrets; e-mail addresses are masked.
#pragma once

#include <string>
#include <string_view>

#include "backend/core/Types.h"

namespace Backend {

class Logger {
 public:
  explicit Logger(LogSink sink = nullptr);

  void Info(std::string_view line) const { Write(LogLevel::Info, line); }
  void Warning(std::string_view line) const { Write(LogLevel::Warning, line); }
  void Error(std::string_view line) const { Write(LogLevel::Error, line); }
  void Write(LogLevel level, std::string_view line) const;

 private:
  LogSink _sink;
};

// "a***@example.com": enough for a person to recognise their own address.
std::string MaskEmail(std::string_view email);

}  // namespace Backend
