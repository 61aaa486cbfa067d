// Builds the waiting overlay under its root and binds it to the holder's show and hide
// triggers. The type event is the entity's own, so the overlay only has its default look.
#pragma once

#include <memory>

#include "app/ui/hub/WaitingScreenView.h"
#include "engine/GameObject.h"
#include "framework/core/BaseDisposable.h"
#include "framework/ui/screens/ViewTemplate.h"

namespace Vornek::Quintar::UI {

class WaitingScreenEntity : public Framework::BaseDisposable {
 public:
  struct Ctx {
    Framework::ViewTemplate viewAsset;
    Engine::GameObjectHandle uiRoot;
    std::shared_ptr<Framework::Rx::IReadOnlyReactiveTrigger> showScreen;
    std::shared_ptr<Framework::Rx::IReadOnlyReactiveTrigger> hideScreen;
  };

  static std::shared_ptr<WaitingScreenEntity> Create(Ctx ctx);
  WaitingScreenView* View() const { return _view.Get(); }

 private:
  explicit WaitingScreenEntity(Ctx ctx) : _ctx(std::move(ctx)) {}

  Ctx _ctx;
  std::shared_ptr<Framework::Rx::ReactiveEvent<WaitingScreenType>> _setType;
  Engine::ComponentHandle<WaitingScreenView> _view;
};

}  // namespace Vornek::Quintar::UI
