// The app's log facade (global `Debug`) over Engine::Log, and its named loggers.
// Named loggers print their dotted full name before each message and can be muted per
// branch of the hierarchy. Info, warning, assertion and debug drawing exist only with
// DEBUG_ENABLE_LOG: call them through the DEBUG_* macros below, which drop the call and
// the evaluation of its arguments when the symbol is not defined.
#pragma once

#include <atomic>
#include <exception>
#include <string>
#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "engine/Log.h"

class Debug {
 public:
  // ---- static facade -------------------------------------------------------------
  // Info and warning: use DEBUG_LOG / DEBUG_LOG_WARNING (and the _FORMAT forms). Called
  // directly they evaluate their arguments even when logging is compiled out.
  static void Log(std::string_view message, const void* context = nullptr);
  static void LogWarning(std::string_view message, const void* context = nullptr);
  template <class... A>
  static void LogFormat(fmt::format_string<A...> format, A&&... args) {
    Log(fmt::format(format, std::forward<A>(args)...));
  }
  template <class... A>
  static void LogWarningFormat(fmt::format_string<A...> format, A&&... args) {
    LogWarning(fmt::format(format, std::forward<A>(args)...));
  }
  static void LogAssertion(std::string_view, const void* = nullptr) {}
  static void Assert(bool, std::string_view = {}) {}
  // The headless engine draws nothing; kept so calls compile in every build.
  template <class P, class... Rest>
  static void DrawLine(const P&, const P&, const Rest&...) {}
  template <class P, class... Rest>
  static void DrawRay(const P&, const P&, const Rest&...) {}

  // Always compiled in.
  static void LogError(std::string_view message, const void* context = nullptr);
  template <class... A>
  static void LogErrorFormat(fmt::format_string<A...> format, A&&... args) {
    LogError(fmt::format(format, std::forward<A>(args)...));
  }
  static void LogException(const std::exception& ex, const void* context = nullptr);
  static void LogException(std::exception_ptr ex, const void* context = nullptr);
  static void Break() {}
  static bool isDebugBuild();

  // "type: message" of an exception (the C++ stand-in for a managed exception's text).
  static std::string ExceptionText(const std::exception& ex);
  static std::string ExceptionText(std::exception_ptr ex);

  // ---- named loggers ---------------------------------------------------------------
  // The parent must outlive the child (loggers are static or members of longer-lived
  // objects). The prefix is computed here, so a static child needs its parent built
  // first: same file, or reach the parent through a function-local static.
  // Flags may be flipped from any thread.
  explicit Debug(std::string name, const Debug* parent = nullptr);
  Debug(const Debug&) = delete;
  Debug& operator=(const Debug&) = delete;

  bool Mute() const { return _mute.load(std::memory_order_relaxed); }
  void SetMute(bool value) { _mute.store(value, std::memory_order_relaxed); }
  bool ForceLog() const { return _forceLog.load(std::memory_order_relaxed); }
  void SetForceLog(bool value) { _forceLog.store(value, std::memory_order_relaxed); }
  bool IsMute() const;
  const std::string& Prefix() const { return _fullName; }

  // Use DEBUG_INFO / DEBUG_WARN.
  void Info(std::string_view msg, const void* obj = nullptr) const;
  void Warn(std::string_view msg, const void* obj = nullptr) const;
  // Never muted.
  void Err(std::string_view msg, const void* obj = nullptr) const;
  void Ex(const std::exception& ex, const void* obj = nullptr) const;
  void Ex(std::exception_ptr ex, const void* obj = nullptr) const;

 private:
  std::string FullName() const;
  // Info and warning: only with DEBUG_ENABLE_LOG, and only when the mute walk allows.
  void WriteUnlessMuted(Engine::LogLevel level, std::string_view msg) const;

  const Debug* _parent;
  std::string _name;
  std::string _fullName;
  std::atomic<bool> _mute{false};
  std::atomic<bool> _forceLog{false};
};

// `if (false)` keeps the arguments type-checked and "used" (no unused-variable warnings
// in release) while guaranteeing they are never evaluated.
#ifdef DEBUG_ENABLE_LOG
#define DEBUG_COMPILED_IN_(...) \
  do {                          \
    __VA_ARGS__;                \
  } while (0)
#else
#define DEBUG_COMPILED_IN_(...) \
  do {                          \
    if (false) {                \
      __VA_ARGS__;              \
    }                           \
  } while (0)
#endif

#define DEBUG_LOG(...) DEBUG_COMPILED_IN_(::Debug::Log(__VA_ARGS__))
#define DEBUG_LOG_FORMAT(...) DEBUG_COMPILED_IN_(::Debug::LogFormat(__VA_ARGS__))
#define DEBUG_LOG_WARNING(...) DEBUG_COMPILED_IN_(::Debug::LogWarning(__VA_ARGS__))
#define DEBUG_LOG_WARNING_FORMAT(...) DEBUG_COMPILED_IN_(::Debug::LogWarningFormat(__VA_ARGS__))
#define DEBUG_LOG_ASSERTION(...) DEBUG_COMPILED_IN_(::Debug::LogAssertion(__VA_ARGS__))
#define DEBUG_ASSERT(...) DEBUG_COMPILED_IN_(::Debug::Assert(__VA_ARGS__))
#define DEBUG_DRAW_LINE(...) DEBUG_COMPILED_IN_(::Debug::DrawLine(__VA_ARGS__))
#define DEBUG_DRAW_RAY(...) DEBUG_COMPILED_IN_(::Debug::DrawRay(__VA_ARGS__))
// Named loggers: DEBUG_INFO(log, "text") with `log` a Debug (or a reference to one).
#define DEBUG_INFO(logger, ...) DEBUG_COMPILED_IN_((logger).Info(__VA_ARGS__))
#define DEBUG_WARN(logger, ...) DEBUG_COMPILED_IN_((logger).Warn(__VA_ARGS__))
