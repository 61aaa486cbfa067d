// ConsoleEntity: the developer console's side of the app. Builds ConsolePm on the app-wide
// command event and, when the console package's object is in the scene, gives it the
// editor's input component (ConsoleControllerVew). The root creates it once the main scene
// has loaded and keeps it for the run.
#pragma once

#include <memory>
#include <string>

#include "framework/core/BaseDisposable.h"
#include "framework/core/ReactiveEvent.h"
#include "framework/startup/CommandsDescriptionData.h"

namespace Vornek::Framework::Console {

class ConsolePm;

class ConsoleEntity final : public BaseDisposable {
 public:
  struct Ctx {
    std::shared_ptr<Rx::ReactiveEvent<std::string>> consoleCommandEvent;
    std::shared_ptr<const CommandsDescriptionData> commandsDescriptionData;  // may be null
  };

  static std::shared_ptr<ConsoleEntity> Create(Ctx ctx);

 private:
  explicit ConsoleEntity(Ctx ctx) : _ctx(std::move(ctx)) {}
  void Start();

  Ctx _ctx;
};

}  // namespace Vornek::Framework::Console
