/*
 * Builds the screen for one participation and owns what hangs off it. Create prepares the saves
 * and the commands, then builds either the waiting or the result screen from the room's state at
 * that moment; a later state change does not swap them. The views get the commands in their
 * contexts, and firing one comes back here to open or close a sub-view or to dispose the entity.
 * Own entries pass through Shown before display, and free seats are recognised by Taken. Disposal
 * removes the sub-views and then signals the outside.
 */
#include "app/ui/results/TournamentParticipationResultScreenEntity.h"

#include <utility>

#include "app/profile/storage/PreferencesToKeyValueStorageTransferTool.h"
#include "app/ui/results/BasePlayerLeaderboardElementView.h"
#include "app/ui/results/EmptyParticipationLeaderboardElementView.h"
#include "app/ui/results/ResultsText.h"
#include "framework/core/Debug.h"
#include "framework/localization/TextLabelLocalizedTextExtension.h"
#include "framework/text/Formatter.h"
#include "rx/AddTo.h"

namespace Vornek::Quintar::UI {

namespace {

using Tournaments::MultipassTournamentParticipationState;
using Tournaments::ParticipationPlacementData;

// Wraps a constant in a property of its own, for a view that takes a reactive source.
template <class T>
std::shared_ptr<::Rx::ReactiveProperty<T>> Fixed(T value) {
  return std::make_shared<::Rx::ReactiveProperty<T>>(std::move(value));
}

// A seat with an empty user id is free.
bool Taken(const ParticipationPlacementData& entry) { return !entry.user.id.empty(); }

// A sub-view goes with its whole object.
template <class TView>
void DestroyView(Engine::ComponentHandle<TView>& view) {
  // The handle is cleared before the object is destroyed, so a second call, or a call for a view
  // already gone, does nothing.
  if (auto* v = std::exchange(view, {}).Get()) Engine::Destroy(&v->gameObject());
}

}  // namespace

// The order matters: saves are loaded first, then the commands are made, then the screens that use
// both. With null data the entity is returned with no commands and no views, and active is not
// raised.
std::shared_ptr<TournamentParticipationResultScreenEntity> TournamentParticipationResultScreenEntity::Create(Ctx ctx) {
  auto entity = std::shared_ptr<TournamentParticipationResultScreenEntity>(
      new TournamentParticipationResultScreenEntity(std::move(ctx)));
  auto& c = entity->_ctx;
  if (!c.data) {
    ::Debug::LogError("TournamentParticipationResultScreenEntity: no participation to show");
    return entity;
  }
  if (c.active) c.active->SetValue(true);
  if (c.keyValueStorage) {
    // Runs before the load below, so that a value it moves into the store is the one that gets
    // read.
    PreferencesToKeyValueStorageTransferTool::TryTransferBoolSave(WAITING_SCREEN_TUTORIAL_SAVE, *c.keyValueStorage);
    if (c.waitingScreenTutorialSave)
      c.waitingScreenTutorialSave->SetValue(c.keyValueStorage->Load<bool>(WAITING_SCREEN_TUTORIAL_SAVE, false));
    // Must be read before the waiting screen is built, because the tutorial choice depends on it.
    entity->playNewTutorialSave = c.keyValueStorage->Load<bool>(WAITING_SCREEN_TUTORIAL_PLAY_NEW_SAVE, false);
  }
  // The screens receive these commands by pointer in their contexts, so they must exist first.
  entity->CreateCommands();
  const bool open = c.data->state->Value() == MultipassTournamentParticipationState::OPEN;
  if (open)
    entity->CreateWaitingScreen();
  else
    entity->CreateResultScreen();
  const auto& reward = c.data->ownBestPlaceReward;
  // Either kind of prize is enough: 0 medals with 0.5 tokens opens the pop-up, 0 and 0 does not.
  if (!open && c.showWinScreen && (reward.medals != 0 || reward.tokens > 0)) entity->ShowWinScreen();
  return entity;
}

void TournamentParticipationResultScreenEntity::CreateCommands() {
  // The callbacks hold a plain pointer. A shared one would form a cycle, entity to command to
  // callback to entity, and keep the entity alive. The subscriptions therefore must not outlive
  // the entity, which is why each is registered with it.
  auto* self = this;
  closeScreenCommand = AddUnsafe(std::make_shared<::Rx::ReactiveCommand<>>());
  AddUnsafe(closeScreenCommand->Subscribe([self](const ::Rx::Unit&) {
    // Notified before Dispose, so this trigger comes ahead of the signals sent in OnDispose.
    if (self->_ctx.tryShowStartThirdRealTournamentScreen) self->_ctx.tryShowStartThirdRealTournamentScreen->Notify();
    self->Dispose();
  }));
  showLeaderboardScreenCommand = AddUnsafe(std::make_shared<::Rx::ReactiveCommand<>>());
  AddUnsafe(showLeaderboardScreenCommand->Subscribe([self](const ::Rx::Unit&) { self->ShowLeaderboardScreen(); }));
  closeLeaderboardScreenCommand = AddUnsafe(std::make_shared<::Rx::ReactiveCommand<>>());
  AddUnsafe(closeLeaderboardScreenCommand->Subscribe(
      [self](const ::Rx::Unit&) { DestroyView(self->leaderboardScreenView); }));
  closeWinScreenCommand = AddUnsafe(std::make_shared<::Rx::ReactiveCommand<>>());
  AddUnsafe(closeWinScreenCommand->Subscribe(
      [self](const ::Rx::Unit&) { DestroyView(self->winScreenView); }));
}

// Works on a copy, so the participation data keeps its stored name and avatar. The current values
// are taken once, at the time of the call; if a property is absent, the stored value stays.
Data::LeaderboardUserData TournamentParticipationResultScreenEntity::Shown(const Data::LeaderboardUserData& user) const {
  Data::LeaderboardUserData shown = user;
  if (!user.isOwn) return shown;
  if (_ctx.playerName) shown.name = _ctx.playerName->Value();
  if (_ctx.playerAvatarImage) shown.avatarImage = _ctx.playerAvatarImage->Value();
  return shown;
}

void TournamentParticipationResultScreenEntity::BindAvatar(const Engine::ComponentHandle<AvatarView>& avatar,
                                                           const std::string& image) const {
  if (auto* view = avatar.Get()) view->SetCtx({_ctx.spritesStorage, Fixed(image)});
}

void TournamentParticipationResultScreenEntity::BindPlayerAvatar(const Engine::ComponentHandle<AvatarView>& avatar) const {
  if (auto* view = avatar.Get()) view->SetCtx({_ctx.spritesStorage, _ctx.playerAvatarImage});
}

// Makes one row per seat in list order, and for each own row a second copy under the sticky root.
// Without a rows root no rows are made, but the header and the view's context are still set.
void TournamentParticipationResultScreenEntity::CreateWaitingScreen() {
  auto* uiRoot = _ctx.uiRoot.Get();
  if (!uiRoot) return;
  auto* view = AttachComponent(_ctx.resultWaitingScreenView.Instantiate<ParticipationResultWaitingScreenView>(*uiRoot));
  if (!view) return;
  waitingScreenView = view;
  const auto& data = *_ctx.data;
  auto* rows = view->leaderboardElementsRoot.Get();
  auto* stickyRoot = view->playerLeaderboardElementsRoot.Get();
  // Counted before any copy is added, so it covers only the children the template already had
  // there.
  const int32_t siblingOffset = stickyRoot ? static_cast<int32_t>(stickyRoot->ChildCount()) : 0;
  int32_t ownBefore = 0;
  for (size_t i = 0; rows && i < data.leaderboardPlaces.size(); ++i) {
    const auto& entry = data.leaderboardPlaces[i];
    if (!Taken(entry)) {
      // A free seat has no user place, so its number comes from its position: index 4 shows as
      // place 5.
      if (auto* row = view->emptyLeaderboardElementViewTemplate.Instantiate<EmptyParticipationLeaderboardElementView>(*rows))
        row->SetCtx({static_cast<int32_t>(i + 1), entry.reward.tokens, entry.reward.medals, false});
      continue;
    }
    auto* row = view->leaderboardElementViewTemplate.Instantiate<DetailedParticipationLeaderboardElementView>(*rows);
    if (!row) continue;
    const auto user = Shown(entry.user);
    const DetailedParticipationLeaderboardElementView::Ctx rowCtx{user, entry.reward.tokens, entry.reward.medals, false};
    BindAvatar(row->avatarView, user.avatarImage);
    row->SetCtx(rowCtx);
    row->gameObject().SetActive(true);
    if (!user.isOwn || !stickyRoot) continue;
    if (auto* sticky = view->playerLeaderboardElementViewTemplate.Instantiate<PlayerParticipationLeaderboardElementView>(
            *stickyRoot)) {
      if (auto* copy = sticky->ElementView()) {
        BindPlayerAvatar(copy->avatarView);
        copy->SetCtx(rowCtx);
      }
      // The copy gets the rectangle of its source row and its index among the own rows. With own
      // entries at indices 1 and 4, the copies get 0 and 1, both with the same passCount.
      sticky->SetCtx({&Engine::UI::RectTransform::Of(row->gameObject()), siblingOffset, ownBefore, data.passCount});
      sticky->gameObject().SetActive(true);
    }
    // Reached only for own rows when there is a sticky root, so other players' rows do not shift
    // the index.
    ++ownBefore;
  }
  // Needs all the rows in place, since the column's height is computed from them.
  ResultsText::FitColumnHeight(view->leaderboardElementsRoot);

  const std::string score = ResultsText::Score(data.ownBestScore);
  ::Rx::AddTo(Framework::Localization::TextLabelLocalizedTextExtension::FromLocalizedText(
                  view->playerScoreHeaderText, WAITING_SCREEN_SCORE_TERM, score,
                  [](const std::string& text, const std::string& s) { return Framework::Text::Formatter::Format(text, s); }),
              *view);
  ResultsText::SetName(view->playerNicknameHeaderText, _ctx.playerName ? _ctx.playerName->Value() : std::string());
  BindPlayerAvatar(view->playerAvatarHeader);

  // The play command and the tutorial save are shared with the pop-ups set up next.
  view->SetCtx({_ctx.combinedTournament, _ctx.data, _ctx.lastPlayTournamentGameData, _ctx.playTournamentGameCommand,
                _ctx.waitingScreenTutorialSave, closeScreenCommand});
  CreateWaitingScreenTutorials(*view);
}

// Shows at most one pop-up per screen. Until the waiting tutorial has been closed, that one is
// shown; a later waiting screen then shows the play-new one, once. The first is saved as done when
// closed, the second as soon as it is shown. Without a save property the first counts as not done.
void TournamentParticipationResultScreenEntity::CreateWaitingScreenTutorials(ParticipationResultWaitingScreenView& view) {
  auto* self = this;
  const bool waitingDone = _ctx.waitingScreenTutorialSave && _ctx.waitingScreenTutorialSave->Value();
  if (!waitingDone) {
    auto* popup = view.tutorialWaitingResultScreenView.Get();
    if (!popup) return;
    if (_ctx.analytics) _ctx.analytics->TutorialStep(WAITING_TUTORIAL_STEP);
    auto close = AddUnsafe(std::make_shared<::Rx::ReactiveCommand<>>());
    // The callback keeps a handle rather than the pointer, because the pop-up can be destroyed
    // before the command fires.
    Engine::ComponentHandle<TutorialWaitingResultScreenView> handle = popup;
    AddUnsafe(close->Subscribe([self, handle](const ::Rx::Unit&) {
      auto& c = self->_ctx;
      if (c.analytics) c.analytics->TutorialStep(WAITING_TUTORIAL_CLOSE_STEP);
      if (auto* p = handle.Get()) p->gameObject().SetActive(false);
      // The property informs this session's listeners; the store keeps the result for the next
      // Create.
      if (c.waitingScreenTutorialSave) c.waitingScreenTutorialSave->SetValue(true);
      if (c.keyValueStorage) c.keyValueStorage->Save(WAITING_SCREEN_TUTORIAL_SAVE, true);
    }));
    popup->SetCtx(close);
    popup->gameObject().SetActive(true);
    return;
  }
  if (playNewTutorialSave) return;
  auto* popup = view.tutorialPlayNewWaitingResultScreenView.Get();
  if (!popup) return;
  // Marked before the pop-up opens, so leaving the screen without playing does not bring it back.
  playNewTutorialSave = true;
  if (_ctx.keyValueStorage) _ctx.keyValueStorage->Save(WAITING_SCREEN_TUTORIAL_PLAY_NEW_SAVE, true);
  Engine::ComponentHandle<TutorialPlayNewWaitingResultScreenView> handle = popup;
  // The first game start hides the pop-up, and one is enough, so the subscription ends there.
  if (_ctx.playTournamentGameCommand)
    AddUnsafe(_ctx.playTournamentGameCommand->Take(1)->Subscribe([handle](const StartTournamentGameContext&) {
      if (auto* p = handle.Get()) p->gameObject().SetActive(false);
    }));
  popup->SetCtx({_ctx.combinedTournament, _ctx.lastPlayTournamentGameData, _ctx.playTournamentGameCommand,
                 closeScreenCommand, _ctx.waitingScreenTutorialSave});
  popup->gameObject().SetActive(true);
}

// Walks the first six list positions, sending places up to 3 to the pedestals and the rest to
// rows. Free seats are skipped without being replaced by later entries.
void TournamentParticipationResultScreenEntity::CreateResultScreen() {
  auto* uiRoot = _ctx.uiRoot.Get();
  if (!uiRoot) return;
  auto* view = AttachComponent(_ctx.resultScreenView.Instantiate<ParticipationResultScreenView>(*uiRoot));
  if (!view) return;
  resultScreenView = view;
  // All start hidden, so a pedestal nobody fills stays out of sight.
  for (const auto& pedestal : view->pedestalViews)
    if (auto* p = pedestal.Get()) p->gameObject().SetActive(false);
  const auto& places = _ctx.data->leaderboardPlaces;
  auto* rows = view->leaderboardElementsRoot.Get();
  for (size_t position = 0; position < MAX_PARTICIPANTS_IN_RESULT_LEADERBOARD && position < places.size(); ++position) {
    const ParticipationPlacementData* entry = &places[position];
    if (!Taken(*entry)) continue;
    // The place decides between pedestal and row, while the list position decides which pedestal.
    if (entry->user.place <= 3) {
      if (position >= view->pedestalViews.size()) continue;
      auto* pedestal = view->pedestalViews[position].Get();
      if (!pedestal) continue;
      const auto user = Shown(entry->user);
      BindAvatar(pedestal->avatarView, user.avatarImage);
      pedestal->SetCtx({user, entry->reward});
      pedestal->gameObject().SetActive(true);
      continue;
    }
    // The last slot is the player's when the player ranks further down.
    if (position == MAX_PARTICIPANTS_IN_RESULT_LEADERBOARD - 1)
      for (size_t rest = position; rest < places.size(); ++rest)
        if (places[rest].user.isOwn && Taken(places[rest])) {
          // With ten entries and the player's at index 8, the sixth slot shows that entry with its
          // real place, and the entry at index 5 is left out. If index 5 is already the player's,
          // it is found at once and nothing changes.
          entry = &places[rest];
          break;
        }
    if (!rows) continue;
    auto* row = view->leaderboardElementViewTemplate.Instantiate<RoundLeaderboardElementView>(*rows);
    if (!row) continue;
    const auto user = Shown(entry->user);
    BindAvatar(row->avatarView, user.avatarImage);
    row->SetCtx({user, entry->reward});
    row->gameObject().SetActive(true);
  }
  view->SetCtx({_ctx.combinedTournament, _ctx.data, _ctx.lastPlayTournamentGameData, _ctx.playTournamentGameCommand,
                _ctx.waitingScreenTutorialSave, showLeaderboardScreenCommand, closeScreenCommand});
}

void TournamentParticipationResultScreenEntity::ShowLeaderboardScreen() {
  // Removing the previous one first keeps a repeated command from stacking leaderboards.
  DestroyView(leaderboardScreenView);
  auto* uiRoot = _ctx.uiRoot.Get();
  auto* result = resultScreenView.Get();
  if (!uiRoot || !result) return;
  // The template is held by the result screen's view, so this leaderboard can open only while that
  // screen exists.
  auto* view = AttachComponent(result->leaderboardScreenView.Instantiate<ParticipationLeaderboardScreenView>(*uiRoot));
  if (!view) return;
  leaderboardScreenView = view;
  const Engine::ComponentHandle<RoundLeaderboardPedestalElementView> pedestals[] = {
      view->pedestalFistPlaceView, view->pedestalSecondPlaceView, view->pedestalThirdPlaceView};
  for (const auto& pedestal : pedestals)
    if (auto* p = pedestal.Get()) p->gameObject().SetActive(false);
  const auto& data = *_ctx.data;
  auto* rows = view->leaderboardElementsRoot.Get();
  auto* stickyRoot = view->playerLeaderboardElementsRoot.Get();
  const int32_t siblingOffset = stickyRoot ? static_cast<int32_t>(stickyRoot->ChildCount()) : 0;
  // Starts as the pass count and drops by one for each own entry on a pedestal: with 3 passes, one
  // of them second, the copies made afterwards get 2. A copy made earlier would get the higher
  // count, so this counts on the top places coming first in the list.
  int32_t ownRows = data.passCount;
  int32_t ownMade = 0;
  for (const auto& entry : data.leaderboardPlaces) {
    if (!Taken(entry)) continue;
    const auto user = Shown(entry.user);
    auto bindAvatar = [&](const Engine::ComponentHandle<AvatarView>& avatar) {
      if (user.isOwn)
        BindPlayerAvatar(avatar);
      else
        BindAvatar(avatar, user.avatarImage);
    };
    // The lower bound protects the index below: place 0 would read element -1, so such an entry
    // becomes a row instead.
    if (user.place >= 1 && user.place <= 3) {
      if (auto* pedestal = pedestals[user.place - 1].Get()) {
        bindAvatar(pedestal->avatarView);
        pedestal->SetCtx({user, entry.reward});
        pedestal->gameObject().SetActive(true);
      }
      // Counts the own entry as placed even when its pedestal is absent, since no row is made for
      // it either way.
      if (user.isOwn) --ownRows;
      continue;
    }
    if (!rows) continue;
    auto* row = view->leaderboardElementViewTemplate.Instantiate<RoundLeaderboardElementView>(*rows);
    if (!row) continue;
    bindAvatar(row->avatarView);
    row->SetCtx({user, entry.reward});
    row->gameObject().SetActive(true);
    if (!user.isOwn || !stickyRoot) continue;
    if (auto* sticky =
            AttachComponent(view->playerLeaderboardElementViewTemplate.Instantiate<PlayerRoundLeaderboardElementView>(
                *stickyRoot))) {
      if (auto* copy = sticky->ElementView()) {
        BindPlayerAvatar(copy->avatarView);
        copy->SetCtx({user, entry.reward});
      }
      // Unlike the waiting screen, the last value excludes own entries on pedestals, which have no
      // row to copy.
      sticky->SetCtx({&Engine::UI::RectTransform::Of(row->gameObject()), siblingOffset, ownMade, ownRows});
      sticky->gameObject().SetActive(true);
    }
    ++ownMade;
  }
  view->SetCtx(closeLeaderboardScreenCommand);
  // Called once the rows exist, so that the size can take them into account.
  view->UpdateContentContainerSize();
  view->gameObject().SetActive(true);
}

// Leaves the screen below untouched; closing the pop-up destroys only the pop-up.
void TournamentParticipationResultScreenEntity::ShowWinScreen() {
  DestroyView(winScreenView);
  auto* uiRoot = _ctx.uiRoot.Get();
  if (!uiRoot) return;
  // Not attached: the entity destroys it itself, when it closes or with the entity.
  auto* view = _ctx.winScreenView.Instantiate<ParticipationWinScreenView>(*uiRoot);
  if (!view) return;
  winScreenView = view;
  BindPlayerAvatar(view->avatarView);
  view->SetCtx({_ctx.data->ownBestPlace, _ctx.data->ownBestPlaceReward, closeWinScreenCommand});
}

// The sub-views go first, then the notification trigger fires, and active turns false last, so
// after a normal build the trigger's listeners still see it as true.
void TournamentParticipationResultScreenEntity::OnDispose() {
  DestroyView(leaderboardScreenView);
  DestroyView(winScreenView);
  if (_ctx.showSystemNotificationPopUp) _ctx.showSystemNotificationPopUp->Notify();
  if (_ctx.active) _ctx.active->SetValue(false);
}

}  // namespace Vornek::Quintar::UI
