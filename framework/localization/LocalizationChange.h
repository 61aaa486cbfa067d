// LocalizationChange: runs an action on every localize notification of the localization
// package (raised whenever the current language changes) until it is disposed. The text
// bindings (LocalizedText, ReactiveLocalizedText) are built on it. Main thread only.
//
//   AddUnsafe(std::make_shared<LocalizationChange>([this] { RebuildTexts(); }));
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/CallbackList.h"
#include "rx/Disposable.h"

namespace Vornek::Framework::Localization {

// The package's translation of the term in the current language, as labels show it:
// right-to-left text fixed for display, no package parameters applied.
std::string TranslateForDisplay(std::string_view term);

class LocalizationChange final : public ::Rx::IDisposable {
 public:
  explicit LocalizationChange(std::function<void()> action);
  ~LocalizationChange() override { Dispose(); }
  LocalizationChange(const LocalizationChange&) = delete;
  LocalizationChange& operator=(const LocalizationChange&) = delete;

  void Dispose() override;

 private:
  // The package holds the action weakly: a binding gone (or the package replaced in the
  // meantime) is never called.
  std::shared_ptr<std::function<void()>> _action;
  Engine::ListenerId _listener = 0;
};

}  // namespace Vornek::Framework::Localization
