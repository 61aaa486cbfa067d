/*
 * Connects two sources of commands to ConsolePm: the app-wide command event and a local event for
 * text typed in the editor.
 */
#include "framework/console/ConsoleEntity.h"

#include "engine/GameObject.h"
#include "framework/console/ConsoleControllerVew.h"
#include "framework/console/ConsolePm.h"
#include "sdk/devconsole/DevConsole.h"

namespace Vornek::Framework::Console {

std::shared_ptr<ConsoleEntity> ConsoleEntity::Create(Ctx ctx) {
  auto entity = std::shared_ptr<ConsoleEntity>(new ConsoleEntity(std::move(ctx)));
  entity->Start();
  return entity;
}

void ConsoleEntity::Start() {
  auto editorInput = AddUnsafe(std::make_shared<Rx::ReactiveEvent<std::string>>());
  // Built before the input component is attached, so the handler is in place before any text can
  // be sent.
  AddUnsafe(ConsolePm::Create({_ctx.commandsDescriptionData, editorInput, _ctx.consoleCommandEvent}));
  // Without a console object in the scene only the editor input is left out; ConsolePm still runs.
  if (auto* console = Engine::GameObject::FindObjectOfType<Sdk::DevConsoleView>()) {
    auto* controller = console->gameObject().AddComponent<ConsoleControllerVew>();
    controller->SetCtx({editorInput});
  }
}

}  // namespace Vornek::Framework::Console
