/*
 * Splits each link into a path and query arguments and publishes the result as startup settings.
 * Create subscribes to the URL property, and each value it delivers goes through the static Parse,
 * which keeps no state.
 */
#include "app/profile/deeplinks/UrlParserPm.h"

#include <string>
#include <string_view>
#include <vector>

namespace Vornek::Quintar {

namespace {

// The pieces are views into `text`, which must outlive them. With dropEmpty, "a&&b" split at "&"
// gives "a" and "b"; without it, an empty piece stays between them.
std::vector<std::string_view> Split(std::string_view text, std::string_view separator, bool dropEmpty) {
  std::vector<std::string_view> pieces;
  for (size_t at = 0;;) {
    const size_t next = text.find(separator, at);
    const std::string_view piece = text.substr(at, next == std::string_view::npos ? std::string_view::npos : next - at);
    if (!dropEmpty || !piece.empty()) pieces.push_back(piece);
    if (next == std::string_view::npos) return pieces;
    at = next + separator.size();
  }
}

}  // namespace

std::shared_ptr<UrlParserPm> UrlParserPm::Create(Ctx ctx) {
  std::shared_ptr<UrlParserPm> pm(new UrlParserPm(std::move(ctx)));
  // The subscription replays, so the settings are already filled in when Create returns.
  pm->Start();
  return pm;
}

void UrlParserPm::Start() {
  if (!_ctx.absoluteUrl || !_ctx.startupSettings) return;
  // Replays: the launch URL already recorded is parsed at once.
  AddUnsafe(_ctx.absoluteUrl->Subscribe(
      [this](const Framework::AbsoluteUrlData& url) { _ctx.startupSettings->SetValue(Parse(url)); }));
}

Framework::StartupSettings UrlParserPm::Parse(const Framework::AbsoluteUrlData& url) {
  Framework::StartupSettings settings;
  settings.absoluteUrl = url.url;
  settings.sourceType = url.sourceType;
  const auto pieces = Split(url.url, "?", true);
  if (pieces.empty()) return settings;
  const auto scheme = Split(pieces[0], "://", true);
  if (scheme.size() >= 2) settings.targetPath = scheme[1];
  if (pieces.size() < 2) return settings;
  for (std::string_view argument : Split(pieces[1], "&", true)) {
    // Empty pieces are kept here so that "tab=" stores an empty value, while a bare "tab" has one
    // part and is skipped.
    const auto parts = Split(argument, "=", false);
    if (parts.size() >= 2) settings.arguments[std::string(parts[0])] = std::string(parts[1]);
  }
  return settings;
}

}  // namespace Vornek::Quintar
