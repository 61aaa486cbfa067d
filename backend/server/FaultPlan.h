// Faults on demand: a path (or "*" for every path) answers with a 5xx status, waits before
// answering, drops the connection or sends a malformed body, for a number of calls, for a
// span of the stand-in's time, or until cleared. The first matching fault wins. Thread-safe.
//
//   faults.Add(Fault::Parse("profile/info:status=503,calls=2", now));
//   faults.Add({.path = "config/common", .kind = FaultKind::Drop, .calls = 1});
#pragma once

#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "backend/core/Types.h"

namespace Backend {

enum class FaultKind { Status, Delay, Drop, Malformed };

struct Fault {
  std::string path = "*";
  FaultKind kind = FaultKind::Status;
  int status = 503;          // Status: 500 to 599
  double delaySeconds = 0;   // Delay: real seconds before the request is served as usual
  std::optional<int> calls{};  // how many requests it takes; none: no count
  std::optional<TimePoint> until{};  // by the stand-in's clock; none: no end

  // "PATH:KIND[=VALUE][,calls=N][,seconds=S]" with KIND status (VALUE 500..599, default
  // 503), delay (VALUE seconds), drop or malformed. `seconds` counts from `now`.
  static Fault Parse(const std::string& rule, TimePoint now);
  // {"path", "kind", "status", "delay_seconds", "calls", "seconds"}: the admin path's form.
  static Fault FromJson(const Json& json, TimePoint now);
  Json ToJson(TimePoint now) const;
};

class FaultError : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};

class FaultPlan {
 public:
  void Add(Fault fault);
  void Clear();
  // The fault this request meets (counting it), or nullopt.
  std::optional<Fault> Take(const std::string& path, TimePoint now);
  std::vector<Fault> Active(TimePoint now) const;

 private:
  mutable std::mutex _mutex;
  std::vector<Fault> _faults;
};

}  // namespace Backend
