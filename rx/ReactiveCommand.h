#pragma once
// ReactiveCommand<T>: an action a view can trigger, with a can-execute property (a
// button binds its interactable flag to it). Execute(v) runs only while CanExecute()
// reads true, delivering v to the subscribers, and says whether it ran.
// ReactiveCommand<> (T = Unit) is the argument-less form with Execute().
//
//   Rx::ReactiveProperty<bool> available{true};
//   Rx::ReactiveCommand<Purchase> buy{available};       // follows `available`
//   buy.Subscribe([](const Purchase& p) { ... });
//   buy.Execute(p);                                     // false while unavailable

#include <memory>
#include <type_traits>
#include <utility>

#include "rx/Disposable.h"
#include "rx/Observable.h"
#include "rx/ReactiveProperty.h"
#include "rx/Subject.h"
#include "rx/Unit.h"

namespace Rx {

template <class T>
struct IReactiveCommand : IObservable<T> {
  using IObservable<T>::Subscribe;
  virtual IReadOnlyReactiveProperty<bool>& CanExecute() = 0;
  virtual bool Execute(const T& parameter) = 0;
};

template <class T = Unit>
class ReactiveCommand : public IReactiveCommand<T>, public IDisposable {
 public:
  // Always executable.
  ReactiveCommand() : own_(std::make_unique<ReactiveProperty<bool>>(true)), canExecute_(own_.get()) {}
  // Executable while the source's latest value is true (initialValue until it says).
  explicit ReactiveCommand(IObservable<bool>& canExecuteSource, bool initialValue = true)
      : follow_(std::make_unique<ReadOnlyReactiveProperty<bool>>(canExecuteSource, initialValue)),
        canExecute_(follow_.get()) {}
  ReactiveCommand(const ReactiveCommand&) = delete;
  ReactiveCommand& operator=(const ReactiveCommand&) = delete;

  IReadOnlyReactiveProperty<bool>& CanExecute() override { return *canExecute_; }

  bool Execute(const T& parameter) override {
    if (disposed_ || !canExecute_->Value()) return false;
    trigger_.OnNext(parameter);
    return true;
  }
  bool Execute() requires std::is_same_v<T, Unit> { return Execute(Unit{}); }

  using IReactiveCommand<T>::Subscribe;
  DisposablePtr Subscribe(ObserverPtr<T> observer) override { return trigger_.Subscribe(std::move(observer)); }
  ObservablePtr<T> AsObservable() override { return trigger_.AsObservable(); }

  // Subscribers of the command and of CanExecute() receive completion.
  void Dispose() override {
    if (disposed_) return;
    disposed_ = true;
    if (own_) own_->Dispose();
    if (follow_) follow_->Dispose();
    trigger_.OnCompleted();
  }
  bool IsDisposed() const { return disposed_; }

 private:
  std::unique_ptr<ReactiveProperty<bool>> own_;
  std::unique_ptr<ReadOnlyReactiveProperty<bool>> follow_;
  IReadOnlyReactiveProperty<bool>* canExecute_;
  Subject<T> trigger_;
  bool disposed_ = false;
};

}  // namespace Rx
