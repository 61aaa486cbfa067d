// ConsolePm: passes the developer's commands to the app-wide console command event: every
// non-empty value set to the console variable "command", and every input sent from the
// editor's input component (ConsoleControllerVew), unchanged. Listeners interpret them.
#pragma once

#include <memory>
#include <string>

#include "engine/CallbackList.h"
#include "framework/core/BaseDisposable.h"
#include "framework/core/ReactiveEvent.h"
#include "framework/startup/CommandsDescriptionData.h"

namespace Vornek::Framework::Console {

class ConsolePm final : public BaseDisposable {
 public:
  struct Ctx {
    std::shared_ptr<const CommandsDescriptionData> commandsDescriptionData;
    std::shared_ptr<Rx::IReadOnlyReactiveEvent<std::string>> editorInputEvent;
    std::shared_ptr<Rx::ReactiveEvent<std::string>> consoleCommandEvent;
  };

  static std::shared_ptr<ConsolePm> Create(Ctx ctx);

 protected:
  void OnDispose() override;

 private:
  explicit ConsolePm(Ctx ctx) : _ctx(std::move(ctx)) {}
  void Start();
  void Send(const std::string& command);

  Ctx _ctx;
  Engine::ListenerId _commandListener = 0;
};

}  // namespace Vornek::Framework::Console
