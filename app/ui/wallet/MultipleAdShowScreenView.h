// The progress screen of a series of rewarded ads: "Loading ad n of N" in the current
// language, and a close button shown only while the ad service allows it.
#pragma once

#include <memory>

#include "app/monetisation/ads/MultipleAdsWatchData.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/core/BaseComponent.h"
#include "rx/ReactiveCommand.h"
#include "rx/ReactiveProperty.h"

namespace Vornek::Quintar::UI {

class MultipleAdShowScreenView : public Framework::BaseComponent {
 public:
  using Data = Advertisements::MultipleAdsShowScreenData;

  struct Ctx {
    std::shared_ptr<::Rx::IReadOnlyReactiveProperty<Data>> data;
    std::shared_ptr<::Rx::IReactiveCommand<::Rx::Unit>> manuallyCloseScreenCommand;
  };

  // {0}: the number of the ad being shown, {1}: the series' length.
  static constexpr const char* LOADING_ADS_TERM = "Loading.Ads";

  // Editor-set.
  Engine::ComponentHandle<Engine::UI::Text> loadingAdsText;
  Engine::ComponentHandle<Engine::UI::Button> closeButton;

  void SetCtx(Ctx ctx);

 protected:
  void OnDestroyed() override;

 private:
  Ctx _ctx;
};

}  // namespace Vornek::Quintar::UI
