#pragma once
// Sdk::IronSource: stand-in for the IronSource ad SDK (rewarded video and interstitial).
// The app registers its callbacks per event (AddCallback), initialises the SDK with its app
// key and ad units, loads and shows ads. Answers go through Answers():
//   "Init"                   success: InitializationCompleted
//   "LoadInterstitial"       success: the interstitial is ready (InterstitialAdReady);
//                            failure: InterstitialAdLoadFailed
//   "ShowInterstitial"       success: InterstitialAdOpened, then "InterstitialPlayback";
//                            failure: InterstitialAdShowFailed
//   "InterstitialPlayback"   either way: InterstitialAdClosed
//   "ShowRewardedVideo"      success: RewardedAdOpened, then "RewardedVideoPlayback";
//                            failure: RewardedAdShowFailed
//   "RewardedVideoPlayback"  success: watched to the end (RewardedAdRewarded, then
//                            RewardedAdClosed); failure: closed early (RewardedAdClosed)
// Scripting a Hold on a playback keeps the ad on screen; a test can also raise any callback
// itself (Raise). As the real SDK may, the stand-in can deliver every callback on a thread
// of its own (SetCallbackThread(Worker)): it runs them there and waits for them to return.
// Callbacks may be added and removed from the main thread while another thread delivers.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/core/CallRecorder.h"
#include "sdk/core/Installed.h"
#include "sdk/core/ScriptedAnswer.h"

namespace Sdk {

namespace IronSourceAdUnits {
inline constexpr const char* REWARDED_VIDEO = "rewardedvideo";
inline constexpr const char* INTERSTITIAL = "interstitial";
}  // namespace IronSourceAdUnits

// What the SDK tells about one ad; a revenue it does not know is left empty.
struct IronSourceAdInfo {
  std::string auctionId;
  std::string adUnit;
  std::string country;
  std::string ab;
  std::string segmentName;
  std::string adNetwork;
  std::string instanceName;
  std::string instanceId;
  std::optional<double> revenue;
  std::string precision;
  std::optional<double> lifetimeRevenue;
  std::string encryptedCPM;
  std::string ToString() const;
  bool operator==(const IronSourceAdInfo&) const = default;
};

struct IronSourceError {
  int code = 0;
  std::string description;
  std::string ToString() const;
  bool operator==(const IronSourceError&) const = default;
};

enum class IronSourceEvent {
  RewardedAdReady,
  RewardedAdAvailable,
  RewardedAdLoadFailed,
  RewardedAdShowFailed,
  RewardedAdOpened,
  RewardedAdRewarded,
  RewardedAdClosed,
  InterstitialAdReady,
  InterstitialAdLoadFailed,
  InterstitialAdShowFailed,
  InterstitialAdOpened,
  InterstitialAdClosed,
  InitializationCompleted,
};
std::string_view ToString(IronSourceEvent event);

// Every callback's arguments; each event uses the ones it has (a load failure only the
// error, an opened ad only the information).
struct IronSourceCallbackArgs {
  IronSourceAdInfo adInfo;
  IronSourceError error;
};

enum class CallbackThread { Main, Worker };

class IronSource {
 public:
  using Callback = std::function<void(const IronSourceCallbackArgs&)>;
  using CallbackId = uint64_t;

  static IronSource& Current() { return Installed<IronSource>::Get(); }

  IronSource() = default;
  IronSource(const IronSource&) = delete;
  IronSource& operator=(const IronSource&) = delete;

  CallbackId AddCallback(IronSourceEvent event, Callback callback);
  // A delivery already under way (the callback's own event, raised inside it) may still
  // call it; later ones do not.
  void RemoveCallback(CallbackId id);

  void SetDynamicUserId(std::string userId);
  void OnApplicationPause(bool paused);
  void Init(std::string appKey, std::vector<std::string> adUnits);
  void LoadInterstitial();
  bool IsInterstitialReady();
  void ShowInterstitial();
  bool IsRewardedVideoAvailable();
  void ShowRewardedVideo();

  // Test side.
  void SetCallbackThread(CallbackThread thread) { callbackThread_ = thread; }
  // The information of every ad from now on.
  void SetAdInfo(IronSourceAdInfo info) { adInfo_ = std::move(info); }
  const IronSourceAdInfo& AdInfo() const { return adInfo_; }
  // The code of the errors of scripted failures (their text is the reply's).
  void SetErrorCode(int code) { errorCode_ = code; }
  void SetRewardedVideoAvailable(bool available) { rewardedAvailable_ = available; }
  // Delivers the event to its callbacks as the SDK would (on the callback thread); the
  // arguments default to the current ad information and no error.
  void Raise(IronSourceEvent event);
  void Raise(IronSourceEvent event, IronSourceCallbackArgs args);
  size_t CallbackCount() const;

  const std::optional<std::string>& AppKey() const { return appKey_; }
  const std::vector<std::string>& AdUnits() const { return adUnits_; }
  const std::optional<std::string>& DynamicUserId() const { return dynamicUserId_; }
  std::optional<bool> Paused() const { return paused_; }

  const CallRecorder& Calls() const { return calls_; }
  ScriptedAnswer& Answers() { return answers_; }

 private:
  IronSourceError ErrorOf(const Outcome& outcome) const { return {errorCode_, outcome.error}; }
  void Play(const char* playback, IronSourceEvent closed, bool rewardWhenWatched);

  CallRecorder calls_;
  ScriptedAnswer answers_;
  std::optional<std::string> appKey_;
  std::vector<std::string> adUnits_;
  std::optional<std::string> dynamicUserId_;
  std::optional<bool> paused_;
  IronSourceAdInfo adInfo_;
  int errorCode_ = 509;
  bool interstitialReady_ = false;
  bool rewardedAvailable_ = true;
  std::atomic<CallbackThread> callbackThread_{CallbackThread::Main};

  struct Registered {
    IronSourceEvent event;
    Callback callback;
  };
  mutable std::mutex mutex_;
  std::map<CallbackId, Registered> callbacks_;
  CallbackId lastId_ = 0;
};

}  // namespace Sdk
