// Opens one game-not-connected screen per request; each screen's try-again runs only its
// own caller's retry. Destroying a screen otherwise runs nothing.
#pragma once

#include <memory>

#include "app/ui/hub/GameNotConnectionScreenView.h"
#include "app/ui/hub/RetryScreensEntity.h"

namespace Vornek::Quintar::UI {

class GameNotConnectionScreenEntity : public RetryScreensEntity<GameNotConnectionScreenView> {
 public:
  static std::shared_ptr<GameNotConnectionScreenEntity> Create(Ctx ctx) {
    return Start(std::shared_ptr<GameNotConnectionScreenEntity>(new GameNotConnectionScreenEntity(std::move(ctx))));
  }

 protected:
  GameNotConnectionScreenView::Ctx ViewCtx(std::function<void()> retry) override { return {std::move(retry), nullptr}; }

 private:
  explicit GameNotConnectionScreenEntity(Ctx ctx) : RetryScreensEntity(std::move(ctx)) {}
};

}  // namespace Vornek::Quintar::UI
