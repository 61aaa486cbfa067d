#include "framework/console/ConsolePm.h"

#include "framework/console/ConsoleVariablesData.h"
#include "framework/core/Debug.h"

namespace Vornek::Framework::Console {
namespace {
const Debug& Log() {
  static const Debug log("ConsolePm");
  return log;
}
}  // namespace

std::shared_ptr<ConsolePm> ConsolePm::Create(Ctx ctx) {
  auto pm = std::shared_ptr<ConsolePm>(new ConsolePm(std::move(ctx)));
  pm->Start();
  return pm;
}

void ConsolePm::Start() {
  // A child subscription: `this` outlives it.
  if (_ctx.editorInputEvent)
    AddUnsafe(_ctx.editorInputEvent->Subscribe([this](const std::string& input) { Send(input); }));
  // The package outlives this Pm: its listener holds it weakly.
  std::weak_ptr<ConsolePm> weak = WeakSelf(this);
  _commandListener = ConsoleVariablesData::Command().AddOnChangedListener([weak](const std::string& value) {
    auto self = weak.lock();
    if (!self || self->IsDisposed() || value.empty()) return;
    self->Send(value);
  });
}

void ConsolePm::Send(const std::string& command) {
  DEBUG_INFO(Log(), "command \"" + command + "\"");
  if (_ctx.consoleCommandEvent) _ctx.consoleCommandEvent->Notify(command);
}

void ConsolePm::OnDispose() { ConsoleVariablesData::Command().RemoveOnChangedListener(_commandListener); }

}  // namespace Vornek::Framework::Console
