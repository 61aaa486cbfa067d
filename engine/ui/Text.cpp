/*
 * Reads the label's rich text without changing it: StripMarkup yields the plain words and Links
 * the link ids with their words, both relying on TagStartsAt to tell a tag from a lone '<'.
 * ClickLink parses the links afresh through HasLink, so it follows the current text. EscapeMarkup
 * puts a zero-width space after each '<', which defeats the tag test and which StripMarkup
 * removes.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cctype>

#include "engine/GameObject.h"
#include "engine/ui/EventSystem.h"

namespace Engine::UI {
namespace {

// A tag opens with '<', an optional '/', then a letter; "a < b" stays text.
bool TagStartsAt(std::string_view s, size_t i) {
  if (s[i] != '<') return false;
  size_t j = i + 1;
  if (j < s.size() && s[j] == '/') ++j;
  // The cast matters: isalpha is undefined for negative values, which UTF-8 bytes have where char
  // is signed. A '<' with no later '>' stays text.
  return j < s.size() && std::isalpha(static_cast<unsigned char>(s[j])) && s.find('>', j) != std::string_view::npos;
}

// U+200B ZERO WIDTH SPACE, the escape EscapeMarkup puts after each '<'.
constexpr std::string_view kEscape = "\xE2\x80\x8B";

// Value of a <link=...> tag body ("link=\"id\"" or "link=id"); nullopt-like empty flag.
bool ParseLinkOpen(std::string_view tag, std::string& id) {
  if (tag.size() < 5 || tag.substr(0, 5) != "link=") return false;
  std::string_view value = tag.substr(5);
  // Quotes are removed only as a matching pair; the size test keeps a lone quote from counting as
  // both.
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
    value = value.substr(1, value.size() - 2);
  id.assign(value);
  return true;
}

}  // namespace

std::string Text::StripMarkup(std::string_view text) {
  std::string out;
  for (size_t i = 0; i < text.size();) {
    if (TagStartsAt(text, i)) {
      i = text.find('>', i) + 1;
      continue;
    }
    if (text[i] == '<' && text.substr(i + 1, kEscape.size()) == kEscape) {
      out += '<';
      i += 1 + kEscape.size();
      continue;
    }
    out += text[i++];
  }
  return out;
}

std::string Text::EscapeMarkup(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    out += c;
    if (c == '<') out += kEscape;
  }
  return out;
}

std::string Text::PlainText() const { return StripMarkup(text_); }

std::vector<Text::Link> Text::Links() const {
  std::vector<Link> links;
  std::string_view s = text_;
  for (size_t i = 0; i < s.size(); ++i) {
    if (!TagStartsAt(s, i)) continue;
    size_t close = s.find('>', i);
    std::string id;
    if (!ParseLinkOpen(s.substr(i + 1, close - i - 1), id)) {
      i = close;
      continue;
    }
    size_t end = s.find("</link>", close + 1);
    // An unclosed link runs to the end of the text.
    std::string_view inner = s.substr(close + 1, end == std::string_view::npos ? std::string_view::npos : end - close - 1);
    links.push_back({std::move(id), StripMarkup(inner)});
    if (end == std::string_view::npos) break;
    // "</link>" is seven characters long, so end + 6 is its '>' and the loop's ++i steps past it.
    i = end + 6;
  }
  return links;
}

bool Text::HasLink(std::string_view id) const {
  for (auto& link : Links())
    if (link.id == id) return true;
  return false;
}

void Text::SetBestFitSizes(float minSize, float maxSize) {
  minSize = std::max(minSize, 1.0f);
  VisualState::Set(bestFitMinSize_, minSize);
  // Compared with the raised minimum, so the limits cannot cross: (0, 0.5) is stored as 1 and 1.
  VisualState::Set(bestFitMaxSize_, std::max(maxSize, minSize));
}

bool Text::ClickLink(std::string_view id) {
  if (!IsActiveAndEnabled() || !EventSystem::ReceivesPointer(gameObject()) || !HasLink(id)) return false;
  onLinkClicked_.Notify(std::string(id));
  return true;
}

}  // namespace Engine::UI
