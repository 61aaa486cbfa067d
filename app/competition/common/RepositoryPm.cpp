/*
 * Runs the start-up and the full refresh as coroutines around steps that a derived class supplies.
 * Each coroutine holds the repository by shared pointer until it ends, while the timer, the pause
 * listener and the retry hold weak pointers and do not keep it alive.
 */
#include "app/competition/common/RepositoryPm.h"

#include "engine/Application.h"
#include "rx/Timers.h"

namespace Vornek::Quintar::Competition {

void RepositoryPm::StartInitialization() {
  if (IsDisposed() || _isInitializing || _isInitialized) return;
  _isInitializing = true;
  InitializeAsync(SelfBase());
}

RepositoryPm::Task RepositoryPm::InitializeAsync(std::shared_ptr<RepositoryPm> self) {
  std::exception_ptr failure;
  try {
    auto load = self->LoadAsync();
    co_await load;
  } catch (...) {
    failure = std::current_exception();
  }
  // Cleared before the failure path: a retry called straight from the event would otherwise be
  // turned away by StartInitialization.
  self->_isInitializing = false;
  if (failure) {
    self->OnInitializationFailed(failure);
    co_return;
  }
  self->_isInitialized = true;
  std::weak_ptr<RepositoryPm> weak = self;
  // Registered only after a successful load, so failed attempts leave no listener behind.
  self->_pauseListener = Engine::Application::OnPause([weak](bool paused) {
    auto pm = weak.lock();
    if (paused && pm && !pm->IsDisposed()) pm->FlushCache();
  });
  self->OnInitialized();
}

void RepositoryPm::OnInitializationFailed(std::exception_ptr failure) {
  Debug::LogException(failure);
  OnLoadFailed();
  std::weak_ptr<RepositoryPm> weak = SelfBase();
  _showNoInternetConnectionScreenEvent->Notify([weak] {
    if (auto self = weak.lock()) self->StartInitialization();
  });
}

RepositoryPm::Task RepositoryPm::FullRefreshAsync(std::shared_ptr<RepositoryPm> self) {
  if (self->IsDisposed() || self->_isFullUpdateOperationAwait) co_return;
  self->_isFullUpdateOperationAwait = true;
  self->DisposeRefreshTimer();
  std::exception_ptr failure;
  try {
    auto refresh = self->RefreshAsync();
    co_await refresh;
  } catch (...) {
    failure = std::current_exception();
  }
  // Cleared before OnRefreshEnded, so that a refresh started from there is not ignored as a second
  // one.
  self->_isFullUpdateOperationAwait = false;
  if (failure) Debug::LogException(failure);
  self->OnRefreshEnded(!failure);
}

void RepositoryPm::ArmRefreshTimer(double seconds) {
  DisposeRefreshTimer();
  if (IsDisposed()) return;
  std::weak_ptr<RepositoryPm> weak = SelfBase();
  _fullUpdateTimer = ::Rx::Observable::Timer(Engine::TimeKind::Real, seconds)->Subscribe([weak](const ::Rx::Unit&) {
    if (auto self = weak.lock()) self->StartFullRefresh();
  });
}

void RepositoryPm::DisposeRefreshTimer() {
  // The exchange empties the member before Dispose runs, so a repeated call finds nothing to
  // dispose.
  if (auto timer = std::exchange(_fullUpdateTimer, nullptr)) timer->Dispose();
}

void RepositoryPm::FlushCache() {
  if (!_isInitialized) return;
  WriteCaches();
}

void RepositoryPm::OnDispose() {
  if (auto listener = std::exchange(_pauseListener, std::nullopt)) Engine::Application::RemoveOnPause(*listener);
  DisposeRefreshTimer();
  FlushCache();
}

std::optional<Engine::CacheFile> RepositoryPm::PlayerCacheFile(const char* stem, const std::string& playerId) {
  if (playerId.empty()) return std::nullopt;
  return Engine::CacheFile::ForName(std::string(stem) + "_" + playerId);
}

}  // namespace Vornek::Quintar::Competition
