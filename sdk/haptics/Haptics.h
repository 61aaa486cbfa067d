#pragma once
// Sdk::Haptics: stand-in for the device's haptics package, which vibrates preset patterns.
// The app plays presets through Haptics::Current().PlayPreset(...); a test installs its own
// instance (Sdk::Installed<Haptics>::Scope) and reads what was played. Playing has no answer,
// so this stand-in only records. Main thread only.

#include <cstdint>
#include <string_view>
#include <vector>

#include "sdk/core/CallRecorder.h"
#include "sdk/core/Installed.h"

namespace Sdk {

// The package's presets, in its order; None is its "no preset" value, which plays nothing.
enum class HapticPreset : int32_t {
  Selection = 0,
  Success = 1,
  Warning = 2,
  Failure = 3,
  LightImpact = 4,
  MediumImpact = 5,
  HeavyImpact = 6,
  RigidImpact = 7,
  SoftImpact = 8,
  None = -1,
};

std::string_view ToString(HapticPreset preset);

class Haptics {
 public:
  static Haptics& Current() { return Installed<Haptics>::Get(); }

  // Recorded as "PlayPreset" with the preset's name.
  void PlayPreset(HapticPreset preset);

  // Presets that vibrated, in order (None and unknown values are recorded but not played).
  const std::vector<HapticPreset>& Played() const { return played_; }
  const CallRecorder& Calls() const { return calls_; }
  void Clear();

 private:
  CallRecorder calls_;
  std::vector<HapticPreset> played_;
};

}  // namespace Sdk
