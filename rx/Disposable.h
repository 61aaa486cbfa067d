#pragma once
// Disposables: the handles that end a subscription, a timer or any other
// registration. Dispose() is idempotent everywhere. Main thread only (no locks).
//
//   Rx::CompositeDisposable subs;
//   subs.Add(property.Subscribe([](int v) { ... }));
//   subs.Dispose();   // ends every subscription added, and any added later

#include <cstddef>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

namespace Rx {

struct IDisposable {
  virtual ~IDisposable() = default;
  virtual void Dispose() = 0;
};

using DisposablePtr = std::shared_ptr<IDisposable>;

namespace Disposable {
// The action runs once, on the first Dispose (an empty action is allowed).
DisposablePtr Create(std::function<void()> onDispose);
// A shared disposable that does nothing: the handle of an already-ended subscription.
DisposablePtr Empty();
}  // namespace Disposable

// Raised by a subject that is used after Dispose (as the reactive platform does).
class ObjectDisposedException : public std::logic_error {
 public:
  ObjectDisposedException() : std::logic_error("Cannot access a disposed object.") {}
};

// A bag of disposables disposed together. Adding to a disposed bag disposes the item at once.
class CompositeDisposable : public IDisposable {
 public:
  CompositeDisposable() = default;
  CompositeDisposable(const CompositeDisposable&) = delete;
  CompositeDisposable& operator=(const CompositeDisposable&) = delete;
  ~CompositeDisposable() override;

  void Add(DisposablePtr item);
  // Disposes and removes the item; false when it was not in the bag.
  bool Remove(const DisposablePtr& item);
  // Disposes every item; the bag stays usable.
  void Clear();
  // Disposes every item; later additions are disposed at once.
  void Dispose() override;
  std::size_t Count() const { return items_.size(); }
  bool IsDisposed() const { return disposed_; }

 private:
  std::vector<DisposablePtr> items_;
  bool disposed_ = false;
};

// Holds one disposable; setting a new one disposes the previous one.
class SerialDisposable : public IDisposable {
 public:
  void SetDisposable(DisposablePtr item);
  const DisposablePtr& Current() const { return current_; }
  void Dispose() override;
  bool IsDisposed() const { return disposed_; }

 private:
  DisposablePtr current_;
  bool disposed_ = false;
};

// Set once, possibly after it was disposed (then the item is disposed as it is set).
// Lets an observer end its own subscription while Subscribe has not returned yet.
class SingleAssignmentDisposable : public IDisposable {
 public:
  void SetDisposable(DisposablePtr item);
  void Dispose() override;
  bool IsDisposed() const { return disposed_; }

 private:
  DisposablePtr current_;
  bool disposed_ = false;
};

}  // namespace Rx
