#include "framework/http/SecretMasking.h"

#include <algorithm>
#include <cctype>

namespace Vornek::Framework::Networking::SecretMasking {

// Hand-written linear scans, not std::regex: libstdc++'s regex recurses once per character
// and overflows the stack on an error page of a few hundred kilobytes.

namespace {

bool IsNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool IsLocalPartChar(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '_' || c == '%' || c == '+' || c == '-';
}
bool IsLabelChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '-'; }

constexpr size_t kMaxName = 64;
constexpr size_t kMaxLocalPart = 64;
constexpr size_t kMaxDomain = 255;

// Builds the output from the untouched spans of `text` and the masks put between them.
class Rewriter {
 public:
  explicit Rewriter(std::string_view text) : _text(text) {}
  // Replaces [from, to) by `with`; spans come in increasing order and never overlap.
  void Replace(size_t from, size_t to, std::string_view with) {
    _out.append(_text.substr(_copied, from - _copied));
    _out.append(with);
    _copied = to;
  }
  size_t Copied() const { return _copied; }
  std::string Finish() {
    if (_copied == 0) return std::string(_text);
    _out.append(_text.substr(_copied));
    return std::move(_out);
  }

 private:
  std::string_view _text;
  std::string _out;
  size_t _copied = 0;
};

std::string Quoted(std::string_view quote) {
  std::string out(quote);
  out += MASK;
  out += quote;
  return out;
}

// The end of a string whose opening quote ends at `from` ("\"" or, inside an escaped JSON
// text, "\\\""); the end of the text when it is cut off.
size_t StringEnd(std::string_view text, size_t from, std::string_view quote) {
  if (quote.size() == 1) {
    for (size_t i = from; i < text.size(); ++i) {
      if (text[i] == '\\') {
        ++i;
      } else if (text[i] == '"') {
        return i + 1;
      }
    }
    return text.size();
  }
  size_t end = text.find(quote, from);
  return end == std::string_view::npos ? text.size() : end + quote.size();
}

// The end of an object or array starting at `from`, counted without recursion.
size_t ContainerEnd(std::string_view text, size_t from, std::string_view quote) {
  size_t depth = 0;
  for (size_t i = from; i < text.size();) {
    if (text.compare(i, quote.size(), quote) == 0) {
      i = StringEnd(text, i + quote.size(), quote);
      continue;
    }
    char c = text[i++];
    if (c == '{' || c == '[') {
      ++depth;
    } else if ((c == '}' || c == ']') && --depth == 0) {
      return i;
    }
  }
  return text.size();
}

// `"name": value` at any depth, also in JSON that was itself escaped into a string.
// The whole value (text, number, object or array) becomes the mask; null stays null.
std::string MaskMembers(std::string_view text) {
  Rewriter out(text);
  size_t i = 0;
  while ((i = text.find_first_of("\"\\", i)) != std::string_view::npos) {
    std::string_view quote;
    if (text[i] == '"') {
      quote = "\"";
    } else if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == '"') {
      quote = "\\\"";
    } else {
      ++i;
      continue;
    }
    size_t nameStart = i + quote.size();
    size_t nameEnd = nameStart;
    while (nameEnd < text.size() && nameEnd - nameStart <= kMaxName && IsNameChar(text[nameEnd])) ++nameEnd;
    bool closed = nameEnd > nameStart && text.compare(nameEnd, quote.size(), quote) == 0;
    if (!closed || !IsCredentialName(text.substr(nameStart, nameEnd - nameStart))) {
      i = nameStart;
      continue;
    }
    size_t p = nameEnd + quote.size();
    while (p < text.size() && IsSpace(text[p])) ++p;
    if (p >= text.size() || text[p] != ':') {
      i = nameEnd;  // the closing quote may open the next string
      continue;
    }
    ++p;
    while (p < text.size() && IsSpace(text[p])) ++p;
    size_t valueEnd = p;
    if (text.compare(p, quote.size(), quote) == 0) {
      valueEnd = StringEnd(text, p + quote.size(), quote);
    } else if (p < text.size() && (text[p] == '{' || text[p] == '[')) {
      valueEnd = ContainerEnd(text, p, quote);
    } else if (text.compare(p, 4, "null") == 0 && (p + 4 == text.size() || !IsNameChar(text[p + 4]))) {
      valueEnd = p;
    } else {
      while (valueEnd < text.size() && !IsSpace(text[valueEnd]) && text[valueEnd] != ',' && text[valueEnd] != '}' &&
             text[valueEnd] != ']' && text[valueEnd] != '\\' && text[valueEnd] != '"') {
        ++valueEnd;
      }
    }
    if (valueEnd > p) out.Replace(p, valueEnd, Quoted(quote));
    i = std::max(valueEnd, p);
  }
  return out.Finish();
}

