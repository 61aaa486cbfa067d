#pragma once
// An animation a screen starts and stops by code (timers, spinners).

namespace Vornek::Framework::Animations {

class ICustomAnimation {
 public:
  virtual ~ICustomAnimation() = default;
  virtual void Play() = 0;
  virtual void Stop() = 0;
};

}  // namespace Vornek::Framework::Animations
