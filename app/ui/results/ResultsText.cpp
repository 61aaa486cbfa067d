/*
 * Formats scores and token amounts and writes text and visibility through handles, doing nothing
 * when a handle no longer resolves, so a view may leave a part unset.
 */
#include "app/ui/results/ResultsText.h"

#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/text/Formatter.h"

namespace Vornek::Quintar::UI::ResultsText {

// 12500 becomes "12,500".
std::string Score(uint32_t score) { return Framework::Text::Formatter::ToString(score, "N0"); }

// At most two decimals, with trailing zeros dropped: 2.50 gives "2.5" and 3 gives "3".
std::string Tokens(double tokens) { return Framework::Text::Formatter::ToString(tokens, "0.##"); }

void SetText(const Engine::ComponentHandle<Engine::UI::Text>& label, std::string text) {
  if (auto* l = label.Get()) l->SetText(std::move(text));
}

void SetName(const Engine::ComponentHandle<Engine::UI::Text>& label, const std::string& name) {
  SetText(label, Engine::UI::Text::EscapeMarkup(name));
}

void SetActive(const Engine::GameObjectHandle& object, bool active) {
  if (auto* o = object.Get()) o->SetActive(active);
}

void FitColumnHeight(const Engine::GameObjectHandle& column) {
  auto* object = column.Get();
  auto* group = object ? object->GetComponent<Engine::UI::VerticalLayoutGroup>() : nullptr;
  if (!group) return;
  auto& rect = Engine::UI::RectTransform::Of(*object);
  // The width stays as it was; only the height follows the rows.
  rect.SetSize({rect.Size().x, group->PreferredSize().y});
  // Comes after the resize so that the rows are placed within the new height.
  group->Arrange();
}

}  // namespace Vornek::Quintar::UI::ResultsText
