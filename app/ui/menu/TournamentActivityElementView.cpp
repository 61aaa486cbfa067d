/*
 * Fills the row in two ways. WriteStatusTexts writes only the two translated status texts, at
 * binding and on each language change; Refresh writes the whole row, including which of the two
 * status looks is visible. Both read the participation anew on each run and leave the row as it is
 * when the data or its tournament is gone.
 */
#include "app/ui/menu/TournamentActivityElementView.h"

#include "framework/localization/LocalizationChange.h"
#include "framework/text/Formatter.h"
#include "rx/AddTo.h"

namespace Vornek::Quintar::UI {

namespace {

using Framework::Text::Formatter;
using State = Tournaments::MultipassTournamentParticipationState;

void SetActive(const Engine::GameObjectHandle& object, bool active) {
  if (auto* o = object.Get()) o->SetActive(active);
}
void SetText(const Engine::ComponentHandle<Engine::UI::Text>& label, const std::string& text) {
  if (auto* l = label.Get()) l->SetText(text);
}

}  // namespace

// Meant to be called once per row, since each call adds another click handler and another set of
// subscriptions.
void TournamentActivityElementView::SetCtx(Ctx ctx) {
  _ctx = std::move(ctx);
  if (auto* button = showResultButton.Get())
    button->AddOnClick([this] {
      // The context is read at the time of the click, so after OnDestroyed has emptied it a click
      // does nothing.
      if (_ctx.showParticipationResultScreenCommand && _ctx.data)
        _ctx.showParticipationResultScreenCommand->Execute(_ctx.data);
    });
  if (_ctx.updateElementsTrigger) ::Rx::AddTo(_ctx.updateElementsTrigger->Subscribe([this] { Refresh(); }), *this);
  if (_ctx.applicationScreensDisplayState)
    ::Rx::AddTo(_ctx.applicationScreensDisplayState->Subscribe([this](const bool& shown) {
      if (shown) Refresh();
    }),
                *this);
  BindStatusTexts();
}

// Both status texts follow the language; their numbers are the participation's at each write.
void TournamentActivityElementView::BindStatusTexts() {
  WriteStatusTexts();
  _texts.Add(std::make_shared<Framework::Localization::LocalizationChange>([this] { WriteStatusTexts(); }));
}

void TournamentActivityElementView::WriteStatusTexts() {
  // The participation holds its tournament weakly; the lock keeps it alive while the texts are
  // written.
  auto tournament = _ctx.data ? _ctx.data->tournament.lock() : nullptr;
  if (!tournament) return;
  SetText(waitingStatusText, Formatter::Format(Framework::Localization::TranslateForDisplay(WAITING_PLAYERS_TERM),
                                               _ctx.data->participantCount, tournament->maxParticipantCount));
  SetText(completedStatusText,
          Formatter::Format(Framework::Localization::TranslateForDisplay(YOUR_PLACE_TERM), _ctx.data->ownBestPlace));
}

void TournamentActivityElementView::Refresh() {
  const auto& p = _ctx.data;
  auto tournament = p ? p->tournament.lock() : nullptr;
  if (!tournament) return;  // the template's texts stay
  SetText(titleText, tournament->name);
  // Month and day, then the number: March 5 with number 12 gives "#03.05 - 12".
  SetText(dateText, Formatter::Format("#{0:MM.dd} - {1}", p->createDateTime, p->number));
  // Any state other than OPEN gets the finished look with the player's place.
  const bool open = p->state->Value() == State::OPEN;
  SetActive(waitingStatusContainer, open);
  SetActive(waitingStatusBackground, open);
  SetActive(completedStatusContainer, !open);
  SetActive(completedStatusBackground, !open);
  WriteStatusTexts();
  // Up to two decimals, without trailing zeros: 12.5 gives "$12.5" and 10 gives "$10".
  SetText(rewardText, "$" + Formatter::ToString(tournament->totalReward.tokens, "0.##"));
}

void TournamentActivityElementView::OnDestroyed() {
  // The language callback captures this row, so it is released before the data it reads is
  // cleared.
  _texts.Dispose();
  _ctx = {};
  BaseComponent::OnDestroyed();
}

}  // namespace Vornek::Quintar::UI
