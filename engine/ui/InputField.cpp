#include "engine/ui/InputField.h"

#include <vector>

namespace Engine::UI {
namespace {

// Splits UTF-8 into code points, keeping each one's bytes; a malformed byte stands alone.
struct CodePoint {
  char32_t value;
  std::string bytes;
};

std::vector<CodePoint> Decode(std::string_view s) {
  std::vector<CodePoint> out;
  for (size_t i = 0; i < s.size();) {
    auto b = static_cast<unsigned char>(s[i]);
    size_t n = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 1;
    if (i + n > s.size()) n = 1;
    char32_t value = n == 1 ? b : b & (0x7F >> n);
    for (size_t k = 1; k < n; ++k) value = (value << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    out.push_back({value, std::string(s.substr(i, n))});
    i += n;
  }
  return out;
}

size_t CountCodePoints(std::string_view s) { return Decode(s).size(); }

std::string CutToLimit(std::string text, int limit) {
  if (limit <= 0) return text;
  auto points = Decode(text);
  if (points.size() <= static_cast<size_t>(limit)) return text;
  std::string out;
  for (int i = 0; i < limit; ++i) out += points[i].bytes;
  return out;
}

bool IsDigit(char32_t c) { return c >= '0' && c <= '9'; }
bool IsAsciiLetter(char32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

}  // namespace

void InputField::SetText(std::string text) {
  text = CutToLimit(std::move(text), characterLimit_);
  if (text == text_) return;
  text_ = std::move(text);
  onValueChanged_.Notify(text_);
}

void InputField::SetTextWithoutNotify(std::string text) { text_ = CutToLimit(std::move(text), characterLimit_); }

std::string InputField::DisplayText() const {
  return IsPassword() ? std::string(CountCodePoints(text_), '*') : text_;
}

void InputField::SetCharacterLimit(int limit) {
  characterLimit_ = limit < 0 ? 0 : limit;
  SetText(text_);
}

bool InputField::Focus() {
  if (focused_) return true;
  if (!CanBeOperated()) return false;
  focused_ = true;
  onFocusChanged_.Notify(true);
  return true;
}

void InputField::Unfocus(bool raiseEndEdit) {
  if (!focused_) return;
  focused_ = false;
  if (raiseEndEdit) onEndEdit_.Notify(text_);
  onFocusChanged_.Notify(false);
}

void InputField::EndEdit() { Unfocus(true); }

void InputField::Submit() {
  if (!focused_) return;
  onSubmit_.Notify(text_);
  Unfocus(true);
}

bool InputField::Accepts(char32_t c, const std::string& current) const {
  if (c < 0x20 || c == 0x7F) return false;  // control characters never enter a field
  switch (contentType_) {
    case ContentType::Standard:
    case ContentType::Password:
    case ContentType::Name:
      return true;
    case ContentType::IntegerNumber:
      return IsDigit(c) || (c == '-' && current.empty());
    case ContentType::DecimalNumber:
      return IsDigit(c) || (c == '-' && current.empty()) || (c == '.' && current.find('.') == std::string::npos);
    case ContentType::Pin:
      return IsDigit(c);
    case ContentType::Alphanumeric:
      return IsDigit(c) || IsAsciiLetter(c);
    case ContentType::EmailAddress:
      return c != ' ';
  }
  return true;
}

bool InputField::Type(std::string_view characters) {
  if (!focused_ || readOnly_ || !IsInteractable()) return false;
  bool changed = false;
  for (auto& cp : Decode(characters)) {
    if (characterLimit_ > 0 && CountCodePoints(text_) >= static_cast<size_t>(characterLimit_)) break;
    if (!Accepts(cp.value, text_)) continue;
    text_ += cp.bytes;
    changed = true;
    onValueChanged_.Notify(text_);
  }
  return changed;
}

bool InputField::Backspace() {
  if (!focused_ || readOnly_ || text_.empty() || !IsInteractable()) return false;
  auto points = Decode(text_);
  text_.resize(text_.size() - points.back().bytes.size());
  onValueChanged_.Notify(text_);
  return true;
}

void InputField::OnPointerClick(const PointerEventData&) { Focus(); }

void InputField::Update() {
  if (focused_ && !IsInteractable()) Unfocus(true);
}

}  // namespace Engine::UI
