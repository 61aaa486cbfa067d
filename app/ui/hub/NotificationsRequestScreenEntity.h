// Shows the push-permission request screen for each request. Every open screen answers its
// own request's callback once (allow: true, close: false) and removes only itself, so an
// older screen never closes a newer one.
#pragma once

#include <functional>
#include <memory>

#include "app/ui/hub/NotificationsRequestScreenView.h"
#include "engine/GameObject.h"
#include "framework/core/BaseDisposable.h"
#include "framework/core/ReactiveEvent.h"
#include "framework/ui/screens/ViewTemplate.h"

class NotificationsRequestScreenEntity : public Vornek::Framework::BaseDisposable {
 public:
  struct Ctx {
    Vornek::Framework::ViewTemplate viewAsset;
    Engine::GameObjectHandle uiRoot;
    std::shared_ptr<Vornek::Framework::Rx::IReadOnlyReactiveEvent<std::function<void(bool)>>> showScreen;
  };

  static std::shared_ptr<NotificationsRequestScreenEntity> Create(Ctx ctx);
  // The most recently opened screen still open.
  NotificationsRequestScreenView* View() const { return view.Get(); }

 private:
  explicit NotificationsRequestScreenEntity(Ctx ctx) : _ctx(std::move(ctx)) {}
  void ShowScreen(std::function<void(bool)> callback);

  Ctx _ctx;
  Engine::ComponentHandle<NotificationsRequestScreenView> view;
};
