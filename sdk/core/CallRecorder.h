#pragma once
// Sdk::CallRecorder: the log of every call the app made into one vendor stand-in, as names
// and readable argument texts, so a test can assert what was called, with what, in what order.
// Each stand-in owns one and records at the top of every public call. Main thread only.

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Sdk {

struct RecordedCall {
  std::string name;
  std::vector<std::string> args;
  uint64_t frame = 0;  // Engine::Time::FrameCount() when the call was made

  // The frame is left out: tests compare what was called, not when.
  bool operator==(const RecordedCall& other) const { return name == other.name && args == other.args; }
};

// Argument texts: strings as they are, bools as "true"/"false", numbers in shortest form.
// A stand-in formats its own types (enums by name, records as "key=value" lists) itself.
inline std::string ToArg(std::string_view text) { return std::string(text); }
inline std::string ToArg(const char* text) { return text ? std::string(text) : std::string("null"); }
inline std::string ToArg(const std::string& text) { return text; }
inline std::string ToArg(bool value) { return value ? "true" : "false"; }
template <class T>
  requires(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>)
std::string ToArg(T value) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

class CallRecorder {
 public:
  template <class... Args>
  void Record(std::string name, const Args&... args) {
    RecordArgs(std::move(name), std::vector<std::string>{ToArg(args)...});
  }
  void RecordArgs(std::string name, std::vector<std::string> args);

  const std::vector<RecordedCall>& Calls() const { return calls_; }
  // The calls' names in order (for ElementsAre-style assertions).
  std::vector<std::string> Names() const;
  std::vector<RecordedCall> CallsTo(std::string_view name) const;
  size_t CountOf(std::string_view name) const;
  // Null when never called.
  const RecordedCall* LastCallTo(std::string_view name) const;
  void Clear() { calls_.clear(); }

 private:
  std::vector<RecordedCall> calls_;
};

}  // namespace Sdk
