/*
 * Records every preset request and keeps a separate list of those that count as played.
 */
#include "sdk/haptics/Haptics.h"

namespace Sdk {

std::string_view ToString(HapticPreset preset) {
  switch (preset) {
    case HapticPreset::Selection: return "Selection";
    case HapticPreset::Success: return "Success";
    case HapticPreset::Warning: return "Warning";
    case HapticPreset::Failure: return "Failure";
    case HapticPreset::LightImpact: return "LightImpact";
    case HapticPreset::MediumImpact: return "MediumImpact";
    case HapticPreset::HeavyImpact: return "HeavyImpact";
    case HapticPreset::RigidImpact: return "RigidImpact";
    case HapticPreset::SoftImpact: return "SoftImpact";
    case HapticPreset::None: return "None";
  }
  return "Unknown";
}

void Haptics::PlayPreset(HapticPreset preset) {
  const std::string_view name = ToString(preset);
  // A value outside the enum is recorded with its number, so different unknown values stay
  // distinguishable.
  calls_.Record("PlayPreset", name == "Unknown" ? "Unknown(" + ToArg(static_cast<int32_t>(preset)) + ")" : std::string(name));
  // None and unknown values appear in the call record but not in played_.
  if (preset == HapticPreset::None || name == "Unknown") return;
  played_.push_back(preset);
}

void Haptics::Clear() {
  // Both lists are emptied together so that they keep describing the same span of calls.
  calls_.Clear();
  played_.clear();
}

}  // namespace Sdk
