// Opens one game-not-connected screen per request; each screen's try-again runs only its
// own caller's retry.
#pragma once

#include <functional>
#include <map>
#include <memory>

#include "app/ui/hub/GameNotConnectionScreenView.h"
#include "engine/GameObject.h"
#include "framework/core/BaseDisposable.h"
#include "framework/core/ReactiveEvent.h"
#include "framework/startup/ViewTemplate.h"

namespace Vornek::Quintar::UI {

class GameNotConnectionScreenEntity : public Framework::BaseDisposable {
 public:
  struct Ctx {
    Framework::ViewTemplate viewAsset;
    Engine::GameObjectHandle uiRoot;
    std::shared_ptr<Framework::Rx::IReadOnlyReactiveEvent<std::function<void()>>> showScreen;
  };

  static std::shared_ptr<GameNotConnectionScreenEntity> Create(Ctx ctx);
  size_t OpenViewCount() const { return views.size(); }

 protected:
  void OnDispose() override;

 private:
  explicit GameNotConnectionScreenEntity(Ctx ctx) : _ctx(std::move(ctx)) {}
  void ShowScreen(std::function<void()> retry);

  Ctx _ctx;
  std::map<uint64_t, Engine::ComponentHandle<GameNotConnectionScreenView>> views;
  uint64_t _lastViewId = 0;
};

}  // namespace Vornek::Quintar::UI
