/*
 * Renders one tournament round row from a numeric state. SetCtx stores the round and resets the
 * row to state 0, and SetRoundState rewrites every text and visibility from the stored round, so
 * calls may come in any order after SetCtx.
 */
#include "app/ui/extras/TournamentRoundView.h"

#include "framework/text/Formatter.h"

namespace Vornek::Quintar::UI {

namespace {

using Framework::Text::Formatter;

const char* StatusOf(uint8_t state) {
  switch (state) {
    case 3: return "Waiting";
    case 4:
    case 6: return "Win";
    case 5: return "Lose";
    default: return "";
  }
}

void Show(Engine::UI::Text* text, bool shown) {
  if (text) text->gameObject().SetActive(shown);
}

}  // namespace

void TournamentRoundView::SetCtx(Ctx ctx) {
  _ctx = std::move(ctx);
  SetRoundState(0);
}

void TournamentRoundView::SetRoundState(uint8_t state) {
  const auto& round = _ctx.roundData;
  // The index counts from zero: index 2 shows "3" in state 0 and "Stage 3" in state 1. Without a
  // round the number is 0.
  const int number = round ? round->index + 1 : 0;
  if (auto* title = roundTitleText.Get()) {
    title->SetText(Formatter::Format(state == 0 ? "{0}" : "Stage {0}", number));
    Show(title, state < 2);
  }
  if (auto* status = roundStatusText.Get()) {
    status->SetText(StatusOf(state));
    Show(status, state > 1);
  }
  if (auto* modifier = scoreModifierText.Get())
    modifier->SetText(Formatter::Format("x{0:0.0}", round ? round->scoreMultiplier : 0.0f));
  if (auto* container = scoreModifierContainer.Get()) container->SetActive(state == 1 || state == 3);
}

void TournamentRoundView::OnDestroyed() {
  _ctx = {};
  BaseComponent::OnDestroyed();
}

}  // namespace Vornek::Quintar::UI
