/*
 * Turns the active tournament into a list of entry options and, when the view is there, one row
 * per option. A tournament change rebuilds everything, a participation change only refreshes the
 * locks, and a row's play button comes back through playWithOptionCommand to OnOptionChosen. Each
 * option's lock property is shared between entryOptions and its row, so setting it here also
 * updates the row.
 */
#include "app/ui/tournaments/TournamentEntryOptionsScreenEntity.h"

namespace Vornek::Quintar::UI {

using Tournaments::MultipassTournamentDataPtr;
using Tournaments::MultipassTournamentParticipationState;

std::shared_ptr<TournamentEntryOptionsScreenEntity> TournamentEntryOptionsScreenEntity::Create(Ctx ctx) {
  auto entity =
      std::shared_ptr<TournamentEntryOptionsScreenEntity>(new TournamentEntryOptionsScreenEntity(std::move(ctx)));
  // Must exist before Subscribe, which listens to it and may build rows at once from an already
  // known tournament; those rows take this pointer.
  entity->playWithOptionCommand =
      entity->AddUnsafe(std::make_shared<::Rx::ReactiveCommand<TournamentEntryOptionData>>());
  entity->Subscribe();
  return entity;
}

// The callbacks hold a plain pointer and do not keep the entity alive, so each subscription goes
// through AddUnsafe to end with it.
void TournamentEntryOptionsScreenEntity::Subscribe() {
  auto* self = this;
  if (_ctx.activeTournament)
    AddUnsafe(_ctx.activeTournament->Subscribe(
        [self](const MultipassTournamentDataPtr& tournament) { self->OnActiveTournament(tournament); }));
  if (auto& participations = _ctx.tournamentsParticipations) {
    AddUnsafe(participations->ObserveReplace()->Subscribe([self](const auto&) { self->UpdateLocks(); }));
    AddUnsafe(participations->ObserveCountChanged()->Subscribe(
        [self](const std::size_t&) { self->OnParticipationsCountChanged(); }));
  }
  AddUnsafe(playWithOptionCommand->Subscribe(
      [self](const TournamentEntryOptionData& option) { self->OnOptionChosen(option); }));
}

bool TournamentEntryOptionsScreenEntity::IsFreeModeLocked(const Data::CommonConfiguration* configuration,
                                                          const Participations* participations) {
  // Only OPEN participations count, and null entries are skipped. With a limit of 3, two open and
  // one in another state give 2 >= 3, so the free row stays unlocked; a third open one locks it.
  if (!configuration || configuration->activeParticipationsLimit < 0) return false;
  int64_t open = 0;
  if (participations)
    for (const auto& [id, participation] : *participations)
      if (participation && participation->state->Value() == MultipassTournamentParticipationState::OPEN) ++open;
  return open >= configuration->activeParticipationsLimit;
}

bool TournamentEntryOptionsScreenEntity::IsLocked() const {
  const Data::CommonConfiguration* configuration =
      _ctx.commonConfiguration ? _ctx.commonConfiguration->Value().get() : nullptr;
  return IsFreeModeLocked(configuration, _ctx.tournamentsParticipations.get());
}

// The old rows go first, even when no tournament follows. In that case the last play choice is
// cleared too, since it would still point at the previous tournament.
void TournamentEntryOptionsScreenEntity::OnActiveTournament(const MultipassTournamentDataPtr& tournament) {
  ClearRows();
  if (!tournament) {
    if (_ctx.lastPlayTournamentData) _ctx.lastPlayTournamentData->SetValue(nullptr);
    return;
  }
  const auto& cost = tournament->entryCost;
  if (cost.adAllowed)
    AddRow({tournament, true, 0, FREE_MEDALS_MULTIPLAYER, std::make_shared<::Rx::ReactiveProperty<bool>>(IsLocked())});
  // Paid options replace the single price: cost.tokens is read only when the list is empty. Ads
  // allowed plus options of 1 and 3 tokens give three rows: free, 1 and 3.
  if (!cost.options.empty())
    for (const auto& option : cost.options)
      AddRow({tournament, false, option.tokens, option.medalsMultiplayer,
              std::make_shared<::Rx::ReactiveProperty<bool>>(false)});
  else
    AddRow({tournament, false, cost.tokens, DEFAULT_MEDALS_MULTIPLAYER,
            std::make_shared<::Rx::ReactiveProperty<bool>>(false)});
  // Locks are refreshed before the choice, because ChooseLastPlayOption reads them to skip a
  // locked free row.
  UpdateLocks();
  ChooseLastPlayOption();
}

// Destroys the rows before disposing the lock properties they listen to. It runs on each rebuild
// and on disposal, and does nothing on empty lists.
void TournamentEntryOptionsScreenEntity::ClearRows() {
  for (auto& element : elements) Engine::Destroy(element);
  elements.clear();
  for (auto& option : entryOptions)
    if (option.isLocked) option.isLocked->Dispose();
  entryOptions.clear();
}

void TournamentEntryOptionsScreenEntity::AddRow(TournamentEntryOptionData option) {
  // Stored before the view is looked up, so the option list and the last play choice work without
  // a view. As a result, elements can be shorter than entryOptions and must not be indexed in step
  // with it.
  entryOptions.push_back(option);
  auto* view = _ctx.view.Get();
  auto* container = view ? view->optionsViewContainer.Get() : nullptr;
  if (!container) return;
  auto* row = view->startOptionViewTemplate.Instantiate<TournamentEntryOptionView>(*container);
  if (!row) return;
  // Filled before it is activated, so the row does not appear with the template's contents.
  row->SetCtx({std::move(option), playWithOptionCommand, _ctx.showLockScreenCommand, _ctx.showHowToPlayScreenCommand});
  row->gameObject().SetActive(true);
  elements.push_back(row);
}

void TournamentEntryOptionsScreenEntity::UpdateLocks() {
  if (entryOptions.empty() || elements.empty()) return;
  const bool locked = IsLocked();
  // Paid rows are always set to false here, whatever the limit says.
  for (auto& option : entryOptions)
    if (option.isLocked) option.isLocked->SetValue(locked && option.adPayment);
}

// Takes the first unlocked option in list order: the free row if it is present and open, otherwise
// the first paid one. If none is unlocked, the previous choice stays.
void TournamentEntryOptionsScreenEntity::ChooseLastPlayOption() {
  if (!_ctx.lastPlayTournamentData) return;
  for (const auto& option : entryOptions)
    if (!option.isLocked || !option.isLocked->Value()) {
      _ctx.lastPlayTournamentData->SetValue(ToPlayData(option, CONTEXT_SOURCE));
      return;
    }
}

// The play-again buttons move off the free row once it locks.
void TournamentEntryOptionsScreenEntity::OnParticipationsCountChanged() {
  UpdateLocks();
  if (!_ctx.lastPlayTournamentData) return;
  const auto& last = _ctx.lastPlayTournamentData->Value();
  // Only a free choice is moved when the limit is reached; a paid choice stands. Dropping below
  // the limit later does not bring the free choice back.
  if (last && last->adPayment && IsLocked()) ChooseLastPlayOption();
}

// The choice is recorded before the game is asked to start, so whatever handles the command
// already finds it in lastPlayTournamentData. Both receive the same object.
void TournamentEntryOptionsScreenEntity::OnOptionChosen(const TournamentEntryOptionData& option) {
  auto play = ToPlayData(option, CONTEXT_SOURCE);
  if (_ctx.lastPlayTournamentData) _ctx.lastPlayTournamentData->SetValue(play);
  if (_ctx.playTournamentGameCommand) _ctx.playTournamentGameCommand->Execute(play);
}

void TournamentEntryOptionsScreenEntity::OnDispose() { ClearRows(); }

}  // namespace Vornek::Quintar::UI
