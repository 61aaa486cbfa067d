// FirebaseRemoteConfigService: feature switches, A/B segments and tuning variants from
// Firebase Remote Config. On creation it fetches (with the given cache expiration) and
// activates the remote values, then sets repositoryInitialized. A failed fetch is logged
// and still reports readiness with the values already held; a failure to start the fetch
// or to activate is logged and hands the no-internet screen a retry, which runs the whole
// start again. Typed getters answer with the caller's default for a key the active values
// lack (and, logged, for a value that is not of the asked type).
//
//   auto config = FirebaseRemoteConfigService::Create({std::chrono::milliseconds(0), showNoInternet, ready});
//   std::string group = config->GetString("core_ads_ab_group", "A");
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "framework/core/BaseDisposable.h"
#include "framework/core/ReactiveEvent.h"
#include "framework/core/Task.h"
#include "rx/ReactiveProperty.h"

namespace Vornek::Framework {

class FirebaseRemoteConfigService final : public BaseDisposable {
 public:
  struct Ctx {
    std::chrono::milliseconds cacheExpiration{0};
    std::shared_ptr<Rx::ReactiveEvent<std::function<void()>>> showNoInternetConnectionScreenEvent;
    // Set true once the values are ready; never set back.
    std::shared_ptr<::Rx::ReactiveProperty<bool>> repositoryInitialized;
  };

  // Throws ArgumentNullException for a missing repositoryInitialized.
  static std::shared_ptr<FirebaseRemoteConfigService> Create(Ctx ctx);

  int64_t GetLong(std::string_view key, int64_t defaultValue) const;
  bool GetBool(std::string_view key, bool defaultValue) const;
  double GetDouble(std::string_view key, double defaultValue) const;
  std::string GetString(std::string_view key, std::string defaultValue) const;

 private:
  explicit FirebaseRemoteConfigService(Ctx ctx) : _ctx(std::move(ctx)) {}
  static Async::Task<> InitializeAsync(std::weak_ptr<FirebaseRemoteConfigService> weak);
  static Async::Task<> FetchDataAsync(std::chrono::milliseconds cacheExpiration);

  Ctx _ctx;
};

}  // namespace Vornek::Framework
