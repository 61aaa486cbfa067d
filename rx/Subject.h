#pragma once
// Subject<T>: a hot source with no stored value. OnNext delivers to the current
// subscribers only. After OnError/OnCompleted a new subscriber gets that end at once.
// Dispose drops the subscribers without calling them; using a disposed subject
// throws ObjectDisposedException (a programming error, as on the reactive platform).
// Destroying a subject drops its subscribers silently, and a stream of it kept
// elsewhere then hands out ended subscriptions.
// Can be a plain member or a shared_ptr: subscriptions hold the inner state weakly.

#include <exception>
#include <memory>
#include <utility>

#include "rx/Disposable.h"
#include "rx/Observable.h"
#include "rx/detail/ObserverList.h"

namespace Rx {

namespace detail {

template <class T>
class SubjectCore final : public CoreBase<T, SubjectCore<T>>, public IObserver<T> {
public:
    using CoreBase<T, SubjectCore<T>>::Subscribe;

    DisposablePtr Subscribe(ObserverPtr<T> observer) override
    {
        if (disposed_)
            throw ObjectDisposedException();
        if (released_)
            return Disposable::Empty();
        if (stopped_) {
            if (error_)
                observer->OnError(error_);
            else
                observer->OnCompleted();
            return Disposable::Empty();
        }
        return this->AddObserver(std::move(observer));
    }

    void OnNext(const T& value) override
    {
        if (disposed_)
            throw ObjectDisposedException();
        if (stopped_ || released_)
            return;
        this->Emit([&](IObserver<T>& o) { o.OnNext(value); });
    }

    void OnError(std::exception_ptr error) override
    {
        if (disposed_)
            throw ObjectDisposedException();
        if (stopped_ || released_)
            return;
        stopped_ = true;
        error_ = error;
        Finish([&](IObserver<T>& o) { o.OnError(error); });
    }

    void OnCompleted() override
    {
        if (disposed_)
            throw ObjectDisposedException();
        if (stopped_ || released_)
            return;
        stopped_ = true;
        Finish([](IObserver<T>& o) { o.OnCompleted(); });
    }

    void Dispose()
    {
        disposed_ = true;
        this->observers_.Clear();
    }

    // The owner is gone (not disposed): a stream kept elsewhere ends quietly.
    void Release()
    {
        released_ = true;
        this->observers_.Clear();
    }

    bool IsDisposed() const { return disposed_; }
    bool IsStopped() const { return stopped_; }

private:
    template <class F>
    void Finish(F&& f)
    {
        struct ClearGuard {
            ObserverList<T>& list;
            ~ClearGuard() { list.Clear(); }
        };
        auto pin = this->shared_from_this();
        ClearGuard guard{this->observers_};
        this->observers_.ForEach(std::forward<F>(f));
    }

    std::exception_ptr error_;
    bool stopped_ = false;
    bool disposed_ = false;
    bool released_ = false;
};

} // namespace detail

template <class T>
class Subject final : public IObservable<T>, public IObserver<T>, public IDisposable {
public:
    Subject() : core_(std::make_shared<detail::SubjectCore<T>>()) {}
    Subject(const Subject&) = delete;
    Subject& operator=(const Subject&) = delete;
    ~Subject() override { core_->Release(); }

    using IObservable<T>::Subscribe;
    DisposablePtr Subscribe(ObserverPtr<T> observer) override { return core_->Subscribe(std::move(observer)); }
    ObservablePtr<T> AsObservable() override { return core_; }
    // This subject as an observer of another source (shares the inner state).
    ObserverPtr<T> AsObserver() const { return core_; }

    void OnNext(const T& value) override { core_->OnNext(value); }
    void OnError(std::exception_ptr error) override { core_->OnError(error); }
    void OnCompleted() override { core_->OnCompleted(); }
    void Dispose() override { core_->Dispose(); }

    bool HasObservers() const { return core_->HasObservers(); }
    bool IsDisposed() const { return core_->IsDisposed(); }

private:
    std::shared_ptr<detail::SubjectCore<T>> core_;
};

} // namespace Rx
