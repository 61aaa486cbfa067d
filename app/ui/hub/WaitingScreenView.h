// The waiting overlay: a reference-counted full-screen blocker shown while an operation
// runs. It stays opaque at least the variant's minimum time after it appeared, then fades
// out on unscaled time (so it also finishes while a game is paused).
#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "engine/ui/CanvasGroup.h"
#include "framework/core/BaseComponent.h"
#include "framework/core/ReactiveEvent.h"
#include "framework/core/ReactiveTrigger.h"
#include "framework/ui/screens/CountedFadeOverlay.h"

namespace Vornek::Quintar::UI {

enum class WaitingScreenType : uint8_t { Default = 0 };

class WaitingScreenVariantView : public Framework::BaseComponent {
 public:
  float fadeAnimationDuration = 0.225f;
  float beforeFadeOutDelaySeconds = 0.6f;
  float FadeAnimationDuration() const { return fadeAnimationDuration; }
  float BeforeFadeOutDelaySeconds() const { return beforeFadeOutDelaySeconds; }
};

class WaitingScreenView : public Framework::BaseComponent {
 public:
  struct Ctx {
    std::shared_ptr<Framework::Rx::IReadOnlyReactiveTrigger> showScreen;
    std::shared_ptr<Framework::Rx::IReadOnlyReactiveTrigger> hideScreen;
    std::shared_ptr<Framework::Rx::IReadOnlyReactiveEvent<WaitingScreenType>> setType;
  };

  // Editor-set.
  std::map<WaitingScreenType, Engine::ComponentHandle<WaitingScreenVariantView>> variants;
  Engine::ComponentHandle<Engine::UI::CanvasGroup> loadingScreenCanvasGroup;

  void SetCtx(Ctx ctx);
  bool DisplayState() const { return _overlay.DisplayState(); }
  int RequestCounter() const { return _overlay.RequestCounter(); }

 protected:
  void OnDestroyed() override;

 private:
  void Show();
  void Hide();
  void SetType(WaitingScreenType type);

  Ctx _ctx;
  Engine::ComponentHandle<WaitingScreenVariantView> currentVariant;
  Framework::CountedFadeOverlay _overlay;  // shown state, request counter, last show time
};

}  // namespace Vornek::Quintar::UI
