// The base of the competition repositories (multipass, single, leagues): a start-up that
// runs once at a time and, when it fails, logs, lets the repository empty what it loaded
// and asks for the no-internet screen, whose retry starts it again; the full refresh that
// runs one at a time and disposes the pending timer while it runs; a one-shot refresh
// timer on real time; and the cache write at application pause and at disposal, skipped
// until a load has read the caches in (a write before would wipe what the last run kept).
//
//   class LeaguesPm : public Competition::RepositoryPm {
//     Task LoadAsync() override { return LoadStepsAsync(Self()); }   // throws to fail
//     void OnRefreshEnded(bool ok) override { ArmRefreshTimer(180); ... }
//   };
//
// Main thread only.
#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/CacheFile.h"
#include "engine/CallbackList.h"
#include "framework/core/BaseDisposable.h"
#include "framework/core/Debug.h"
#include "framework/core/ReactiveEvent.h"
#include "framework/core/ReactiveTrigger.h"
#include "framework/core/Task.h"
#include "framework/json/JsonCacheFile.h"
#include "rx/Disposable.h"
#include "rx/ReactiveCommand.h"

namespace Vornek::Quintar::Competition {

class RepositoryPm : public Framework::BaseDisposable {
 public:
  using RetryEvent = std::shared_ptr<Framework::Rx::ReactiveEvent<std::function<void()>>>;

  // Replaces the cache files with the containers' content, once a load has read them in.
  void FlushCache();

 protected:
  using Task = Framework::Async::Task<void>;

  explicit RepositoryPm(RetryEvent showNoInternetConnectionScreenEvent)
      : _showNoInternetConnectionScreenEvent(std::move(showNoInternetConnectionScreenEvent)) {}

  // The start-up's steps; a failure throws (the base then calls OnLoadFailed).
  virtual Task LoadAsync() = 0;
  // Empties what a failed start-up left, before the retry is offered.
  virtual void OnLoadFailed() = 0;
  // After a successful start-up: subscriptions, timer, `repositoryInitialized`.
  virtual void OnInitialized() = 0;
  // The full refresh's steps; a failure throws (it is logged).
  virtual Task RefreshAsync() = 0;
  // After each full refresh, with whether it succeeded.
  virtual void OnRefreshEnded(bool succeeded) = 0;
  virtual void WriteCaches() = 0;

  // Starts the start-up unless one runs or one succeeded: a stale retry (a second
  // screen's action) must not run a load beside the current one.
  void StartInitialization();
  // A full refresh; ignored while one runs or once disposed.
  void StartFullRefresh() { FullRefreshAsync(SelfBase()); }
  // Replaces the pending timer with one that starts a full refresh in `seconds`. Real
  // time: the engine's time scale must not stretch or stop the refresh.
  void ArmRefreshTimer(double seconds);
  void DisposeRefreshTimer();

  // The pause listener goes, the timer goes, the caches are written. A repository's own
  // OnDispose calls this first, then drops its containers.
  void OnDispose() override;

  // "<stem>_<player id>" under the persistent data folder; none for an empty player id.
  static std::optional<Engine::CacheFile> PlayerCacheFile(const char* stem, const std::string& playerId);

  // Reads `file` when there is one, parses it as T on the worker and hands the records to
  // `apply`; a file that cannot be read, parsed or applied is deleted, logged as `corrupt`
  // followed by the exception. What `apply` entered before it threw stays.
  template <class T>
  static Task LoadCacheFileAsync(std::shared_ptr<RepositoryPm> owner, std::optional<Engine::CacheFile> file,
                                 std::string corrupt, std::function<void(T&)> apply);

  // For the repository's life, answers each operation `command` carries with the outcome of
  // `work(operation's context)`; a success also signals `updated`.
  template <class Operation, class Work>
  void AnswerOperations(::Rx::IReactiveCommand<std::shared_ptr<Operation>>& command,
                        std::shared_ptr<Framework::Rx::ReactiveTrigger> updated, Work work) {
    AddUnsafe(command.Subscribe(
        [updated = std::move(updated), work = std::move(work)](const std::shared_ptr<Operation>& operation) {
          if (operation) AnswerAsync(operation, work(operation->Context()), updated);
        }));
  }

 private:
  std::shared_ptr<RepositoryPm> SelfBase() { return std::static_pointer_cast<RepositoryPm>(shared_from_this()); }
  static Task InitializeAsync(std::shared_ptr<RepositoryPm> self);
  static Task FullRefreshAsync(std::shared_ptr<RepositoryPm> self);
  void OnInitializationFailed(std::exception_ptr failure);
  // Hands the work's outcome to the operation; a success also signals `updated`.
  template <class Operation, class Result>
  static Task AnswerAsync(std::shared_ptr<Operation> operation, Framework::Async::Task<Result> work,
                          std::shared_ptr<Framework::Rx::ReactiveTrigger> updated);

  RetryEvent _showNoInternetConnectionScreenEvent;
  bool _isInitializing = false;
  bool _isInitialized = false;
  bool _isFullUpdateOperationAwait = false;
  ::Rx::DisposablePtr _fullUpdateTimer;
  std::optional<Engine::ListenerId> _pauseListener;
};

template <class T>
RepositoryPm::Task RepositoryPm::LoadCacheFileAsync(std::shared_ptr<RepositoryPm> owner,
                                                    std::optional<Engine::CacheFile> file, std::string corrupt,
                                                    std::function<void(T&)> apply) {
  if (!file || !file->Exists()) co_return;
  std::exception_ptr failure;
  try {
    auto parse = owner->KeepOperation(Framework::Json::DeserializeCacheFileAsync<T>(*file));
    T records = co_await parse;
    apply(records);
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) file->Discard(corrupt + Debug::ExceptionText(failure));
}

template <class Operation, class Result>
RepositoryPm::Task RepositoryPm::AnswerAsync(std::shared_ptr<Operation> operation, Framework::Async::Task<Result> work,
                                             std::shared_ptr<Framework::Rx::ReactiveTrigger> updated) {
  Result result;
  std::exception_ptr failure;
  try {
    result = co_await work;
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) {
    operation->SetError(failure);
    co_return;
  }
  operation->SetResult(result);
  updated->Notify();
}

}  // namespace Vornek::Quintar::Competition
