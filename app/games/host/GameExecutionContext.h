// One game request: which scene to play, the game's tuning JSON (unparsed) and the screen
// options, plus the one-shot result the requester awaits. The host completes it exactly
// once: with the player's result at exit, with (0, no statistics) when loading fails, or
// canceled (awaiting throws TaskCanceledException) when the host goes first.
//
//   auto request = std::make_shared<GameExecutionContext>(game->scene, game->gameplay, GameScreensContext{});
//   startGameEvent->Notify(request);
//   GameResultData result = co_await self->KeepOperation(request->GetTask());
#pragma once

#include <memory>
#include <string>

#include "app/games/host/GameResultData.h"
#include "app/games/host/GameScreensContext.h"
#include "framework/core/Task.h"
#include "framework/json/RawJson.h"

namespace Vornek::Quintar::Games {

class GameExecutionContext {
 public:
  GameExecutionContext(std::string sceneName, Framework::Json::RawJson balance, GameScreensContext screensContext)
      : _sceneName(std::move(sceneName)), _balance(std::move(balance)), _screensContext(screensContext) {}
  GameExecutionContext(const GameExecutionContext&) = delete;
  GameExecutionContext& operator=(const GameExecutionContext&) = delete;

  const std::string& SceneName() const { return _sceneName; }
  const Framework::Json::RawJson& Balance() const { return _balance; }
  const GameScreensContext& ScreensContext() const { return _screensContext; }

  Framework::Async::Task<GameResultData> GetTask() const { return _completionSource.GetTask(); }
  bool IsCompleted() const { return GetTask().IsCompleted(); }
  // The first outcome wins; later calls return false.
  bool TrySetResult(GameResultData result) { return _completionSource.TrySetResult(std::move(result)); }
  bool TrySetCanceled() { return _completionSource.TrySetCanceled(); }

 private:
  std::string _sceneName;
  Framework::Json::RawJson _balance;
  GameScreensContext _screensContext;
  Framework::Async::TaskCompletionSource<GameResultData> _completionSource;
};

}  // namespace Vornek::Quintar::Games
