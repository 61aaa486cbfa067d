// A list of callbacks keyed by id, emitted over a snapshot: a callback removed during
// an emission is skipped, one added during it is first called on the next emission.
// An exception escaping a callback is logged and the emission goes on. Main thread.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

using ListenerId = uint64_t;

namespace detail {
void LogCallbackException(std::string_view where);
}

template <class... Args>
class CallbackList {
 public:
  explicit CallbackList(std::string_view name = "callback") : name_(name) {}

  ListenerId Add(std::function<void(Args...)> fn) {
    auto slot = std::make_shared<Slot>(Slot{++lastId_, std::move(fn), false});
    slots_.push_back(slot);
    return slot->id;
  }

  void Remove(ListenerId id) {
    for (auto it = slots_.begin(); it != slots_.end(); ++it) {
      if ((*it)->id == id) {
        // Taken out first: the callable's destructor may touch this list again.
        std::shared_ptr<Slot> slot = std::move(*it);
        slot->removed = true;
        slots_.erase(it);
        return;
      }
    }
  }

  void Notify(Args... args) {
    auto snapshot = slots_;
    for (auto& slot : snapshot) {
      if (slot->removed) continue;
      try {
        slot->fn(args...);
      } catch (...) {
        detail::LogCallbackException(name_);
      }
    }
  }

  void Clear() {
    auto slots = std::move(slots_);
    slots_.clear();
    for (auto& s : slots) s->removed = true;
  }

  bool Empty() const { return slots_.empty(); }
  size_t Count() const { return slots_.size(); }

 private:
  struct Slot {
    ListenerId id;
    std::function<void(Args...)> fn;
    bool removed;
  };
  std::string_view name_;
  ListenerId lastId_ = 0;
  std::vector<std::shared_ptr<Slot>> slots_;
};

}  // namespace Engine
