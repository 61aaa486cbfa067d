#pragma once
// The empty value: the payload of signals that carry nothing (timers, triggers,
// argument-less commands).

namespace Rx {

struct Unit {
  bool operator==(const Unit&) const = default;
};

}  // namespace Rx
