#pragma once
// AsyncSubject<T>: the outcome of a one-shot operation. It keeps the last OnNext value
// and publishes it, then completion, when it completes; an error is published as is.
// Subscribers that come after the outcome receive it at once (replay). Dispose drops
// the subscribers without calling them; using a disposed one throws
// ObjectDisposedException. Destroying it drops its subscribers silently.

#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>

#include "rx/Disposable.h"
#include "rx/Observable.h"
#include "rx/detail/ObserverList.h"

namespace Rx {

namespace detail {

template <class T>
class AsyncSubjectCore final : public CoreBase<T, AsyncSubjectCore<T>>, public IObserver<T> {
public:
    using CoreBase<T, AsyncSubjectCore<T>>::Subscribe;

    DisposablePtr Subscribe(ObserverPtr<T> observer) override
    {
        ThrowIfDisposed();
        if (released_)
            return Disposable::Empty();
        if (!completed_)
            return this->AddObserver(std::move(observer));
        Publish(*observer);
        return Disposable::Empty();
    }

    void OnNext(const T& value) override
    {
        ThrowIfDisposed();
        if (!completed_ && !released_)
            value_ = value;
    }

    void OnError(std::exception_ptr error) override
    {
        ThrowIfDisposed();
        if (completed_ || released_)
            return;
        completed_ = true;
        value_.reset();
        error_ = error;
        Finish();
    }

    void OnCompleted() override
    {
        ThrowIfDisposed();
        if (completed_ || released_)
            return;
        completed_ = true;
        Finish();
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
    bool IsCompleted() const { return completed_; }
    bool HasValue() const { return value_.has_value(); }
    bool HasError() const { return error_ != nullptr; }

    const T& Value() const
    {
        ThrowIfDisposed();
        if (!completed_)
            throw std::logic_error("AsyncSubject is not completed yet");
        if (error_)
            std::rethrow_exception(error_);
        if (!value_)
            throw std::logic_error("AsyncSubject completed without a value");
        return *value_;
    }

private:
    void ThrowIfDisposed() const
    {
        if (disposed_)
            throw ObjectDisposedException();
    }

    void Publish(IObserver<T>& o) const
    {
        if (error_) {
            o.OnError(error_);
            return;
        }
        if (value_)
            o.OnNext(*value_);
        o.OnCompleted();
    }

    void Finish()
    {
        struct ClearGuard {
            ObserverList<T>& list;
            ~ClearGuard() { list.Clear(); }
        };
        auto pin = this->shared_from_this();
        ClearGuard guard{this->observers_};
        this->observers_.ForEach([this](IObserver<T>& o) { Publish(o); });
    }

    std::optional<T> value_;
    std::exception_ptr error_;
    bool completed_ = false;
    bool disposed_ = false;
    bool released_ = false;
};

} // namespace detail

template <class T>
class AsyncSubject final : public IObservable<T>, public IObserver<T>, public IDisposable {
public:
    AsyncSubject() : core_(std::make_shared<detail::AsyncSubjectCore<T>>()) {}
    AsyncSubject(const AsyncSubject&) = delete;
    AsyncSubject& operator=(const AsyncSubject&) = delete;
    ~AsyncSubject() override { core_->Release(); }

    using IObservable<T>::Subscribe;
    DisposablePtr Subscribe(ObserverPtr<T> observer) override { return core_->Subscribe(std::move(observer)); }
    ObservablePtr<T> AsObservable() override { return core_; }
    ObserverPtr<T> AsObserver() const { return core_; }

    void OnNext(const T& value) override { core_->OnNext(value); }
    void OnError(std::exception_ptr error) override { core_->OnError(error); }
    void OnCompleted() override { core_->OnCompleted(); }
    void Dispose() override { core_->Dispose(); }

    bool IsDisposed() const { return core_->IsDisposed(); }
    bool IsCompleted() const { return core_->IsCompleted(); }
    bool HasValue() const { return core_->HasValue(); }
    bool HasError() const { return core_->HasError(); }
    bool HasObservers() const { return core_->HasObservers(); }
    // The published value; throws when not completed, rethrows the error.
    const T& Value() const { return core_->Value(); }

private:
    std::shared_ptr<detail::AsyncSubjectCore<T>> core_;
};

} // namespace Rx
