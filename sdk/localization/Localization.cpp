/*
 * Keeps translation tables by language and looks terms up in the current one. Tables arrive
 * through AddLanguage or from JSON files through LoadTables, which checks each file with
 * ParseTable before storing it; both ways replace a language's whole table. SetCurrentLanguage is
 * the one place that notifies listeners, so adding or reloading a table for the language in use
 * changes later lookups without a notification.
 */
#include "sdk/localization/Localization.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/Log.h"

namespace Sdk {
namespace {

// Throws a message naming what is wrong with the table's content.
std::pair<std::string, Localization::Terms> ParseTable(const std::string& text) {
  // Malformed JSON throws here as well; LoadTables catches it along with the errors below.
  const auto json = nlohmann::json::parse(text);
  if (!json.is_object()) throw std::runtime_error("must be a JSON object");
  const auto language = json.find("language");
  // The order matters: the end check guards the dereference, and the type check guards get, which
  // throws its own less helpful error on a non-string.
  if (language == json.end() || !language->is_string() || language->get<std::string>().empty())
    throw std::runtime_error("field \"language\" must be a non-empty string");
  const auto terms = json.find("terms");
  if (terms == json.end() || !terms->is_object()) throw std::runtime_error("field \"terms\" must be a JSON object");
  Localization::Terms table;
  for (const auto& [term, value] : terms->items()) {
    // One bad term rejects the whole table, so a partly read one is never stored.
    if (!value.is_string()) throw std::runtime_error("term \"" + term + "\" must be a string");
    table.emplace(term, value.get<std::string>());
  }
  return {language->get<std::string>(), std::move(table)};
}

}  // namespace

void Localization::AddLanguage(std::string language, Terms terms) {
  calls_.Record("AddLanguage", language, terms.size());
  tables_.insert_or_assign(std::move(language), std::move(terms));
}

size_t Localization::LoadTables(const std::filesystem::path& folder) {
  calls_.Record("LoadTables", folder.string());
  std::error_code error;
  std::vector<std::filesystem::path> files;
  // The error_code overloads report failures through `error` instead of throwing. Subfolders are
  // not entered.
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
    if (it->path().extension() == ".json") files.push_back(it->path());
  // A failure partway through the listing also ends here, before any file is loaded, so the tables
  // stay as they were.
  if (error) {
    Engine::Log::Write(Engine::LogLevel::Error,
                       "Localization: cannot read the tables folder " + folder.string() + ": " + error.message());
    return 0;
  }
  // Sorting decides which file wins when two name the same language: with a.json and b.json, b's
  // table stays, and both count towards the result.
  std::sort(files.begin(), files.end());  // directory order is arbitrary
  size_t loaded = 0;
  for (const auto& file : files) {
    try {
      std::ifstream in(file, std::ios::binary);
      if (!in) throw std::runtime_error("cannot be opened");
      std::stringstream text;
      text << in.rdbuf();
      // Parsing finishes before tables_ is touched, so a rejected file leaves an earlier table of
      // that language in place.
      auto [language, terms] = ParseTable(text.str());
      tables_.insert_or_assign(std::move(language), std::move(terms));
      ++loaded;
    } catch (const std::exception& ex) {
      Engine::Log::Write(Engine::LogLevel::Error, "Localization: table " + file.string() + " is skipped: " + ex.what());
    }
  }
  return loaded;
}

std::vector<std::string> Localization::Languages() const {
  std::vector<std::string> names;
  for (const auto& [name, terms] : tables_) names.push_back(name);
  return names;
}

const Localization::Terms* Localization::TermsOf(std::string_view language) const {
  const auto it = tables_.find(language);
  return it == tables_.end() ? nullptr : &it->second;
}

void Localization::SetCurrentLanguage(std::string language) {
  calls_.Record("SetCurrentLanguage", language);
  // Choosing the current language again is recorded but does not notify.
  if (language == currentLanguage_) return;
  // Stored before the notification, so listeners that translate again read the new language.
  currentLanguage_ = std::move(language);
  onLocalize_.Notify();
}

std::string Localization::GetTranslation(std::string_view term, TranslationOptions options) {
  calls_.Record("GetTranslation", term, options.fixForRightToLeft, options.applyParameters);
  if (const Terms* terms = TermsOf(currentLanguage_)) {
    // A term found with an empty text returns that empty text; only a missing term or table falls
    // through to the term itself.
    if (const auto it = terms->find(term); it != terms->end()) return it->second;
  }
  return std::string(term);
}

Engine::ListenerId Localization::AddLocalizeListener(std::function<void()> listener) {
  return onLocalize_.Add(std::move(listener));
}

void Localization::RemoveLocalizeListener(Engine::ListenerId id) { onLocalize_.Remove(id); }

}  // namespace Sdk
