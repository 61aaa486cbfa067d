// Engine::UI::InputField: a text box a player focuses, types into and leaves. SetText is
// code setting the value (OnValueChanged when it changes); Type/Backspace are the player's
// keys, filtered by the content type and cut at the character limit (counted in UTF-8
// code points); EndEdit (leaving the box) raises OnEndEdit, Submit (the return key) raises
// OnSubmit then OnEndEdit. Focus is refused when the field cannot be operated; one field is
// focused at a time (focusing another ends this one's edit). What the box shows goes to its
// text component (DisplayText, with a caret while focused); its placeholder graphic shows
// while the text is empty.
#pragma once

#include <string>
#include <string_view>

#include "engine/CallbackList.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"

namespace Engine::UI {

class Graphic;
class Text;

class InputField : public Selectable, public IPointerClickHandler {
 public:
  enum class ContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric, Name, EmailAddress, Password, Pin };

  const std::string& GetText() const { return text_; }
  void SetText(std::string text);
  void SetTextWithoutNotify(std::string text);
  // What the box shows: one '*' per character for password and pin fields.
  std::string DisplayText() const;

  ContentType GetContentType() const { return contentType_; }
  void SetContentType(ContentType type);
  void SetTextComponent(Text* text);
  Text* TextComponent() const;
  void SetPlaceholder(Graphic* placeholder);
  bool IsPassword() const { return contentType_ == ContentType::Password || contentType_ == ContentType::Pin; }
  int CharacterLimit() const { return characterLimit_; }
  void SetCharacterLimit(int limit);  // 0: none; the current text is cut to it
  bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool v) { readOnly_ = v; }

  bool IsFocused() const { return focused_ && IsActiveAndEnabled(); }
  bool Focus();
  void EndEdit();
  void Submit();
  // Player keys; refused unless focused and not read-only. Characters the content type does
  // not accept are dropped. Returns whether the text changed.
  bool Type(std::string_view characters);
  bool Backspace();

  CallbackList<const std::string&>& OnValueChanged() { return onValueChanged_; }
  CallbackList<const std::string&>& OnEndEdit() { return onEndEdit_; }
  CallbackList<const std::string&>& OnSubmit() { return onSubmit_; }
  CallbackList<bool>& OnFocusChanged() { return onFocusChanged_; }

  void OnPointerClick(const PointerEventData& data) override;

 protected:
  void Update() override;  // a field that became inactive or non-interactable loses focus

 private:
  bool Accepts(char32_t c, const std::string& current) const;
  void Unfocus(bool raiseEndEdit);
  void ShowText();
  void SetFocused(bool focused);

  std::string text_;
  ContentType contentType_ = ContentType::Standard;
  int characterLimit_ = 0;
  bool readOnly_ = false;
  bool focused_ = false;
  ComponentHandle<Text> textComponent_;
  ComponentHandle<Graphic> placeholder_;
  CallbackList<const std::string&> onValueChanged_{"input value changed"};
  CallbackList<const std::string&> onEndEdit_{"input end edit"};
  CallbackList<const std::string&> onSubmit_{"input submit"};
  CallbackList<bool> onFocusChanged_{"input focus changed"};
};

}  // namespace Engine::UI
