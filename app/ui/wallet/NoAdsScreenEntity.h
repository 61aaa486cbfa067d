// The plain no-ads pop-up the ad service asks for when no rewarded ad can be shown: its
// close button closes it; it reports nothing back.
#pragma once

#include <memory>

#include "app/ui/wallet/NoAdsScreenView.h"
#include "engine/GameObject.h"
#include "framework/core/BaseDisposable.h"
#include "framework/ui/screens/ViewTemplate.h"
#include "rx/ReactiveCommand.h"

namespace Vornek::Quintar::UI {

class NoAdsScreenEntity : public Framework::BaseDisposable {
 public:
  static std::shared_ptr<NoAdsScreenEntity> Create(const Framework::ViewTemplate& viewAsset,
                                                   const Engine::GameObjectHandle& uiRoot);
  NoAdsScreenView* View() const { return view.Get(); }

 private:
  NoAdsScreenEntity() = default;

  std::shared_ptr<::Rx::ReactiveCommand<>> closeScreenCommand;
  Engine::ComponentHandle<NoAdsScreenView> view;
};

}  // namespace Vornek::Quintar::UI
