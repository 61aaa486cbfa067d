// ObservableOperation<C, R>: a request's input (Context) plus its one-shot outcome. The
// first SetResult / SetError wins; subscribers before or after the outcome receive it
// (a result is followed by completion). Settling or subscribing after Dispose is logged
// and does nothing: the handler may answer after the requester has gone. Also
// awaitable inside a Task:
//   auto op = std::make_shared<ObservableOperation<Request, Reply>>(request);
//   requested->Notify(op);
//   Reply reply = co_await op;        // rethrows SetError's exception
#pragma once

#include <exception>
#include <memory>
#include <string>

#include "framework/core/Debug.h"
#include "framework/core/Task.h"
#include "rx/AsyncSubject.h"
#include "rx/Disposable.h"
#include "rx/Observable.h"

namespace Vornek::Framework::Rx {

template <class TOperationContext, class TResult>
class ObservableOperation : public ::Rx::IObservable<TResult>, public ::Rx::IDisposable {
 public:
  explicit ObservableOperation(TOperationContext context) : _context(std::move(context)) {}
  ObservableOperation(const ObservableOperation&) = delete;
  ObservableOperation& operator=(const ObservableOperation&) = delete;

  const TOperationContext& Context() const { return _context; }

  void SetResult(TResult result) {
    if (_settled || RejectDisposed("SetResult")) return;
    _settled = true;
    _subject.OnNext(result);
    _subject.OnCompleted();
  }
  void SetError(std::exception_ptr ex) {
    if (_settled || RejectDisposed("SetError")) return;
    _settled = true;
    _subject.OnError(ex);
  }
  bool IsSettled() const { return _settled; }
  bool IsDisposed() const { return _disposed; }

  using ::Rx::IObservable<TResult>::Subscribe;
  // After Dispose: an ended subscription; the observer is never called.
  ::Rx::DisposablePtr Subscribe(::Rx::ObserverPtr<TResult> observer) override {
    if (RejectDisposed("Subscribe")) return ::Rx::Disposable::Empty();
    return _subject.Subscribe(std::move(observer));
  }
  ::Rx::ObservablePtr<TResult> AsObservable() override { return _subject.AsObservable(); }

  void Dispose() override {
    _disposed = true;
    _subject.Dispose();
  }

  // A task of the outcome. Disposing the operation unsettled abandons whoever awaits it
  // (and so does awaiting a disposed one).
  Async::Task<TResult> GetAwaiter() {
    auto source = std::make_shared<Async::TaskCompletionSource<TResult>>();
    auto task = source->GetTask();
    if (RejectDisposed("GetAwaiter")) return task;  // `source` dies unsettled here
    _subject.Subscribe(::Rx::MakeObserver<TResult>(
        [source](const TResult& value) { source->TrySetResult(value); },
        [source](std::exception_ptr error) { source->TrySetException(error); }, [] {}));
    return task;
  }

 private:
  bool RejectDisposed(const char* operation) const {
    if (!_disposed) return false;
    Debug::LogError(std::string("ObservableOperation: ") + operation + " on a disposed operation is ignored");
    return true;
  }

  TOperationContext _context;
  ::Rx::AsyncSubject<TResult> _subject;
  bool _settled = false;
  bool _disposed = false;
};

}  // namespace Vornek::Framework::Rx
