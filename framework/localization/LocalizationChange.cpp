/*
 * Looks up display text and ties an action to the localization package's change notifications,
 * from construction until Dispose.
 */
#include "framework/localization/LocalizationChange.h"

#include "sdk/localization/Localization.h"

namespace Vornek::Framework::Localization {

std::string TranslateForDisplay(std::string_view term) {
  return Sdk::Localization::Current().GetTranslation(term, {.fixForRightToLeft = true, .applyParameters = false});
}

LocalizationChange::LocalizationChange(std::function<void()> action)
    : _action(std::make_shared<std::function<void()>>(std::move(action))) {
  std::weak_ptr<std::function<void()>> weak = _action;
  _listener = Sdk::Localization::Current().AddLocalizeListener([weak] {
    // Held for the call: the action may dispose its own binding.
    if (auto action = weak.lock(); action && *action) (*action)();
  });
}

void LocalizationChange::Dispose() {
  // The empty pointer doubles as the disposed flag, so repeated calls, including the destructor's,
  // do nothing. Clearing it before removal already keeps later notifications from starting the
  // action.
  if (!_action) return;
  _action.reset();
  Sdk::Localization::Current().RemoveLocalizeListener(_listener);
}

}  // namespace Vornek::Framework::Localization
