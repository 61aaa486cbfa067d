// Timings of the rewarded-ad flows, in seconds. The defaults are those of a new asset;
// the build's asset may hold others.
#pragma once

namespace Vornek::Quintar {

class AdvertisementSettings {
 public:
  float adRequestDelay = 1;
  float adRequestInterval = 3;
  float adCloseButtonWaitingTime = 15;

  // Pause before an ad of a row is asked for.
  float AdRequestDelay() const { return adRequestDelay; }
  // Interval of renewed requests while no ad is ready.
  float AdRequestTimerInterval() const { return adRequestInterval; }
  // Waiting time after which the ad progress screen offers to close.
  float AdMandatoryWaitingTime() const { return adCloseButtonWaitingTime; }
};

}  // namespace Vornek::Quintar
