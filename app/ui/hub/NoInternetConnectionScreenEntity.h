// Opens one more no-internet screen per request (several can be open); closing a screen
// runs the retry of whoever raised it, once. Retries run only while this entity lives:
// when it is disposed (its owner is going away) the open screens close without retrying.
#pragma once

#include <functional>
#include <map>
#include <memory>

#include "app/ui/hub/NoInternetConnectionScreenView.h"
#include "engine/GameObject.h"
#include "framework/core/BaseDisposable.h"
#include "framework/core/ReactiveEvent.h"
#include "framework/startup/ViewTemplate.h"

namespace Vornek::Quintar::UI {

class NoInternetConnectionScreenEntity : public Framework::BaseDisposable {
 public:
  struct Ctx {
    Framework::ViewTemplate viewAsset;
    Engine::GameObjectHandle uiRoot;
    std::shared_ptr<Framework::Rx::IReadOnlyReactiveEvent<std::function<void()>>> showScreen;
  };

  static std::shared_ptr<NoInternetConnectionScreenEntity> Create(Ctx ctx);
  size_t OpenViewCount() const { return views.size(); }

 protected:
  void OnDispose() override;

 private:
  explicit NoInternetConnectionScreenEntity(Ctx ctx) : _ctx(std::move(ctx)) {}
  void ShowScreen(std::function<void()> retry);

  Ctx _ctx;
  std::map<uint64_t, Engine::ComponentHandle<NoInternetConnectionScreenView>> views;
  uint64_t _lastViewId = 0;
};

}  // namespace Vornek::Quintar::UI
