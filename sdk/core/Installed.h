#pragma once
// Sdk::Installed<T>: the process-wide instance of a vendor stand-in, as a vendor SDK is one
// per process. App code reaches the stand-in through T::Current() at each use (never keeping
// the reference across frames); the app's start-up installs the instances, and a test installs
// fresh ones for its scope with Installed<T>::Scope so that records and scripts never leak
// between tests. Without an installed instance, Current() creates a default one.

#include <memory>
#include <utility>

namespace Sdk {

template <class T>
class Installed {
 public:
  static T& Get() {
    auto& slot = Slot();
    if (!slot) slot = std::make_shared<T>();
    return *slot;
  }

  // Returns the previous instance (null when none); null uninstalls.
  static std::shared_ptr<T> Install(std::shared_ptr<T> instance) { return std::exchange(Slot(), std::move(instance)); }

  // Installs a fresh (or the given) instance and restores the previous one at scope end.
  class Scope {
   public:
    explicit Scope(std::shared_ptr<T> instance = std::make_shared<T>())
        : instance_(instance), previous_(Install(std::move(instance))) {}
    ~Scope() { Install(std::move(previous_)); }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

    T& operator*() const { return *instance_; }
    T* operator->() const { return instance_.get(); }

   private:
    std::shared_ptr<T> instance_;
    std::shared_ptr<T> previous_;
  };

 private:
  static std::shared_ptr<T>& Slot() {
    static std::shared_ptr<T> slot;
    return slot;
  }
};

}  // namespace Sdk
