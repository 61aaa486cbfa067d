// The full-screen loading overlay in the UI root that survives scene loads. Any number of
// parts may ask for it (showScreen / hideScreen are counted); it stays until the last one
// lets go, stays opaque at least the variant's minimum time after it appeared, then fades
// out on unscaled time, blocking input until the fade has finished. Bound once by the root.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/core/ReactiveEvent.h"
#include "framework/core/ReactiveTrigger.h"
#include "framework/startup/LoadingScreenAvatar.h"
#include "framework/startup/LoadingScreenType.h"
#include "framework/startup/LoadingScreenVariantView.h"
#include "framework/ui/screens/CountedFadeOverlay.h"
#include "rx/ReactiveProperty.h"

namespace Vornek::Quintar {
class RemoteSpritesStorage;
}

namespace Vornek::Framework {

class LoadingScreenView : public Engine::Component {
 public:
  struct Ctx {
    std::shared_ptr<::Rx::IReadOnlyReactiveProperty<std::string>> avatarId;
    std::shared_ptr<::Rx::IReadOnlyReactiveProperty<std::shared_ptr<Quintar::RemoteSpritesStorage>>> spritesStorage;
    std::shared_ptr<Rx::IReadOnlyReactiveTrigger> showScreen;
    std::shared_ptr<Rx::IReadOnlyReactiveTrigger> hideScreen;
    std::shared_ptr<Rx::IReadOnlyReactiveEvent<LoadingScreenType>> setType;
  };

  // Editor-set. `variants` must hold Default.
  std::map<LoadingScreenType, Engine::ComponentHandle<LoadingScreenVariantView>> variants;
  std::vector<Engine::ComponentHandle<LoadingScreenAvatar>> avatarViews;
  Engine::ComponentHandle<Engine::UI::CanvasGroup> loadingScreenCanvasGroup;

  void SetCtx(Ctx ctx);

  bool DisplayState() const { return _overlay.DisplayState(); }
  int RequestCounter() const { return _overlay.RequestCounter(); }
  LoadingScreenVariantView* CurrentVariant() const { return _currentVairant.Get(); }

 protected:
  void OnDestroyed() override;

 private:
  void Show();
  void Hide();
  void SetType(LoadingScreenType type);
  void OnSpritesStorage(const std::shared_ptr<Quintar::RemoteSpritesStorage>& storage);

  Ctx _ctx;
  Engine::ComponentHandle<LoadingScreenVariantView> _currentVairant;
  CountedFadeOverlay _overlay;  // shown state, request counter, last show time
};

}  // namespace Vornek::Framework
