/*
 * Turns notifications into strings in a log that the test owns, so a whole run can be compared
 * with one expected list. Record builds a shared observer whose handlers format values through
 * Text and errors through ErrorText. The prefix keeps observers apart when they share a log.
 */
#pragma once
// Test observer that writes what it receives as text ("1", "error:boom", "done").

#include <exception>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "rx/Observable.h"

namespace RxTest {

using Log = std::vector<std::string>;

// Rethrowing is how the exception behind the pointer is reached, so e must not be null.
inline std::string ErrorText(std::exception_ptr e) {
  try {
    std::rethrow_exception(e);
  } catch (const std::exception& ex) {
    return std::string("error:") + ex.what();
  } catch (...) {
    return "error:?";
  }
}

template <class T>
std::string Text(const T& v) {
  // Decided at compile time, so Unit needs no stream operator; other types do.
  if constexpr (std::is_same_v<T, Rx::Unit>) {
    return "unit";
  } else {
    std::ostringstream s;
    s << v;
    return s.str();
  }
}

template <class T>
class Recorder final : public Rx::IObserver<T> {
 public:
  explicit Recorder(Log& log, std::string prefix = "") : log_(log), prefix_(std::move(prefix)) {}
  void OnNext(const T& v) override { log_.push_back(prefix_ + Text(v)); }
  void OnError(std::exception_ptr e) override { log_.push_back(prefix_ + ErrorText(e)); }
  void OnCompleted() override { log_.push_back(prefix_ + "done"); }

 private:
  // A reference: the log must outlive every notification.
  Log& log_;
  std::string prefix_;
};

template <class T>
std::shared_ptr<Recorder<T>> Record(Log& log, std::string prefix = "") {
  return std::make_shared<Recorder<T>>(log, std::move(prefix));
}

inline std::exception_ptr Boom(const char* what = "boom") { return std::make_exception_ptr(std::runtime_error(what)); }

}  // namespace RxTest
