// Shows the required-update screen at once; its button opens the store page of the running
// platform (iPhone: the App Store link, Android: the Google Play link, else nothing).
#pragma once

#include <memory>
#include <string>

#include "app/ui/hub/MandatoryUpdateScreenView.h"
#include "engine/GameObject.h"
#include "framework/core/BaseDisposable.h"
#include "framework/ui/screens/ViewTemplate.h"

namespace Vornek::Quintar::UI {

class MandatoryUpdateScreenEntity : public Framework::BaseDisposable {
 public:
  struct Ctx {
    Framework::ViewTemplate viewAsset;
    Engine::GameObjectHandle uiRoot;
    std::string androidStoreLink;
    std::string iosStoreLink;
  };

  static std::shared_ptr<MandatoryUpdateScreenEntity> Create(Ctx ctx);
  MandatoryUpdateScreenView* View() const { return _view.Get(); }

 private:
  explicit MandatoryUpdateScreenEntity(Ctx ctx) : _ctx(std::move(ctx)) {}
  void OpenUpdateLink();

  Ctx _ctx;
  std::shared_ptr<::Rx::ReactiveCommand<>> openUpdateLink;
  Engine::ComponentHandle<MandatoryUpdateScreenView> _view;
};

}  // namespace Vornek::Quintar::UI
