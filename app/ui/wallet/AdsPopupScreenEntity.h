// The ads pop-up that asks the player what to do when an ad series stalls: the no-ads
// notice with a retry, or the ads warning (the view asset says which). It answers the ad
// service's callback exactly once, TRY_AGAIN or EXIT, and closes. A view asset that makes
// no view answers EXIT at once, so the ad flow never waits for a pop-up nobody sees.
#pragma once

#include <functional>
#include <memory>

#include "app/monetisation/ads/MultipleAdsWatchData.h"
#include "app/ui/wallet/AdsPopupScreenView.h"
#include "engine/GameObject.h"
#include "framework/core/BaseDisposable.h"
#include "framework/ui/screens/ViewTemplate.h"
#include "rx/ReactiveCommand.h"

namespace Vornek::Quintar::UI {

class AdsPopupScreenEntity : public Framework::BaseDisposable {
 public:
  using Callback = std::function<void(Advertisements::AdsPopupScreenResult)>;

  struct Ctx {
    Framework::ViewTemplate viewAsset;
    Engine::GameObjectHandle uiRoot;
    Callback adsPopupScreenResultCallback;
  };

  static std::shared_ptr<AdsPopupScreenEntity> Create(Ctx ctx);
  AdsPopupScreenView* View() const { return view.Get(); }

 private:
  explicit AdsPopupScreenEntity(Ctx ctx) : _ctx(std::move(ctx)) {}
  void Answer(Advertisements::AdsPopupScreenResult result);

  Ctx _ctx;
  std::shared_ptr<::Rx::ReactiveCommand<>> closeScreenCommand;
  std::shared_ptr<::Rx::ReactiveCommand<>> tryAgainScreenCommand;
  Engine::ComponentHandle<AdsPopupScreenView> view;
};

}  // namespace Vornek::Quintar::UI
