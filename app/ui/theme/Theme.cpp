/*
 * Reads the theme file into a Theme that already holds its defaults. Load passes each expected
 * field to Fields, which finds it by group and key, checks it and writes it through the given
 * reference. A rejected field is logged and its target left untouched, so one bad value doesn't
 * affect the others.
 */
#include "app/ui/theme/Theme.h"

#include <cctype>
#include <cmath>
#include <string>
#include <tuple>
#include <utility>

#include <nlohmann/json.hpp>

#include "app/profile/settings/SettingsAssets.h"
#include "framework/core/Debug.h"

namespace Vornek::Quintar::UI {
namespace {

using Json = nlohmann::ordered_json;

// Keeps a reference to the parsed root rather than a copy, so the root must outlive it; in Load
// both are locals and the root is declared first.
class Fields {
 public:
  Fields(const Json& root, std::filesystem::path file) : root_(root), file_(std::move(file)) {}

  void Color(const char* group, const char* key, Engine::Color& out) const {
    const Json* value = Find(group, key);
    if (!value) return;
    // A value of another type skips the parse and is reported in the same way as a malformed
    // string.
    if (value->is_string() && Parse(value->get<std::string>(), out)) return;
    Bad(group, key, "a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
  }

  template <class T>
  void Number(const char* group, const char* key, T& out) const {
    const Json* value = Find(group, key);
    if (!value) return;
    if (value->is_number() && std::isfinite(value->get<double>()) && value->get<double>() >= 0) {
      // An int target loses the fraction: 40.7 becomes 40.
      out = static_cast<T>(value->get<double>());
      return;
    }
    Bad(group, key, "a number of 0 or more");
  }

 private:
  const Json* Find(const char* group, const char* key) const {
    auto g = root_.find(group);
    if (g == root_.end() || !g->is_object()) {
      // The null key marks the whole group as the problem.
      Bad(group, nullptr, "an object");
      return nullptr;
    }
    auto v = g->find(key);
    if (v == g->end()) {
      Bad(group, key, "present");
      return nullptr;
    }
    return &*v;
  }

  void Bad(const char* group, const char* key, const char* expected) const {
    // One line per field; a missing group is reported once for all its fields.
    std::string field = key ? std::string(group) + "." + key : std::string(group);
    if (!key) {
      if (reportedGroups_.find(group) != std::string::npos) return;
      reportedGroups_ += std::string("|") + group;
    }
    Debug::LogError("Theme: " + file_.string() + ": field \"" + field + "\" must be " + expected +
                    "; the default look is used for it");
  }

  static bool Parse(const std::string& text, Engine::Color& out) {
    // Seven characters are # with three byte pairs, nine add a pair for alpha.
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
    // Checked before converting, because stoi throws on text without digits and would accept a
    // sign or a leading space.
    for (size_t i = 1; i < text.size(); ++i)
      if (!std::isxdigit(static_cast<unsigned char>(text[i]))) return false;
    // Two hex digits become a share of 255: "2F" is 47, or about 0.184.
    auto byte = [&](size_t at) { return std::stoi(text.substr(at, 2), nullptr, 16) / 255.0f; };
    out = {byte(1), byte(3), byte(5), text.size() == 9 ? byte(7) : 1.0f};
    return true;
  }

  const Json& root_;
  std::filesystem::path file_;
  // Mutable because the reading methods are const yet have to remember which groups were reported.
  mutable std::string reportedGroups_;
};

}  // namespace

Theme Theme::Load(const std::filesystem::path& assetsDir) {
  Theme theme;
  const auto file = assetsDir / THEME_FILE;
  Json root;
  try {
    root = SettingsAssets::ReadJsonFile(file);
  } catch (const std::exception& e) {
    // A file that can't be read or parsed ends here with the untouched defaults.
    Debug::LogError(std::string("Theme: ") + e.what() + "; the default look is used");
    return theme;
  }
  if (!root.is_object()) {
    Debug::LogError("Theme: " + file.string() + " is not a JSON object; the default look is used");
    return theme;
  }
  Fields f(root, file);
  auto& c = theme.colors;
  // The pointers lead into the local theme, so writing through them fills the object that is
  // returned.
  const std::pair<const char*, Engine::Color*> colors[] = {
      {"background", &c.background}, {"surface", &c.surface},         {"primary", &c.primary},
      {"onPrimary", &c.onPrimary},   {"secondary", &c.secondary},     {"onSecondary", &c.onSecondary},
      {"text", &c.text},             {"textMuted", &c.textMuted},     {"scrim", &c.scrim},
      {"accent", &c.accent}};
  for (auto [key, field] : colors) f.Color("colors", key, *field);
  const std::tuple<const char*, const char*, float*> numbers[] = {
      {"fontSizes", "title", &theme.fontSizes.title},     {"fontSizes", "heading", &theme.fontSizes.heading},
      {"fontSizes", "body", &theme.fontSizes.body},       {"fontSizes", "button", &theme.fontSizes.button},
      {"fontSizes", "caption", &theme.fontSizes.caption}, {"spacing", "small", &theme.spacing.small},
      {"spacing", "medium", &theme.spacing.medium},       {"spacing", "large", &theme.spacing.large},
      {"sizes", "buttonHeight", &theme.sizes.buttonHeight}, {"sizes", "cardWidth", &theme.sizes.cardWidth}};
  for (auto [group, key, field] : numbers) f.Number(group, key, *field);
  // The radii are ints, so they can't join the table of float pointers.
  f.Number("radii", "card", theme.radii.card);
  f.Number("radii", "button", theme.radii.button);
  return theme;
}

}  // namespace Vornek::Quintar::UI
