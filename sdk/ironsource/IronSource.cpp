/*
 * Acts out ad loading and showing by turning scripted answers into events for the registered
 * callbacks. A request is recorded and hands a lambda to answers_; when the answer runs, the
 * lambda updates state and calls Raise. A successful show goes on to Play, which asks for a second
 * answer that ends the ad. Raise copies the matching callbacks under mutex_ and runs the copies
 * with the lock released. That mutex guards the callback table and its id counter, not the ad
 * state or the test settings.
 */
#include "sdk/ironsource/IronSource.h"

#include <thread>

#include <fmt/format.h>

namespace Sdk {
namespace {

// An unknown revenue prints as null, which keeps it apart from a known revenue of zero.
std::string Optional(const std::optional<double>& value) { return value ? ToArg(*value) : std::string("null"); }

}  // namespace

std::string IronSourceAdInfo::ToString() const {
  return fmt::format(
      "IronSourceAdInfo {{auctionId='{}', adUnit='{}', country='{}', ab='{}', segmentName='{}', adNetwork='{}', "
      "instanceName='{}', instanceId='{}', revenue={}, precision='{}', lifetimeRevenue={}, encryptedCPM='{}'}}",
      auctionId, adUnit, country, ab, segmentName, adNetwork, instanceName, instanceId, Optional(revenue), precision,
      Optional(lifetimeRevenue), encryptedCPM);
}

// Code 509 with the description "timeout" gives "509 : timeout".
std::string IronSourceError::ToString() const { return fmt::format("{} : {}", code, description); }

std::string_view ToString(IronSourceEvent event) {
  switch (event) {
    case IronSourceEvent::RewardedAdReady: return "RewardedAdReady";
    case IronSourceEvent::RewardedAdAvailable: return "RewardedAdAvailable";
    case IronSourceEvent::RewardedAdLoadFailed: return "RewardedAdLoadFailed";
    case IronSourceEvent::RewardedAdShowFailed: return "RewardedAdShowFailed";
    case IronSourceEvent::RewardedAdOpened: return "RewardedAdOpened";
    case IronSourceEvent::RewardedAdRewarded: return "RewardedAdRewarded";
    case IronSourceEvent::RewardedAdClosed: return "RewardedAdClosed";
    case IronSourceEvent::InterstitialAdReady: return "InterstitialAdReady";
    case IronSourceEvent::InterstitialAdLoadFailed: return "InterstitialAdLoadFailed";
    case IronSourceEvent::InterstitialAdShowFailed: return "InterstitialAdShowFailed";
    case IronSourceEvent::InterstitialAdOpened: return "InterstitialAdOpened";
    case IronSourceEvent::InterstitialAdClosed: return "InterstitialAdClosed";
    case IronSourceEvent::InitializationCompleted: return "InitializationCompleted";
  }
  return "Unknown";
}

IronSource::CallbackId IronSource::AddCallback(IronSourceEvent event, Callback callback) {
  calls_.Record("AddCallback", ToString(event));
  std::lock_guard lock(mutex_);
  // The counter is raised before use, so the first id is 1. The map is ordered by id, which makes
  // Raise call an event's callbacks in the order they were added.
  callbacks_.emplace(++lastId_, Registered{event, std::move(callback)});
  return lastId_;
}

void IronSource::RemoveCallback(CallbackId id) {
  Callback removed;  // destroyed outside the lock
  // Locals are destroyed in reverse order, so the lock, declared after `removed`, is released
  // first. Destroying what a callback captured may call back into this object, and mutex_ is not
  // recursive.
  std::lock_guard lock(mutex_);
  const auto it = callbacks_.find(id);
  // An unknown or already removed id changes nothing and is not recorded.
  if (it == callbacks_.end()) return;
  calls_.Record("RemoveCallback", ToString(it->second.event));
  removed = std::move(it->second.callback);
  callbacks_.erase(it);
}

size_t IronSource::CallbackCount() const {
  std::lock_guard lock(mutex_);
  return callbacks_.size();
}

void IronSource::SetDynamicUserId(std::string userId) {
  calls_.Record("SetDynamicUserId", userId);
  dynamicUserId_ = std::move(userId);
}

void IronSource::OnApplicationPause(bool paused) {
  calls_.Record("OnApplicationPause", paused);
  paused_ = paused;
}

void IronSource::Init(std::string appKey, std::vector<std::string> adUnits) {
  // Key and units become one flat list: a key with two units is recorded as three arguments. It is
  // built before the moves below empty the parameters.
  std::vector<std::string> args{appKey};
  args.insert(args.end(), adUnits.begin(), adUnits.end());
  calls_.RecordArgs("Init", std::move(args));
  appKey_ = std::move(appKey);
  adUnits_ = std::move(adUnits);
  // Answers are dropped once this stand-in is gone, so `this` is alive when one runs.
  answers_.Respond("Init", [this](const Outcome& outcome) {
    // A failed answer raises no event, though the key and units are already stored by then.
    if (outcome.succeeded) Raise(IronSourceEvent::InitializationCompleted);
  });
}

void IronSource::LoadInterstitial() {
  calls_.Record("LoadInterstitial");
  answers_.Respond("LoadInterstitial", [this](const Outcome& outcome) {
    if (outcome.succeeded) {
      // Set before the event, so a callback that asks IsInterstitialReady gets true.
      interstitialReady_ = true;
      Raise(IronSourceEvent::InterstitialAdReady);
    } else {
      Raise(IronSourceEvent::InterstitialAdLoadFailed, {{}, ErrorOf(outcome)});
    }
  });
}

bool IronSource::IsInterstitialReady() {
  calls_.Record("IsInterstitialReady");
  return interstitialReady_;
}

bool IronSource::IsRewardedVideoAvailable() {
  calls_.Record("IsRewardedVideoAvailable");
  return rewardedAvailable_;
}

void IronSource::ShowInterstitial() {
  calls_.Record("ShowInterstitial");
  // Readiness is used up by the request, not by its answer, so after a failed show it also takes
  // another successful load to become ready.
  interstitialReady_ = false;
  answers_.Respond("ShowInterstitial", [this](const Outcome& outcome) {
    if (!outcome.succeeded) {
      Raise(IronSourceEvent::InterstitialAdShowFailed, {adInfo_, ErrorOf(outcome)});
      return;
    }
    // Delivered before the playback answer is requested, so the closing event cannot overtake it.
    Raise(IronSourceEvent::InterstitialAdOpened);
    Play("InterstitialPlayback", IronSourceEvent::InterstitialAdClosed, false);
  });
}

void IronSource::ShowRewardedVideo() {
  calls_.Record("ShowRewardedVideo");
  answers_.Respond("ShowRewardedVideo", [this](const Outcome& outcome) {
    if (!outcome.succeeded) {
      Raise(IronSourceEvent::RewardedAdShowFailed, {adInfo_, ErrorOf(outcome)});
      return;
    }
    Raise(IronSourceEvent::RewardedAdOpened);
    Play("RewardedVideoPlayback", IronSourceEvent::RewardedAdClosed, true);
  });
}

void IronSource::Play(const char* playback, IronSourceEvent closed, bool rewardWhenWatched) {
  answers_.Respond(playback, [this, closed, rewardWhenWatched](const Outcome& outcome) {
    // The reward comes before the close. Interstitials pass false, so both outcomes of their
    // playback only close the ad.
    if (outcome.succeeded && rewardWhenWatched) Raise(IronSourceEvent::RewardedAdRewarded);
    Raise(closed);
  });
}

// adInfo_ is read at each raise, so a SetAdInfo between opening and closing shows in the closing
// event.
void IronSource::Raise(IronSourceEvent event) { Raise(event, {adInfo_, {}}); }

void IronSource::Raise(IronSourceEvent event, IronSourceCallbackArgs args) {
  std::vector<Callback> snapshot;
  {
    // Held only while copying: a callback that adds or removes callbacks would otherwise lock
    // mutex_ a second time on its own thread or change the map during the loop.
    std::lock_guard lock(mutex_);
    for (const auto& [id, registered] : callbacks_)
      if (registered.event == event) snapshot.push_back(registered.callback);
  }
  auto deliver = [&] {
    for (const Callback& callback : snapshot)
      if (callback) callback(args);
    snapshot.clear();  // the copies die on the delivering thread, as the SDK's would
  };
  if (callbackThread_.load() == CallbackThread::Worker) {
    std::thread worker(deliver);
    // Waiting here is what lets deliver capture the local snapshot and args by reference.
    worker.join();
  } else {
    deliver();
  }
}

}  // namespace Sdk
