/*
 * Runs event, property, id and flush calls through one loop, ForEachReceiver, which keeps an
 * exception in one receiver from reaching the others or the caller. The constructor fills the
 * receiver list before it sends the default properties, as that call already goes through the
 * loop. It then subscribes to the pause event, and the subscription ends through Dispose or the
 * destructor, whichever comes first.
 */
#include "framework/analytics/AnalyticsService.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <utility>

#include "engine/Application.h"
#include "framework/analytics/AnalyticsConstants.h"
#include "framework/core/Debug.h"
#include "framework/http/SecretMasking.h"
#include "rx/Disposable.h"

namespace Vornek::Framework::Analytics {
namespace {

// Empty text counts as blank too, since all_of holds for an empty range. The unsigned char
// parameter matters: isspace is undefined for negative values, which non-ASCII bytes have where
// char is signed.
bool IsBlank(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

}  // namespace

std::shared_ptr<AnalyticsService> AnalyticsService::Create(Ctx ctx) {
  return std::make_shared<AnalyticsService>(std::move(ctx));
}

AnalyticsService::AnalyticsService(Ctx ctx) : _ctx(std::move(ctx)) {
  _analytics.reserve(_ctx.initialAnalyticsServices.size());
  for (const auto& receiver : _ctx.initialAnalyticsServices) {
    // Null receivers are dropped here, because the loop dereferences each entry without a check.
    if (receiver) _analytics.push_back(receiver);
  }

  AnalyticsDictionary defaults;
  defaults.Set(AnalyticsConstants::Common::APP_VERSION, _ctx.appVersion);
  defaults.Set(AnalyticsConstants::Common::BUILD_DESCRIPTION, _ctx.buildDescription);
  SetUserProperties(defaults);

  // Raw `this`: the listener is removed on Dispose, or at the latest by the destructor.
  _pauseListener = Engine::Application::OnPause([this](bool paused) {
    if (paused) Flush();
  });
  AddUnsafe(::Rx::Disposable::Create([this] { StopPauseFlush(); }));
}

AnalyticsService::~AnalyticsService() { StopPauseFlush(); }

void AnalyticsService::StopPauseFlush() {
  // The id is cleared as it is taken, so a second call finds nothing to remove.
  if (auto listener = std::exchange(_pauseListener, std::nullopt)) Engine::Application::RemoveOnPause(*listener);
}

template <class Call>
void AnalyticsService::ForEachReceiver(const char* operation, const Call& call) {
  // A copy: a receiver may dispose this service from inside the call.
  const auto receivers = _analytics;
  for (const auto& receiver : receivers) {
    try {
      call(*receiver);
    } catch (...) {
      // Example: a receiver throws, the error line comes back as an event, and the same receiver
      // throws again in the nested loop. The flag is still set there, so that failure is passed
      // over silently and the recursion stops.
      if (_reportingFailure) continue;
      _reportingFailure = true;
      // Logging may throw as well; swallowing that here lets the flag be reset and the remaining
      // receivers be called.
      try {
        Debug::LogError(std::string("Analytics: a receiver failed in ") + operation + ": " +
                        Networking::SecretMasking::MaskText(Debug::ExceptionText(std::current_exception())));
      } catch (...) {
      }
      _reportingFailure = false;
    }
  }
}

void AnalyticsService::Track(std::string_view eventName, AnalyticsDictionary data) {
  if (IsBlank(eventName)) return;
  data.Set(AnalyticsConstants::Common::APP_VERSION, _ctx.appVersion);
  data.Set(AnalyticsConstants::Common::BUILD_DESCRIPTION, _ctx.buildDescription);
  const std::string name(eventName);
  ForEachReceiver("Send", [&](IAnalyticsService& receiver) { receiver.Send(name, data); });
}

void AnalyticsService::SetUserProperties(const AnalyticsDictionary& data) {
  if (data.empty()) return;
  ForEachReceiver("SetUserProperties", [&](IAnalyticsService& receiver) { receiver.SetUserProperties(data); });
}

void AnalyticsService::SetUserId(const std::string& id) {
  if (IsBlank(id)) return;
  ForEachReceiver("SetUserId", [&](IAnalyticsService& receiver) { receiver.SetUserId(id); });
}

void AnalyticsService::Flush() {
  ForEachReceiver("Flush", [](IAnalyticsService& receiver) { receiver.Flush(); });
}

}  // namespace Vornek::Framework::Analytics
