// ConsoleControllerVew: the small input component added to the console package's object:
// inside the engine's editor a developer types `input` and triggers SendInput, which sends
// it on as a console command (empty input sends nothing).
#pragma once

#include <memory>
#include <string>

#include "engine/Component.h"
#include "framework/core/ReactiveEvent.h"

namespace Vornek::Framework::Console {

class ConsoleControllerVew final : public Engine::Component {
 public:
  struct Ctx {
    std::shared_ptr<Rx::ReactiveEvent<std::string>> onEditorInput;
  };

  std::string input;

  void SetCtx(Ctx ctx) { _ctx = std::move(ctx); }
  void SendInput() {
    if (!input.empty() && _ctx.onEditorInput) _ctx.onEditorInput->Notify(input);
  }

 private:
  Ctx _ctx;
};

}  // namespace Vornek::Framework::Console
