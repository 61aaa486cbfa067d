// One look of the loading screen; its own object holds the variant's visuals. The timings
// govern the fade-out: it never starts sooner than BeforeFadeOutDelaySeconds after the
// overlay appeared.
#pragma once

#include "framework/core/BaseComponent.h"

namespace Vornek::Framework {

class LoadingScreenVariantView : public BaseComponent {
 public:
  // Editor-set.
  float fadeAnimationDuration = 0.225f;
  float beforeFadeOutDelaySeconds = 0.6f;

  float FadeAnimationDuration() const { return fadeAnimationDuration; }
  float BeforeFadeOutDelaySeconds() const { return beforeFadeOutDelaySeconds; }
};

}  // namespace Vornek::Framework
