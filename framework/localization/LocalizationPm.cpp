/*
 * Language switches made here are writes to one reactive property: the console handler and the
 * per-frame key check set its value, and the subscription made in Start passes it on to the
 * localization package. Neither of them calls the package directly, so the log and the package see
 * the same values.
 */
#include "framework/localization/LocalizationPm.h"

#include "engine/Input.h"
#include "framework/core/Debug.h"
#include "framework/core/Exceptions.h"
#include "framework/text/Ascii.h"
#include "rx/Timers.h"
#include "sdk/localization/Localization.h"

namespace {
const Debug& Log() {
  static const Debug log("LocalizationPm");
  return log;
}
}  // namespace

std::shared_ptr<LocalizationPm> LocalizationPm::Create(Ctx ctx) {
  if (!ctx.language) throw Vornek::Framework::ArgumentNullException("language");
  auto pm = std::shared_ptr<LocalizationPm>(new LocalizationPm(std::move(ctx)));
  pm->Start();
  return pm;
}

void LocalizationPm::Start() {
  // Set ahead of the subscription below, so the first value forwarded is English and not whatever
  // the property held on arrival.
  _ctx.language->SetValue(ENGLISH);
  // Child subscriptions to the app's members: `this` outlives them.
  AddUnsafe(_ctx.language->Subscribe([](const std::string& language) {
    DEBUG_INFO(Log(), "language: " + language);
    Sdk::Localization::Current().SetCurrentLanguage(language);
  }));
  if (_ctx.consoleCommandEvent)
    AddUnsafe(_ctx.consoleCommandEvent->Subscribe([this](const std::string& command) { OnConsoleCommand(command); }));
  // The frame loop, not this Pm, holds the per-frame check: it holds the Pm weakly.
  std::weak_ptr<LocalizationPm> weak = WeakSelf(this);
  AddUnsafe(::Rx::Observable::EveryUpdate()->Subscribe([weak](const ::Rx::Unit&) {
    auto self = weak.lock();
    if (!self || self->IsDisposed() || !Engine::Input::GetKeyDown(Engine::KeyCode::Space)) return;
    // A value other than English goes back to English, so the key toggles from any state.
    self->_ctx.language->SetValue(self->_ctx.language->Value() == ENGLISH ? TEST : ENGLISH);
  }));
}

void LocalizationPm::OnConsoleCommand(const std::string& command) {
  const auto words = Vornek::Framework::Text::SplitAt(command, ' ');
  // Matching is case-sensitive, and words after the second are ignored: "Language Test now" still
  // selects Test.
  if (words.size() < 2 || words[0] != CHANGE_LANGUAGE_COMMAND) return;
  if (words[1] == ENGLISH || words[1] == TEST) _ctx.language->SetValue(std::string(words[1]));
}
