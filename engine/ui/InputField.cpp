/*
 * Holds an input field's text and keeps its display and its listeners in step with it. Decode
 * splits text into code points, and the character limit, the password stars, typing and backspace
 * all count in those units. Focus is recorded twice, in the field's own flag and in the shared
 * UiState, and SetFocused updates both. Listeners run in the middle of these operations and may
 * change the field, so Focus and Type test its state again after notifying.
 */
#include "engine/ui/InputField.h"

#include <vector>

#include "engine/ui/Text.h"
#include "engine/ui/detail/UiState.h"

namespace Engine::UI {
namespace {

// Splits UTF-8 into code points, keeping each one's bytes. A byte that does not start a
// well-formed sequence (stray continuation, truncated or overlong sequence, surrogate) stands
// alone and is marked invalid: typed text drops it, as it could not be sent or stored.
struct CodePoint {
  char32_t value;
  std::string bytes;
  bool valid = true;
};

// Length of the well-formed sequence at s[i], or 0.
size_t SequenceLength(std::string_view s, size_t i) {
  auto at = [&](size_t k) { return static_cast<unsigned char>(s[i + k]); };
  const unsigned char b = at(0);
  if (b < 0x80) return 1;
  size_t n = 0;
  unsigned char lo = 0x80, hi = 0xBF;  // allowed range of the second byte
  if (b >= 0xC2 && b <= 0xDF) {
    n = 2;
  } else if (b >= 0xE0 && b <= 0xEF) {
    n = 3;
    if (b == 0xE0) lo = 0xA0;  // overlong
    if (b == 0xED) hi = 0x9F;  // surrogates
  } else if (b >= 0xF0 && b <= 0xF4) {
    n = 4;
    if (b == 0xF0) lo = 0x90;  // overlong
    if (b == 0xF4) hi = 0x8F;  // beyond U+10FFFF
  } else {
    return 0;
  }
  // The length test comes first, so at(1) and the later bytes are read only when they lie inside
  // the string. The bytes E0 80 80 fail here because 80 is below the raised lower bound A0.
  if (i + n > s.size() || at(1) < lo || at(1) > hi) return 0;
  for (size_t k = 2; k < n; ++k)
    if ((at(k) & 0xC0) != 0x80) return 0;
  return n;
}

std::vector<CodePoint> Decode(std::string_view s) {
  std::vector<CodePoint> out;
  for (size_t i = 0; i < s.size();) {
    const size_t n = SequenceLength(s, i);
    const auto b = static_cast<unsigned char>(s[i]);
    if (n == 0) {
      // Skipping a single byte lets decoding resume at the next possible start. Since bad bytes
      // are kept too, joining the bytes of all points gives back the input exactly.
      out.push_back({b, std::string(1, s[i]), false});
      ++i;
      continue;
    }
    // The mask strips the length bits from the lead byte and each later byte adds six bits. For E2
    // 82 AC, n is 3, E2 & 0F gives 2, and the result is 0x20AC.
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
  // The cut comes before the comparison: with a limit of 3, setting "abcd" over "abc" changes
  // nothing and notifies nobody.
  text = CutToLimit(std::move(text), characterLimit_);
  if (text == text_) return;
  text_ = std::move(text);
  ShowText();
  onValueChanged_.Notify(text_);
}

void InputField::SetTextWithoutNotify(std::string text) {
  text_ = CutToLimit(std::move(text), characterLimit_);
  ShowText();
}

// Text already in the field is not filtered again; only its display changes, for example to stars.
void InputField::SetContentType(ContentType type) {
  contentType_ = type;
  ShowText();
}

void InputField::SetTextComponent(Text* text) {
  textComponent_ = text;
  ShowText();
}

Text* InputField::TextComponent() const { return textComponent_.Get(); }

void InputField::SetPlaceholder(Graphic* placeholder) {
  placeholder_ = placeholder;
  ShowText();
}

void InputField::ShowText() {
  // The caret is added to the displayed string only and never becomes part of text_.
  if (auto* text = textComponent_.Get()) text->SetText(DisplayText() + (focused_ ? "|" : ""));
  if (auto* placeholder = placeholder_.Get()) placeholder->SetEnabled(text_.empty() && !focused_);
}

void InputField::SetFocused(bool focused) {
  focused_ = focused;
  auto state = focused ? detail::RuntimeLocal<detail::UiState>() : detail::RuntimeLocalIfExists<detail::UiState>();
  if (state) {
    // On losing focus the shared entry is cleared only if it still points to this field, so
    // another field's focus is not wiped.
    if (focused)
      state->focusedField = this;
    else if (state->focusedField.Get() == this)
      state->focusedField.Reset();
  }
  ShowText();
}

std::string InputField::DisplayText() const {
  return IsPassword() ? std::string(CountCodePoints(text_), '*') : text_;
}

void InputField::SetCharacterLimit(int limit) {
  characterLimit_ = limit < 0 ? 0 : limit;
  // Setting the text again applies the new limit, and listeners hear of it only if the text got
  // shorter: "12345" with a limit of 3 becomes "123".
  SetText(text_);
}

bool InputField::Focus() {
  if (focused_) return true;
  if (!CanBeOperated()) return false;
  // One field at a time: the one being edited ends first.
  if (auto state = detail::RuntimeLocalIfExists<detail::UiState>())
    if (auto* other = state->focusedField.Get(); other && other != this) other->EndEdit();
  if (!CanBeOperated()) return false;  // its end-edit listeners may have changed things
  SetFocused(true);
  onFocusChanged_.Notify(true);
  return true;
}

void InputField::Unfocus(bool raiseEndEdit) {
  if (!focused_) return;
  // The flag is cleared before listeners run, so one that calls EndEdit or Submit returns at once
  // instead of ending the edit a second time.
  SetFocused(false);
  if (raiseEndEdit) onEndEdit_.Notify(text_);
  onFocusChanged_.Notify(false);
}

void InputField::EndEdit() { Unfocus(true); }

void InputField::Submit() {
  if (!focused_) return;
  // Listeners run while the field is still focused. If one of them ends the edit, the Unfocus
  // below does nothing.
  onSubmit_.Notify(text_);
  Unfocus(true);
}

// Judges one typed character against the text before it. Only Type asks this, so text set from
// code is not filtered.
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
      // A minus is accepted only as the first character and a point only once: typing "1.2.3"
      // leaves "1.23".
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
    // Counted afresh for each character, because a listener may have replaced the text since the
    // last one.
    if (characterLimit_ > 0 && CountCodePoints(text_) >= static_cast<size_t>(characterLimit_)) break;
    if (!cp.valid || !Accepts(cp.value, text_)) continue;
    text_ += cp.bytes;
    changed = true;
    ShowText();
    // Each accepted character is notified separately: typing "ab" into an empty field reports "a",
    // then "ab".
    onValueChanged_.Notify(text_);
    // A listener may have ended the edit or locked the field: the remaining keys go nowhere.
    if (!focused_ || readOnly_) break;
  }
  return changed;
}

bool InputField::Backspace() {
  if (!focused_ || readOnly_ || text_.empty() || !IsInteractable()) return false;
  auto points = Decode(text_);
  // Removes the whole last code point, so a two-byte letter goes in one step and no partial
  // sequence stays behind. The empty test above guarantees that there is a last point.
  text_.resize(text_.size() - points.back().bytes.size());
  ShowText();
  onValueChanged_.Notify(text_);
  return true;
}

void InputField::OnPointerClick(const PointerEventData&) { Focus(); }

void InputField::Update() {
  // Raises OnEndEdit too, as when the player leaves the field.
  if (focused_ && !IsInteractable()) Unfocus(true);
}

}  // namespace Engine::UI
