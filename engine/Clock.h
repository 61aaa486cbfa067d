// Clocks the frame loop reads. The virtual clock only moves when told (tests step
// frames deterministically); the steady clock is the monotonic wall clock the app runs on.
#pragma once

namespace Engine {

class IClock {
 public:
  virtual ~IClock() = default;
  // Seconds on a monotonic scale; only differences matter.
  virtual double Now() const = 0;
  virtual void SleepUntil(double seconds) = 0;
};

class VirtualClock final : public IClock {
 public:
  double Now() const override { return now_; }
  // Sleeping on a virtual clock just moves it: Run() on it is fast and deterministic.
  void SleepUntil(double seconds) override {
    if (seconds > now_) now_ = seconds;
  }
  void Advance(double seconds) {
    if (seconds > 0) now_ += seconds;
  }

 private:
  double now_ = 0;
};

class SteadyClock final : public IClock {
 public:
  double Now() const override;
  void SleepUntil(double seconds) override;
};

}  // namespace Engine
