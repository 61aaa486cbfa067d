#pragma once
// Sdk::Localization: stand-in for the localization package. It holds one table of terms
// per language, a current language, and the "localize" notification it raises whenever the
// current language changes (texts must then be translated again). The app's start-up loads
// the tables from the build's assets (LoadTables); a test installs its own instance
// (Sdk::Installed<Localization>::Scope) and adds tables with AddLanguage. A term missing
// from the current language's table translates to the term itself. Main thread only.
//
//   auto& package = Sdk::Localization::Current();
//   auto id = package.AddLocalizeListener([] { ... translate again ... });
//   package.SetCurrentLanguage("Test");
//   std::string text = package.GetTranslation("Loading.Ads");

#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/CallbackList.h"
#include "sdk/core/CallRecorder.h"
#include "sdk/core/Installed.h"

namespace Sdk {

struct TranslationOptions {
  // Reorders right-to-left text for display; no table here is right-to-left, so it is only
  // recorded.
  bool fixForRightToLeft = true;
  // Replaces the package's own parameter tokens; the app formats its texts itself.
  bool applyParameters = true;
};

class Localization {
 public:
  using Terms = std::map<std::string, std::string, std::less<>>;

  static Localization& Current() { return Installed<Localization>::Get(); }

  // Adds or replaces a language's table.
  void AddLanguage(std::string language, Terms terms);
  // Reads every "*.json" file of `folder`, each {"language": name, "terms": {term: text}}.
  // A file that cannot be read is a logged error naming it and is skipped. Returns how
  // many tables were loaded.
  size_t LoadTables(const std::filesystem::path& folder);
  std::vector<std::string> Languages() const;
  const Terms* TermsOf(std::string_view language) const;

  const std::string& CurrentLanguage() const { return currentLanguage_; }
  // Raises the localize notification when the language changes.
  void SetCurrentLanguage(std::string language);

  // The current language's text of the term; the term itself when it has none.
  std::string GetTranslation(std::string_view term, TranslationOptions options = {});

  Engine::ListenerId AddLocalizeListener(std::function<void()> listener);
  void RemoveLocalizeListener(Engine::ListenerId id);
  size_t LocalizeListenerCount() const { return onLocalize_.Count(); }

  const CallRecorder& Calls() const { return calls_; }

 private:
  CallRecorder calls_;
  std::map<std::string, Terms, std::less<>> tables_;
  std::string currentLanguage_;
  Engine::CallbackList<> onLocalize_{"localize"};
};

}  // namespace Sdk
