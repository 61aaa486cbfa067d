// Engine::UI::Text: a label. The text keeps its rich-text markup as written: inline
// sprites (<sprite name="coin">) and links (<link="terms">Terms</link>). ClickLink(id)
// is a player's tap on a link: it raises OnLinkClicked when the label has that link and
// the pointer reaches the label.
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

  const std::string& GetText() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }
  float FontSize() const { return fontSize_; }
  void SetFontSize(float size) { fontSize_ = size; }

  // The text without markup (sprites and tags dropped).
  std::string PlainText() const;
  std::vector<Link> Links() const;
  bool HasLink(std::string_view id) const;

  bool ClickLink(std::string_view id);
  CallbackList<const std::string&>& OnLinkClicked() { return onLinkClicked_; }

  static std::string StripMarkup(std::string_view text);

 private:
  std::string text_;
  float fontSize_ = 36;
  CallbackList<const std::string&> onLinkClicked_{"text link click"};
};

}  // namespace Engine::UI
