/*
 * Loads the remote values in two steps, fetch then activate, and serves typed reads from the SDK's
 * active set. InitializeAsync runs the sequence and decides between reporting readiness and
 * offering a retry, while FetchDataAsync turns the SDK's callbacks into awaitable tasks. The
 * getters share Lookup and do not wait for initialization, so an early read sees whatever is
 * active at that moment, or the caller's default.
 */
#include "framework/remoteconfig/FirebaseRemoteConfigService.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "framework/core/Debug.h"
#include "framework/core/Exceptions.h"
#include "sdk/firebase/FirebaseRemoteConfig.h"

namespace Vornek::Framework {
namespace {

// Copies the whole key list and searches it linearly on each lookup. The check lets Lookup return
// the default for an absent key without logging a type error.
bool HasKey(std::string_view key) {
  const std::vector<std::string> keys = Sdk::FirebaseRemoteConfig::Current().Keys();
  return std::find(keys.begin(), keys.end(), key) != keys.end();
}

// The active value read as T, or the default: when the key is absent, or (logged) when
// its text is not a T.
template <class T, class Read>
T Lookup(std::string_view key, T defaultValue, const char* type, Read read) {
  if (!HasKey(key)) return defaultValue;
  const Sdk::ConfigValue value = Sdk::FirebaseRemoteConfig::Current().GetValue(key);
  std::optional<T> typed = read(value);
  if (typed) return *typed;
  Debug::LogError("FirebaseRemoteConfig: the value of \"" + std::string(key) + "\" is not " + type +
                  ", the default is used");
  return defaultValue;
}

}  // namespace

std::shared_ptr<FirebaseRemoteConfigService> FirebaseRemoteConfigService::Create(Ctx ctx) {
  if (!ctx.repositoryInitialized) throw ArgumentNullException("repositoryInitialized");
  auto service = std::shared_ptr<FirebaseRemoteConfigService>(new FirebaseRemoteConfigService(std::move(ctx)));
  // The shared pointer converts to a weak one for the parameter, so the running initialization
  // does not own the service.
  InitializeAsync(service);
  return service;
}

Async::Task<> FirebaseRemoteConfigService::InitializeAsync(std::weak_ptr<FirebaseRemoteConfigService> weak) {
  auto self = weak.lock();
  if (!self || self->IsDisposed()) co_return;
  // Kept: a service disposed meanwhile never resumes here.
  auto fetched = self->KeepOperation(FetchDataAsync(self->_ctx.cacheExpiration));
  self.reset();  // the wait does not pin the service
  // Carried out of the handler so that both outcomes pass the same disposal check first: a service
  // gone meanwhile neither logs nor opens the screen.
  std::exception_ptr failure;
  try {
    co_await fetched;
  } catch (...) {
    failure = std::current_exception();
  }
  self = weak.lock();
  if (!self || self->IsDisposed()) co_return;
  if (!failure) {
    self->_ctx.repositoryInitialized->SetValue(true);
    co_return;
  }
  Debug::LogException(failure);
  // The retry captures the weak pointer, so a screen that holds on to it does not keep the service
  // alive, and calling it after disposal does nothing.
  if (self->_ctx.showNoInternetConnectionScreenEvent)
    self->_ctx.showNoInternetConnectionScreenEvent->Notify([weak] { InitializeAsync(weak); });
}

Async::Task<> FirebaseRemoteConfigService::FetchDataAsync(std::chrono::milliseconds cacheExpiration) {
  auto fetch = std::make_shared<Async::TaskCompletionSource<Sdk::FetchOutcome>>();
  auto fetchTask = fetch->GetTask();
  Sdk::FirebaseRemoteConfig::Current().FetchAsync(
      cacheExpiration, [fetch](const Sdk::FetchOutcome& outcome) { fetch->TrySetResult(outcome); });
  // Only the SDK's callback holds the source: one it drops unanswered (a runtime that ends
  // first) abandons this frame instead of keeping it in a cycle with its own continuation.
  fetch.reset();
  const Sdk::FetchOutcome outcome = co_await fetchTask;
  // A fault is logged but does not end the method; the fetch status below decides whether to
  // activate.
  if (outcome.faulted) {
    Debug::LogError("FirebaseRemoteConfig: Fetch task encountered an error.");
    for (const std::string& error : outcome.errors) Debug::LogException(Sdk::FirebaseException(error));
  }
  // This is a normal return, not a failure, so InitializeAsync goes on to report readiness without
  // activating anything.
  if (Sdk::FirebaseRemoteConfig::Current().Info().lastFetchStatus != Sdk::LastFetchStatus::Success) co_return;

  auto activate = std::make_shared<Async::TaskCompletionSource<>>();
  auto activateTask = activate->GetTask();
  // The bool is ignored and only an error text faults the task, so an activation reporting false
  // still counts as done.
  Sdk::FirebaseRemoteConfig::Current().ActivateAsync([activate](bool, std::optional<std::string> error) {
    if (error)
      activate->TrySetException(std::make_exception_ptr(Sdk::FirebaseException(*error)));
    else
      activate->TrySetResult();
  });
  // Dropped for the same reason as `fetch` above: the callback alone keeps the source.
  activate.reset();
  co_await activateTask;
}

int64_t FirebaseRemoteConfigService::GetLong(std::string_view key, int64_t defaultValue) const {
  return Lookup<int64_t>(key, defaultValue, "a 64-bit integer", [](const Sdk::ConfigValue& v) { return v.LongValue(); });
}

bool FirebaseRemoteConfigService::GetBool(std::string_view key, bool defaultValue) const {
  return Lookup<bool>(key, defaultValue, "a boolean", [](const Sdk::ConfigValue& v) { return v.BooleanValue(); });
}

double FirebaseRemoteConfigService::GetDouble(std::string_view key, double defaultValue) const {
  return Lookup<double>(key, defaultValue, "a number", [](const Sdk::ConfigValue& v) { return v.DoubleValue(); });
}

std::string FirebaseRemoteConfigService::GetString(std::string_view key, std::string defaultValue) const {
  // The text is wrapped in an optional that is always filled, so a present key never falls back to
  // the default here, even when its text is empty.
  return Lookup<std::string>(key, std::move(defaultValue), "a text",
                             [](const Sdk::ConfigValue& v) { return std::optional<std::string>(v.StringValue()); });
}

}  // namespace Vornek::Framework
