#include "framework/core/WaitScope.h"

#include <algorithm>

namespace Vornek::Framework::Async {

Continuation WaitScope::Wait(std::coroutine_handle<> frame) {
  if (_closed) {
    detail::Drop(Continuation(frame));
    return {};
  }
  std::erase_if(_gates, [](const std::weak_ptr<detail::WaitGate>& gate) { return gate.expired(); });
  auto gate = std::make_shared<detail::WaitGate>(frame);
  _gates.push_back(gate);
  return Continuation(std::move(gate));
}

void WaitScope::Close() {
  _closed = true;
  auto gates = std::move(_gates);
  _gates.clear();
  Continuations dropped;
  for (auto& weak : gates) {
    if (auto gate = weak.lock()) {
      if (auto frame = gate->Take()) dropped.emplace_back(frame);
    }
  }
  detail::Drop(std::move(dropped));
}

}  // namespace Vornek::Framework::Async