// `name=value` (queries, form bodies, free text).
std::string MaskAssignments(std::string_view text) {
  Rewriter out(text);
  for (size_t i = text.find('='); i != std::string_view::npos && i < text.size(); i = text.find('=', i + 1)) {
    size_t nameEnd = i;
    while (nameEnd > out.Copied() && text[nameEnd - 1] == ' ') --nameEnd;
    size_t nameStart = nameEnd;
    while (nameStart > out.Copied() && nameEnd - nameStart <= kMaxName && IsNameChar(text[nameStart - 1])) --nameStart;
    if (nameStart == nameEnd) continue;
    if (nameStart > 0 && IsNameChar(text[nameStart - 1])) continue;  // a longer name
    if (!IsCredentialName(text.substr(nameStart, nameEnd - nameStart))) continue;
    size_t value = i + 1;
    while (value < text.size() && text[value] == ' ') ++value;
    size_t valueEnd = value;
    while (valueEnd < text.size() && !std::isspace(static_cast<unsigned char>(text[valueEnd])) &&
           std::string_view("&,;\"'").find(text[valueEnd]) == std::string_view::npos) {
      ++valueEnd;
    }
    if (valueEnd == value) continue;
    out.Replace(value, valueEnd, MASK);
    i = valueEnd - 1;
  }
  return out.Finish();
}

// "local@domain.tld" and its URL-encoded form "local%40domain.tld".
std::string MaskEmails(std::string_view text) {
  Rewriter out(text);
  size_t i = 0;
  while ((i = text.find_first_of("@%", i)) != std::string_view::npos) {
    size_t separator = text[i] == '@' ? 1 : text.compare(i, 3, "%40") == 0 ? 3 : 0;
    if (separator == 0) {
      ++i;
      continue;
    }
    size_t start = i;
    while (start > out.Copied() && i - start < kMaxLocalPart && IsLocalPartChar(text[start - 1])) --start;
    // Labels joined by dots; the address ends after the last label of two or more letters.
    size_t domain = i + separator;
    size_t end = std::string_view::npos;
    for (size_t p = domain; p < text.size() && p - domain < kMaxDomain;) {
      size_t label = p;
      while (p < text.size() && IsLabelChar(text[p])) ++p;
      if (p == label) break;
      bool letters = p - label >= 2 && std::all_of(text.begin() + label, text.begin() + p,
                                                   [](char c) { return std::isalpha(static_cast<unsigned char>(c)); });
      if (label > domain && letters) end = p;
      if (p >= text.size() || text[p] != '.') break;
      ++p;
    }
    if (start == i || end == std::string_view::npos) {
      i += separator;
      continue;
    }
    out.Replace(start, end, MASK);
    i = end;
  }
  return out.Finish();
}

}  // namespace

bool IsCredentialName(std::string_view name) {
  std::string lower(name);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (lower == "code") return true;
  for (std::string_view suffix : {"token", "pwd", "password"}) {
    if (lower.size() >= suffix.size() && lower.compare(lower.size() - suffix.size(), suffix.size(), suffix) == 0) {
      return true;
    }
  }
  return false;
}

std::string MaskBody(std::string_view body) { return MaskText(body); }

std::string MaskText(std::string_view text) {
  if (text.empty()) return std::string();
  return MaskEmails(MaskAssignments(MaskMembers(text)));
}

}  // namespace Vornek::Framework::Networking::SecretMasking
