// LocalizationPm: owns the choice of language. It starts in English and passes every
// value of `language` to the localization package; the developer console's command
// "Language English" or "Language Test" and the Space key (English <-> Test) switch it.
// "Test" is the pseudo-language for checking layouts.
#pragma once

#include <memory>
#include <string>

#include "framework/core/BaseDisposable.h"
#include "framework/core/ReactiveEvent.h"
#include "rx/ReactiveProperty.h"

class LocalizationPm final : public Vornek::Framework::BaseDisposable {
 public:
  static constexpr const char* ENGLISH = "English";
  static constexpr const char* TEST = "Test";
  static constexpr const char* CHANGE_LANGUAGE_COMMAND = "Language";

  struct Ctx {
    std::shared_ptr<::Rx::ReactiveProperty<std::string>> language;
    std::shared_ptr<Vornek::Framework::Rx::IReadOnlyReactiveEvent<std::string>> consoleCommandEvent;
  };

  // Throws ArgumentNullException for a missing language property.
  static std::shared_ptr<LocalizationPm> Create(Ctx ctx);

 private:
  explicit LocalizationPm(Ctx ctx) : _ctx(std::move(ctx)) {}
  void Start();
  void OnConsoleCommand(const std::string& command);

  Ctx _ctx;
};
