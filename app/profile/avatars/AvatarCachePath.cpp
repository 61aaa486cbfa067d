#include "app/profile/avatars/AvatarCachePath.h"

#include <cctype>

namespace Vornek::Quintar::AvatarCachePath {
namespace {

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool ValidScheme(std::string_view scheme) {
  if (scheme.empty() || !std::isalpha(static_cast<unsigned char>(scheme[0]))) return false;
  for (char c : scheme)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.') return false;
  return true;
}

// Decodes one path segment; nullopt when the decoded form is unsafe. An empty segment
// decodes to "" (the caller decides whether it may stand there).
std::optional<std::string> DecodeSegment(std::string_view raw) {
  std::string out;
  for (size_t i = 0; i < raw.size(); ++i) {
    char c = raw[i];
    if (c == '%') {
      if (i + 2 >= raw.size()) return std::nullopt;
      int hi = HexValue(raw[i + 1]), lo = HexValue(raw[i + 2]);
      if (hi < 0 || lo < 0) return std::nullopt;
      c = static_cast<char>(hi * 16 + lo);
      // An encoded separator would turn into a real one for the next reader.
      if (c == '/') return std::nullopt;
      i += 2;
    }
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f || c == '\\') return std::nullopt;
    out.push_back(c);
  }
  if (out == "." || out == "..") return std::nullopt;
  return out;
}

}  // namespace

std::optional<std::string> ForKey(std::string_view key) {
  auto schemeEnd = key.find("://");
  if (schemeEnd == std::string_view::npos || !ValidScheme(key.substr(0, schemeEnd))) return std::nullopt;
  auto rest = key.substr(schemeEnd + 3);
  auto pathStart = rest.find_first_of("/?#");
  auto authority = rest.substr(0, pathStart);
  if (authority.empty() || authority.find('\\') != std::string_view::npos) return std::nullopt;
  std::string_view path = "/";
  if (pathStart != std::string_view::npos && rest[pathStart] == '/') {
    path = rest.substr(pathStart);
    path = path.substr(0, path.find_first_of("?#"));
  }
  // Segments between slashes must be real names; the last one may be empty (a URL
  // without a path, or one ending in "/", has the file ".png" in its folder).
  std::string relative;
  size_t pos = 1;
  while (true) {
    auto end = path.find('/', pos);
    bool last = end == std::string_view::npos;
    auto segment = DecodeSegment(path.substr(pos, last ? std::string_view::npos : end - pos));
    if (!segment || (!last && segment->empty())) return std::nullopt;
    relative += *segment;
    if (last) break;
    relative += '/';
    pos = end + 1;
  }
  return relative + ".png";
}

}  // namespace Vornek::Quintar::AvatarCachePath
