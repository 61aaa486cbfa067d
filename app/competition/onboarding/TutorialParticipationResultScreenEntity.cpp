/*
 * Shows the outcome of the tutorial tournament in up to three views fed from one table: the
 * result, the full ranking opened on command, and a pop-up with the player's prize. Build creates
 * the commands and their handlers first, because the views receive those commands in their
 * contexts. Ranking entries pass through Map, which turns places counted from 0 into places
 * counted from 1 and puts the player's current name and avatar into the player's own entry.
 * Closing the result requests the real tournament's screen and disposes the entity, which takes
 * the other two views with it.
 */
#include "app/competition/onboarding/TutorialParticipationResultScreenEntity.h"

namespace Vornek::Quintar::Tutorial {

using Data::RoomPlacementData;
using Data::TutorialRoomPlacementData;
using UI::ParticipationLeaderboardScreenView;
using UI::ParticipationWinScreenView;
using UI::PlayerRoundLeaderboardElementView;
using UI::RoundLeaderboardElementView;
using UI::RoundLeaderboardPedestalElementView;
using UI::TutorialParticipationResultScreenView;

namespace {
// Destroys the whole game object, not just the component. Null is accepted, so callers can pass
// the result of Get() for a view that was not built or is already closed.
void DestroyView(Engine::Component* component) {
  if (component) Engine::Destroy(&component->gameObject());
}
}  // namespace

std::shared_ptr<TutorialParticipationResultScreenEntity> TutorialParticipationResultScreenEntity::Create(Ctx ctx) {
  auto entity = std::shared_ptr<TutorialParticipationResultScreenEntity>(
      new TutorialParticipationResultScreenEntity(std::move(ctx)));
  // Has to come before Build: the methods that read the places go through _ctx.data without a null
  // check.
  if (!entity->_ctx.data) entity->_ctx.data = std::make_shared<Data::TutorialTournamentParticipationData>();
  entity->Build();
  return entity;
}

// Stored places count from 0 and ranking places from 1: a stored 0 becomes place 1 on the first
// pedestal, and a stored 3 becomes place 4, the first one shown as a plain row. An empty user id
// matches nobody, so without a signed-in user no entry is marked as own, not even one whose id is
// empty.
RoomPlacementData TutorialParticipationResultScreenEntity::MapTutorialRoomPlacementDataToRoomPlacementData(
    const TutorialRoomPlacementData& entry, const std::string& userId) {
  return RoomPlacementData{
      .room = {},
      .user = {.id = entry.id,
               .name = entry.name,
               .avatarImage = entry.avatarImage,
               .place = entry.place + 1,
               .score = entry.score,
               .isOwn = !userId.empty() && entry.id == userId,
               .isAdPayed = false,
               .medalsMultiplayer = 0},
      .reward =
          {.tickets = 0, .tokens = entry.reward, .medals = entry.medals, .options = {}, .medalsTotal = entry.medals},
  };
}

void TutorialParticipationResultScreenEntity::Build() {
  _closeScreenCommand = AddUnsafe(std::make_shared<::Rx::ReactiveCommand<>>());
  _showLeaderboardScreenCommand = AddUnsafe(std::make_shared<::Rx::ReactiveCommand<>>());
  _closeLeaderboardScreenCommand = AddUnsafe(std::make_shared<::Rx::ReactiveCommand<>>());
  _closeWinScreenCommand = AddUnsafe(std::make_shared<::Rx::ReactiveCommand<>>());
  // The next screen is requested while the entity is still intact. Dispose comes last because it
  // releases the command whose handler is running.
  AddUnsafe(_closeScreenCommand->Subscribe([this](const ::Rx::Unit&) {
    Report("meta_tour_over_close");
    if (_ctx.showStartRealTournamentScreen) _ctx.showStartRealTournamentScreen->Notify();
    Dispose();
  }));
  AddUnsafe(_showLeaderboardScreenCommand->Subscribe([this](const ::Rx::Unit&) { ShowLeaderboard(); }));
  // The handle is cleared after the destroy, so a second close finds nothing to do.
  AddUnsafe(_closeLeaderboardScreenCommand->Subscribe([this](const ::Rx::Unit&) {
    DestroyView(_leaderboardScreenView.Get());
    _leaderboardScreenView = {};
  }));
  // Only the pop-up goes away here; the result view and the entity stay.
  AddUnsafe(_closeWinScreenCommand->Subscribe([this](const ::Rx::Unit&) {
    Report("meta_results_continue");
    DestroyView(_winScreenView.Get());
    _winScreenView = {};
  }));
  BuildResultView();
  // Built second under the same root, so that the pop-up lies over the result.
  BuildWinScreen();
}

// An empty string means that no user is known. Callers have to test for it before comparing ids.
std::string TutorialParticipationResultScreenEntity::UserId() const {
  const auto auth = _ctx.authData ? _ctx.authData->Value() : nullptr;
  return auth ? auth->userId : std::string();
}

// The name is copied as it is now, so a later rename does not change a row already on screen. The
// avatar views are bound through AvatarOf instead, which hands them the player's property itself.
RoomPlacementData TutorialParticipationResultScreenEntity::Map(const TutorialRoomPlacementData& entry) const {
  auto mapped = MapTutorialRoomPlacementDataToRoomPlacementData(entry, UserId());
  if (mapped.user.isOwn) {
    if (_ctx.playerName) mapped.user.name = _ctx.playerName->Value();
    if (_ctx.playerAvatarImage) mapped.user.avatarImage = _ctx.playerAvatarImage->Value();
  }
  return mapped;
}

// Each avatar view holds its property, so a bot's avatar goes with its row.
TutorialParticipationResultScreenEntity::AvatarProperty TutorialParticipationResultScreenEntity::AvatarOf(
    const TutorialRoomPlacementData& entry) const {
  const std::string userId = UserId();
  // Without a live avatar property even the player's own entry falls back to the avatar stored in
  // the table.
  if (!userId.empty() && entry.id == userId && _ctx.playerAvatarImage) return _ctx.playerAvatarImage;
  return std::make_shared<::Rx::ReactiveProperty<std::string>>(entry.avatarImage);
}

void TutorialParticipationResultScreenEntity::BindAvatar(const Engine::ComponentHandle<UI::AvatarView>& avatar,
                                                         const TutorialRoomPlacementData& entry) const {
  if (auto* view = avatar.Get()) view->SetCtx({_ctx.spritesStorage, AvatarOf(entry)});
}

void TutorialParticipationResultScreenEntity::BuildResultView() {
  auto* root = _ctx.uiRoot.Get();
  auto* view =
      root ? AttachComponent(_ctx.resultScreenView.Instantiate<TutorialParticipationResultScreenView>(*root)) : nullptr;
  // Without a view the handle stays empty, which also makes ShowLeaderboard return early. The win
  // pop-up is still attempted.
  if (!view) return;
  _resultScreenView = view;
  // All pedestals start hidden and are switched on as entries claim them, so a table with only
  // places 1 and 2 leaves the third one hidden.
  for (const auto& pedestal : view->PedestalViews())
    if (auto* p = pedestal.Get()) p->gameObject().SetActive(false);

  const auto& places = _ctx.data->places;
  const std::string userId = UserId();
  bool playerShown = false;
  // Takes entries by their position in the table, while the pedestal is chosen by place. With a
  // table sorted by place, positions 0 to 2 fill the pedestals and 3 to 5 become rows. A null
  // entry uses up its position.
  for (size_t i = 0; i < places.size() && i < SHOWN_ENTRIES; ++i) {
    if (!places[i]) continue;
    // A pointer, because the last row may be redirected to the player's entry below.
    const TutorialRoomPlacementData* entry = places[i].get();
    auto mapped = Map(*entry);
    if (mapped.user.isOwn) playerShown = true;
    const uint32_t place = mapped.user.place;
    // The lower bound keeps place - 1 from wrapping around, as the type is unsigned.
    if (place >= 1 && place <= 3) {
      if (place - 1 < view->PedestalViews().size())
        if (auto* pedestal = view->PedestalViews()[place - 1].Get()) {
          BindAvatar(pedestal->avatarView, *entry);
          pedestal->SetCtx({mapped.user, mapped.reward});
          pedestal->gameObject().SetActive(true);
        }
      // A top-three entry is not given a row, even when its pedestal is missing.
      continue;
    }
    // The last row is the player's when the player is further down.
    if (i == SHOWN_ENTRIES - 1 && !mapped.user.isOwn && !playerShown) {
      // With ten sorted entries and the player at stored place 8, positions 3 and 4 become
      // ordinary rows. At position 5 the player has not been shown, so that row takes the player's
      // entry and reads place 9, and the sixth entry is left out. A table of fewer than six
      // entries never gets here, since the loop already covers it whole.
      for (const auto& candidate : places)
        if (candidate && !userId.empty() && candidate->id == userId) {
          entry = candidate.get();
          mapped = Map(*entry);
          playerShown = true;
          break;
        }
    }
    auto* rowsRoot = view->LeaderboardElementsRoot();
    auto* row = rowsRoot
                    ? AttachComponent(view->LeaderboardElementViewTemplate().Instantiate<RoundLeaderboardElementView>(
                          rowsRoot->gameObject()))
                    : nullptr;
    if (!row) continue;
    BindAvatar(row->avatarView, *entry);
    row->SetCtx({mapped.user, mapped.reward});
    // Activated only after its avatar and data are set, so the row does not appear with template
    // contents.
    row->gameObject().SetActive(true);
  }
  view->SetCtx({_ctx.data, _ctx.combinedTournament, _ctx.playNewParticipationCommand, _closeScreenCommand,
                _showLeaderboardScreenCommand});
  view->gameObject().SetActive(true);
  if (_ctx.playNewParticipationCommand)
    AddUnsafe(_ctx.playNewParticipationCommand->Subscribe(
        [this](const Tournaments::PlayMultipassTournamentGameDataPtr&) { Dispose(); }));
}

// Builds the ranking anew from the table at each opening. The earlier view is destroyed first, so
// repeated opening does not stack copies. The template comes from the result view, which must
// therefore still exist.
void TutorialParticipationResultScreenEntity::ShowLeaderboard() {
  DestroyView(_leaderboardScreenView.Get());
  auto* result = _resultScreenView.Get();
  auto* root = _ctx.uiRoot.Get();
  if (!result || !root) return;
  auto* view = AttachComponent(result->LeaderboardScreenView().Instantiate<ParticipationLeaderboardScreenView>(*root));
  _leaderboardScreenView = view;
  if (!view) return;
  // Listed in order of place, so that place - 1 is the index: place 2 uses pedestals[1].
  const Engine::ComponentHandle<RoundLeaderboardPedestalElementView> pedestals[] = {
      view->pedestalFistPlaceView, view->pedestalSecondPlaceView, view->pedestalThirdPlaceView};
  for (const auto& pedestal : pedestals)
    if (auto* p = pedestal.Get()) p->gameObject().SetActive(false);
  auto* rows = view->leaderboardElementsRoot.Get();
  auto* stickyRoot = view->playerLeaderboardElementsRoot.Get();
  // Walks the whole table, without the limit of six used by the result view.
  for (const auto& entry : _ctx.data->places) {
    if (!entry) continue;
    const auto mapped = Map(*entry);
    const uint32_t place = mapped.user.place;
    if (place >= 1 && place <= 3) {
      if (auto* pedestal = pedestals[place - 1].Get()) {
        BindAvatar(pedestal->avatarView, *entry);
        pedestal->SetCtx({mapped.user, mapped.reward});
        pedestal->gameObject().SetActive(true);
      }
      continue;
    }
    auto* row = rows ? view->leaderboardElementViewTemplate.Instantiate<RoundLeaderboardElementView>(*rows) : nullptr;
    if (!row) continue;
    BindAvatar(row->avatarView, *entry);
    row->SetCtx({mapped.user, mapped.reward});
    row->gameObject().SetActive(true);
    // Only the player's own entry goes on from here, and only if the view has a root for the extra
    // row.
    if (!mapped.user.isOwn || !stickyRoot) continue;
    // The player's row stays in view while the list scrolls.
    auto* sticky = AttachComponent(
        view->playerLeaderboardElementViewTemplate.Instantiate<PlayerRoundLeaderboardElementView>(*stickyRoot));
    if (!sticky) continue;
    if (auto* copy = sticky->ElementView()) {
      BindAvatar(copy->avatarView, *entry);
      copy->SetCtx({mapped.user, mapped.reward});
    }
    // The extra row is given the rect of the player's row in the list, so it can be created only
    // after that row.
    sticky->SetCtx({&Engine::UI::RectTransform::Of(row->gameObject()), 0, 0, 0});
    sticky->gameObject().SetActive(true);
  }
  view->SetCtx(_closeLeaderboardScreenCommand);
  // Called after the rows have been added and before the view is shown, so the size can take them
  // into account.
  view->UpdateContentContainerSize();
  view->gameObject().SetActive(true);
}

// The pop-up appears for any place the player finished in, not just the first. It is skipped when
// no user is known or the player is not in the table.
void TutorialParticipationResultScreenEntity::BuildWinScreen() {
  const std::string userId = UserId();
  // Points into the table, which _ctx.data keeps alive. The loop does not stop at a match, so with
  // duplicate ids the last entry counts.
  const TutorialRoomPlacementData* own = nullptr;
  for (const auto& entry : _ctx.data->places)
    if (entry && !userId.empty() && entry->id == userId) own = entry.get();
  auto* root = _ctx.uiRoot.Get();
  if (!own || !root) return;
  auto* view = AttachComponent(_ctx.winScreenView.Instantiate<ParticipationWinScreenView>(*root));
  if (!view) return;
  _winScreenView = view;
  BindAvatar(view->avatarView, *own);
  view->SetCtx({.place = own->place + 1,
                .reward = {.tickets = 0, .tokens = own->reward, .medals = own->medals, .options = {}, .medalsTotal = 0},
                .closeScreenCommand = _closeWinScreenCommand});
  view->gameObject().SetActive(true);
}

// Runs whichever way the entity ends: the close button, a real game's start or disposal by the
// owner. Views closed earlier have empty handles and are passed over.
void TutorialParticipationResultScreenEntity::OnDispose() {
  DestroyView(_leaderboardScreenView.Get());
  DestroyView(_winScreenView.Get());
}

void TutorialParticipationResultScreenEntity::Report(const std::string& step) {
  if (_ctx.analytics) _ctx.analytics->TutorialStep(step);
}

}  // namespace Vornek::Quintar::Tutorial
