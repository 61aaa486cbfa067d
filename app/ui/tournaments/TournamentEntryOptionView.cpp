/*
 * Fills one entry row from its context. SetCtx writes the texts, binds the buttons to the shared
 * commands and then lets the option's lock property drive SetLocked, which swaps the locked and
 * unlocked objects. The label and state helpers skip an unset handle, so a row layout may leave
 * some of them out.
 */
#include "app/ui/tournaments/TournamentEntryOptionView.h"

#include <string>

#include "app/ui/tournaments/ScreenButtons.h"
#include "framework/localization/TextLabelLocalizedTextExtension.h"
#include "framework/text/Formatter.h"
#include "rx/AddTo.h"

namespace Vornek::Quintar::UI {

namespace {

using Framework::Text::Formatter;

void SetText(const Engine::ComponentHandle<Engine::UI::Text>& label, const std::string& text) {
  if (auto* l = label.Get()) l->SetText(text);
}
void Show(const Engine::ComponentHandle<Engine::UI::Text>& label, bool shown) {
  if (auto* l = label.Get()) l->gameObject().SetActive(shown);
}
void Show(const Engine::GameObjectHandle& object, bool shown) {
  if (auto* o = object.Get()) o->SetActive(shown);
}
// The pattern keeps one decimal and adds a second only when needed: 5 reads "$ 5.0" and 0.25 reads
// "$ 0.25".
std::string Money(double tokens) { return "$ " + Formatter::ToString(tokens, "0.0#"); }

}  // namespace

void TournamentEntryOptionView::SetCtx(Ctx ctx) {
  _ctx = std::move(ctx);
  const auto& option = _ctx.entryCostOption;
  const auto& tournament = option.tournament;
  const std::string reward = Money(tournament ? tournament->totalReward.tokens : 0);
  SetText(rewardText, reward);
  SetText(rewardShadowText, reward);
  SetText(medalsMultiplayerText, Formatter::Format("<sprite index=0> x{0}", option.medalsMultiplayer));
  if (participantCountText)
    ::Rx::AddTo(Framework::Localization::TextLabelLocalizedTextExtension::FromLocalizedText(
                    participantCountText, PLAYERS_TERM, tournament ? tournament->maxParticipantCount : 0u,
                    [](const std::string& text, const uint32_t& players) {
                      return "<sprite index=0> " + Formatter::Format(text, players);
                    }),
                *this);
  // Exactly one entry label shows. The free label keeps the text it already has, so a price is
  // written only for a paid row.
  Show(freeEntryText, option.adPayment);
  Show(payedEntryText, !option.adPayment);
  if (!option.adPayment) SetText(payedEntryText, Money(option.tokens));
  ScreenButtons::Bind(enabledPlayButton, _ctx.playWithOptionCommand, option);
  ScreenButtons::Bind(disabledPlayButton, _ctx.showLockScreenCommand);
  ScreenButtons::Bind(showHowToPlayButton, _ctx.showHowToPlayScreenCommand);
  // The lock can change while the row is on screen, so the row follows the property. An option
  // without one counts as unlocked.
  if (option.isLocked)
    ::Rx::AddTo(option.isLocked->Subscribe([this](const bool& locked) { SetLocked(locked); }), *this);
  else
    SetLocked(false);
}

void TournamentEntryOptionView::SetLocked(bool locked) {
  Show(unlockedState, !locked);
  Show(lockedState, locked);
}

void TournamentEntryOptionView::OnDestroyed() {
  _ctx = {};
  BaseComponent::OnDestroyed();
}

}  // namespace Vornek::Quintar::UI
