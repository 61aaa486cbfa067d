// Engine::UI::Text: a label. The text keeps its rich-text markup as written: inline
// sprites (<sprite name="coin">) and links (<link="terms">Terms</link>). ClickLink(id)
// is a player's tap on a link: it raises OnLinkClicked when the label has that link and
// the pointer reaches the label. The renderer draws the plain text in its rectangle:
// aligned, wrapped at the rectangle's width (unless wrapping is off), lines that do not fit
// its height left out (unless the vertical overflow is allowed), and with best fit the
// largest size between the two limits at which it fits. EscapeMarkup makes a text literal.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/CallbackList.h"
#include "engine/ui/Graphic.h"

namespace Engine::UI {

class Text : public Graphic {
 public:
  struct Link {
    std::string id;
    std::string text;  // the linked words, markup stripped
    friend bool operator==(const Link&, const Link&) = default;
  };

  enum class Alignment { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };
  enum class FontStyle { Normal, Bold };

  const std::string& GetText() const { return text_; }
  void SetText(std::string text) { VisualState::Set(text_, text); }
  float FontSize() const { return fontSize_; }
  void SetFontSize(float size) { VisualState::Set(fontSize_, size); }
  FontStyle GetFontStyle() const { return fontStyle_; }
  void SetFontStyle(FontStyle style) { VisualState::Set(fontStyle_, style); }
  Alignment GetAlignment() const { return alignment_; }
  void SetAlignment(Alignment alignment) { VisualState::Set(alignment_, alignment); }
  bool Wrapping() const { return wrapping_; }
  void SetWrapping(bool wrap) { VisualState::Set(wrapping_, wrap); }
  bool VerticalOverflow() const { return verticalOverflow_; }
  void SetVerticalOverflow(bool overflow) { VisualState::Set(verticalOverflow_, overflow); }
  // Line height as a multiple of the font's own.
  float LineSpacing() const { return lineSpacing_; }
  void SetLineSpacing(float spacing) { VisualState::Set(lineSpacing_, spacing); }
  bool BestFit() const { return bestFit_; }
  void SetBestFit(bool on) { VisualState::Set(bestFit_, on); }
  float BestFitMinSize() const { return bestFitMinSize_; }
  float BestFitMaxSize() const { return bestFitMaxSize_; }
  void SetBestFitSizes(float minSize, float maxSize);  // sizes below 1 are raised to 1

  // The text without markup (sprites and tags dropped).
  std::string PlainText() const;
  std::vector<Link> Links() const;
  bool HasLink(std::string_view id) const;

  bool ClickLink(std::string_view id);
  CallbackList<const std::string&>& OnLinkClicked() { return onLinkClicked_; }

  static std::string StripMarkup(std::string_view text);
  // `text` as a literal in markup: every '<' is followed by a zero-width space, so it never
  // opens a tag, and StripMarkup drops that space again (the plain text is `text` itself).
  // Outside input (a player's name) goes into a label through this.
  static std::string EscapeMarkup(std::string_view text);

 private:
  std::string text_;
  float fontSize_ = 36;
  FontStyle fontStyle_ = FontStyle::Normal;
  Alignment alignment_ = Alignment::UpperLeft;
  bool wrapping_ = true;
  bool verticalOverflow_ = false;
  float lineSpacing_ = 1;
  bool bestFit_ = false;
  float bestFitMinSize_ = 10;
  float bestFitMaxSize_ = 40;
  CallbackList<const std::string&> onLinkClicked_{"text link click"};
};

}  // namespace Engine::UI
