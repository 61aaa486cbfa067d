// One open location message screen, built from one of the container's templates; its close
// button runs `screenClosed` (the container decides what closing means).
#pragma once

#include <functional>
#include <memory>

#include "app/ui/location/LocationScreenView.h"
#include "engine/GameObject.h"
#include "framework/core/BaseDisposable.h"
#include "framework/ui/screens/ViewTemplate.h"
#include "rx/ReactiveCommand.h"

namespace Vornek::Quintar::UI {

class LocationScreenEntity : public Framework::BaseDisposable {
 public:
  struct Ctx {
    Framework::ViewTemplate viewAsset;
    Engine::GameObjectHandle uiRoot;
    bool buttonsEnabled = false;
    std::function<void()> screenClosed;
  };

  static std::shared_ptr<LocationScreenEntity> Create(Ctx ctx);
  LocationScreenView* View() const { return view.Get(); }

 private:
  explicit LocationScreenEntity(Ctx ctx) : _ctx(std::move(ctx)) {}

  Ctx _ctx;
  Engine::ComponentHandle<LocationScreenView> view;
};

}  // namespace Vornek::Quintar::UI
