// The progress screen of a series of rewarded ads, opened by the ad service's show command
// and closed by its close command (every open one closes). Its close button asks the ad
// service to stop waiting (the try-manually-close command); the service decides.
#pragma once

#include <memory>

#include "app/ui/wallet/MultipleAdShowScreenView.h"
#include "engine/GameObject.h"
#include "framework/core/BaseDisposable.h"
#include "framework/ui/screens/ViewTemplate.h"
#include "rx/ReactiveCommand.h"
#include "rx/ReactiveProperty.h"

namespace Vornek::Quintar::UI {

class MultipleAdShowScreenEntity : public Framework::BaseDisposable {
 public:
  struct Ctx {
    Framework::ViewTemplate viewAsset;
    Engine::GameObjectHandle uiRoot;
    std::shared_ptr<::Rx::IReadOnlyReactiveProperty<MultipleAdShowScreenView::Data>> multipleAdsShowScreenData;
    std::shared_ptr<::Rx::IObservable<::Rx::Unit>> closeScreenCommand;
    std::shared_ptr<::Rx::IReactiveCommand<::Rx::Unit>> tryManuallyCloseScreenCommand;
  };

  static std::shared_ptr<MultipleAdShowScreenEntity> Create(Ctx ctx);
  MultipleAdShowScreenView* View() const { return view.Get(); }

 private:
  explicit MultipleAdShowScreenEntity(Ctx ctx) : _ctx(std::move(ctx)) {}

  Ctx _ctx;
  Engine::ComponentHandle<MultipleAdShowScreenView> view;
};

}  // namespace Vornek::Quintar::UI
