/*
 * Keeps the shared dictionaries of tournaments and participations in step with the server, with a
 * cache file for each. Start-up reads games, then tournaments, then participations, because each
 * kind refers to the one before; a refresh repeats the last two from the server alone. Both paths,
 * and the two commands other parts send, end in the same create-or-update methods, which store a
 * record through `Set` so that subscribers hear of it. Entries the server no longer lists are
 * removed and disposed. While a current room waits for players, a timer keeps the refreshes
 * coming.
 */
#include "app/competition/single/TournamentsPm.h"

#include <unordered_set>
#include <utility>
#include <vector>

#include "framework/core/Debug.h"
#include "framework/core/Exceptions.h"
#include "framework/json/JsonConverter.h"

namespace Vornek::Quintar::Tournaments {

namespace {

using Data::RoomState;
using Framework::RequireNotNull;
using Framework::Serialization::JsonConverter;

// Decides which rooms CreateOrUpdateParticipationAsync need not ask the server for again.
// WAITING_PLAYERS is not among them, so such a room is read anew on each update.
bool Finished(RoomState state) {
  return state == RoomState::WIN || state == RoomState::LOSE || state == RoomState::CLAIMED;
}

}  // namespace

std::shared_ptr<TournamentsPm> TournamentsPm::Create(Ctx ctx) {
  RequireNotNull(ctx.playerId, "playerId");
  RequireNotNull(ctx.apiClient, "apiClient");
  RequireNotNull(ctx.games, "games");
  RequireNotNull(ctx.tournaments, "tournaments");
  RequireNotNull(ctx.participations, "participations");
  RequireNotNull(ctx.repositoryInitialized, "repositoryInitialized");
  RequireNotNull(ctx.updateRepository, "updateRepository");
  RequireNotNull(ctx.updateOverTime, "updateOverTime");
  RequireNotNull(ctx.repositoryUpdated, "repositoryUpdated");
  RequireNotNull(ctx.createOrUpdateTournamentParticipationFromResponseCommand,
                 "createOrUpdateTournamentParticipationFromResponseCommand");
  RequireNotNull(ctx.updateTournamentParticipationCommand, "updateTournamentParticipationCommand");
  RequireNotNull(ctx.showNoInternetConnectionScreenEvent, "showNoInternetConnectionScreenEvent");
  // The checks come first because the constructor already dereferences `playerId`.
  std::shared_ptr<TournamentsPm> pm(new TournamentsPm(std::move(ctx)));
  pm->StartInitialization();
  return pm;
}

// The base takes its event before `ctx` is moved from. The cache files are named through `_ctx`,
// and members are initialized in the order of their declaration, so `_ctx` must stay declared
// ahead of both. The names keep the player id of this moment, even if the property changes later.
TournamentsPm::TournamentsPm(Ctx ctx)
    : RepositoryPm(ctx.showNoInternetConnectionScreenEvent),
      _ctx(std::move(ctx)),
      _tournamentsCacheFile(PlayerCacheFile(TOURNAMENTS_CACHE_FILE_NAME, _ctx.playerId->Value())),
      _participationsCacheFile(PlayerCacheFile(PARTICIPATIONS_CACHE_FILE_NAME, _ctx.playerId->Value())) {}

std::string TournamentsPm::PlayerId() const { return _ctx.playerId->Value(); }

// ---- start-up ---------------------------------------------------------------------------

TournamentsPm::Task TournamentsPm::LoadStepsAsync(std::shared_ptr<TournamentsPm> self) {
  // Games come first: cached and answered tournaments alike are resolved against `_games`.
  auto gamesRequest = self->KeepOperation(self->_ctx.apiClient->GetGamesAsync());
  std::vector<Networking::GameResponseData> games = co_await gamesRequest;
  MergeGameList(games, self->_games, *self->_ctx.games);
  // The cache goes in before the server's answer, so the answer corrects it: it updates the
  // tournaments it names and removes cached ones it lacks.
  auto tournamentsCache = LoadTournamentsCacheAsync(self);
  co_await tournamentsCache;
  auto tournaments = GetAndUpdateAllTournamentsAsync(self);
  co_await tournaments;
  // Only now, with the tournaments settled, can cached participations be attached; those of a
  // tournament just removed are dropped. Their finished rooms save a request each in the update
  // that follows.
  auto participationsCache = LoadParticipationsCacheAsync(self);
  co_await participationsCache;
  auto participations = UpdateEveryTournamentsParticipationsAsync(self);
  co_await participations;
}

void TournamentsPm::OnInitialized() {
  // Replays its value: the timer goes, and comes back at once while refreshes are allowed.
  AddUnsafe(_ctx.updateOverTime->Subscribe([this](const bool& allowed) {
    DisposeRefreshTimer();
    if (allowed) TryCreateFullUpdateTimer();
  }));
  // A refresh on demand, beside the one the timer starts.
  AddUnsafe(_ctx.updateRepository->Subscribe([this] { StartFullRefresh(); }));
  AddUnsafe(_ctx.repositoryUpdated->Subscribe([this] { TryCreateFullUpdateTimer(); }));
  // The context carries an answer the sender already holds, so the participation itself is not
  // requested again; its unfinished rooms still are.
  AnswerOperations(*_ctx.createOrUpdateTournamentParticipationFromResponseCommand, _ctx.repositoryUpdated,
                   [this](const auto& context) {
                     return CreateOrUpdateParticipationAsync(Self(), context.tournamentTryResponseData);
                   });
  // Here the context has only the id, and the participation is fetched first.
  AnswerOperations(*_ctx.updateTournamentParticipationCommand, _ctx.repositoryUpdated,
                   [this](const auto& context) { return FetchParticipationAsync(Self(), context.participationId); });
  TryCreateFullUpdateTimer();
  // Last, because the listener builds the parts that send the two commands above, and these must
  // have their answers in place by then.
  _ctx.repositoryInitialized->Notify();
}

void TournamentsPm::OnLoadFailed() {
  // A load may fail halfway, for example with tournaments stored and participations not.
  // Everything goes, the games included, so that no half-filled repository is left.
  DisposeAll();
  _games.clear();
}

TournamentsPm::Task TournamentsPm::LoadTournamentsCacheAsync(std::shared_ptr<TournamentsPm> self) {
  using Records = std::vector<Data::TournamentStorageData>;
  // The callback's raw pointer stays valid because this coroutine holds `self` while it waits for
  // the load.
  auto load = LoadCacheFileAsync<Records>(
      self, self->_tournamentsCacheFile,
      "Exception occurred on load tournaments cache. Cache file corrupted and was be deleted. Exception: ",
      [pm = self.get()](Records& records) {
        for (const auto& record : records) pm->_ctx.tournaments->Set(record.id, FromStorage(record, pm->_games));
      });
  co_await load;
}

TournamentsPm::Task TournamentsPm::LoadParticipationsCacheAsync(std::shared_ptr<TournamentsPm> self) {
  using Records = std::vector<Data::TournamentParticipationStorageData>;
  auto load = LoadCacheFileAsync<Records>(
      self, self->_participationsCacheFile,
      "Exception occurred on load tournaments participations cache. Cache file corrupted and was be deleted. "
      "Exception: ",
      [pm = self.get()](Records& records) {
        for (const auto& record : records) {
          TournamentDataPtr tournament;
          // A participation needs its tournament object, so a record whose tournament is unknown
          // is left out.
          if (!pm->_ctx.tournaments->TryGetValue(record.tournamentId, tournament) || !tournament) continue;
          auto participation = FromStorage(record, tournament);
          // Every holder expects a current room; the server's list brings such an entry back whole.
          if (!participation->currentRoom->Value()) {
            Debug::LogError("Cached participation " + record.id + " has no current room. Participation skipped.");
            // Never stored, so nobody else would dispose it.
            participation->Dispose();
            continue;
          }
          pm->_ctx.participations->Set(record.id, participation);
        }
      });
  co_await load;
}

// ---- loads ------------------------------------------------------------------------------

TournamentsPm::Task TournamentsPm::RefreshStepsAsync(std::shared_ptr<TournamentsPm> self) {
  // The game list is not asked for again: lookups during a refresh use the one read at start-up.
  auto tournaments = GetAndUpdateAllTournamentsAsync(self);
  co_await tournaments;
  auto participations = UpdateEveryTournamentsParticipationsAsync(self);
  co_await participations;
}

void TournamentsPm::OnRefreshEnded(bool succeeded) {
  // A success looks at the timer again through `repositoryUpdated`.
  if (succeeded) {
    _ctx.repositoryUpdated->Notify();
  } else {
    // There was no update to announce, so the timer is looked at directly; otherwise one failed
    // refresh would end the polling of a waiting room.
    TryCreateFullUpdateTimer();
  }
}

TournamentsPm::Task TournamentsPm::GetAndUpdateAllTournamentsAsync(std::shared_ptr<TournamentsPm> self) {
  auto request = self->KeepOperation(self->_ctx.apiClient->GetTournamentsAsync());
  std::vector<Networking::TournamentResponseData> answer = co_await request;
  std::unordered_set<std::string> answered;
  for (const auto& record : answer) {
    try {
      self->CreateOrUpdateTournament(record);
    } catch (const MissingGameError& e) {
      // One tournament of a game the list lacks must not hold back all the others.
      Debug::LogError(std::string(e.what()) + ". Tournament skipped.");
      continue;
    }
    // Counted only after it was applied. A skipped record is treated as absent, so an older entry
    // under its id is removed below.
    answered.insert(record.id);
  }
  // Collected first, since removing inside the loop would invalidate its iterator. With A, B and C
  // stored and A and C answered, only B is listed here.
  std::vector<std::string> gone;
  for (const auto& [id, tournament] : *self->_ctx.tournaments)
    if (!answered.contains(id)) gone.push_back(id);
  for (const auto& id : gone) {
    TournamentDataPtr tournament;
    // The local pointer keeps the tournament alive past its removal, so it can be disposed once
    // the dictionary no longer offers it.
    self->_ctx.tournaments->TryGetValue(id, tournament);
    self->_ctx.tournaments->Remove(id);
    if (tournament) tournament->Dispose();
  }
}

TournamentsPm::Task TournamentsPm::UpdateEveryTournamentsParticipationsAsync(std::shared_ptr<TournamentsPm> self) {
  // The ids are copied because each update awaits, and the dictionary may change in the meantime.
  std::vector<std::string> ids;
  for (const auto& [id, tournament] : *self->_ctx.tournaments) ids.push_back(id);
  for (const auto& id : ids) {
    auto update = GetAndUpdateAllParticipationsAsync(self, id);
    co_await update;
  }
}

TournamentsPm::Task TournamentsPm::GetAndUpdateAllParticipationsAsync(std::shared_ptr<TournamentsPm> self,
                                                                      std::string tournamentId) {
  auto request = self->KeepOperation(self->_ctx.apiClient->GetTournamentParticipationListAsync(tournamentId));
  std::vector<ParticipationResponse> answer = co_await request;
  // Moved into shared ownership because the updates below await room requests. Each item pointer
  // refers to one record but owns the whole vector, so a record cannot vanish under a waiting
  // update.
  auto list = std::make_shared<const std::vector<ParticipationResponse>>(std::move(answer));
  std::unordered_set<std::string> listed;
  for (const auto& record : *list) {
    ParticipationResponsePtr item(list, &record);  // shares the list: no copy
    auto update = CreateOrUpdateParticipationAsync(self, item);
    auto participation = co_await update;
    // Null means that the tournament is unknown here; the record was logged and passed over.
    if (participation) listed.insert(participation->id);
  }
  // The answer covers one tournament, so only its participations may be judged by it. Without the
  // comparison of tournament ids, each call would remove the participations of all the others.
  std::vector<std::string> gone;
  for (const auto& [id, participation] : *self->_ctx.participations)
    if (participation && participation->tournament && participation->tournament->id == tournamentId &&
        !listed.contains(id))
      gone.push_back(id);
  for (const auto& id : gone) self->RemoveParticipation(id);
}

TournamentDataPtr TournamentsPm::CreateOrUpdateTournament(const Networking::TournamentResponseData& record) {
  const Data::TournamentState state = TournamentStateOf(record.state);
  TournamentDataPtr tournament;
  // An id stored with a null pointer counts as unknown and gets a new object.
  const bool known = _ctx.tournaments->TryGetValue(record.id, tournament) && tournament;
  // Planned or later: only its state follows the server; the rest stays as first read.
  if (!known || tournament->state < Data::TournamentState::PLANNED) {
    // The condition looks at the stored state, not the answered one: the answer that first brings
    // PLANNED is still taken whole, and the next one changes the state alone. A known tournament
    // is updated in place, so those who hold its pointer see the new values.
    auto target = known ? tournament : std::make_shared<TournamentData>();
    target->id = record.id;
    ApplyTournament(target, record, _games);
    tournament = target;
  }
  tournament->state = state;
  // A new tournament is stored only here, so one whose game is missing leaves nothing behind in
  // the dictionary.
  _ctx.tournaments->Set(record.id, tournament);
  return tournament;
}

// Brings one participation up to date and stores it. Yields null when its tournament is unknown,
// and throws for an answer that is empty, names too many rooms or lacks a room.
Framework::Async::Task<TournamentParticipationDataPtr> TournamentsPm::CreateOrUpdateParticipationAsync(
    std::shared_ptr<TournamentsPm> self, ParticipationResponsePtr record) {
  // FetchParticipationAsync passes its answer on unchecked, and that is null when the server gave
  // no result.
  if (!record) throw InvalidTournamentAnswerError("The participation answer is empty");
  TournamentDataPtr tournament;
  if (!self->_ctx.tournaments->TryGetValue(record->tour_id, tournament) || !tournament) {
    Debug::LogError("Cannot find tournament for this state " + record->_id + ". Participation processing was skip.");
    co_return nullptr;
  }
  TournamentParticipationDataPtr participation;
  const bool known = self->_ctx.participations->TryGetValue(record->_id, participation) && participation;
  // Not in the dictionary yet: if a room request fails below, a new participation is never seen by
  // others.
  if (!known) participation = NewParticipation(*record, tournament);
  const size_t roomCount = participation->rooms.size();
  // Checked before anything changes: an answer past the rounds is refused whole.
  if (record->rooms.size() > roomCount)
    throw InvalidTournamentAnswerError("Participation " + record->_id + " names " +
                                       std::to_string(record->rooms.size()) + " rooms for " +
                                       std::to_string(roomCount) + " rounds");
  const CurrentRoom current = CurrentRoomOf(*record, roomCount);

  // The id at position i belongs to the room at position i. With 3 rooms and 2 ids, rooms 0 and 1
  // are visited and room 2 stays as it is.
  for (size_t i = 0; i < record->rooms.size(); ++i) {
    const RoomDataPtr room = participation->rooms[i];
    // A finished room keeps what it has and costs no request: for WIN, WAITING_PLAYERS only the
    // second is asked for.
    if (Finished(room->state->Value())) continue;
    auto request = self->KeepOperation(self->_ctx.apiClient->GetRoomAsync(tournament->id, record->rooms[i]));
    std::shared_ptr<Networking::RoomResponseData> answer = co_await request;
    if (!answer) throw InvalidTournamentAnswerError("No room " + record->rooms[i] + " in the answer");
    ApplyRoom(*room, *answer, self->PlayerId());
  }
  // The participation record has the last word on the current room's state, even for a room
  // skipped above; that is how a WIN can turn into CLAIMED. The state is set before the room
  // becomes current, so watchers of currentRoom find it in place.
  const RoomDataPtr& room = participation->rooms[current.index];
  room->state->SetValue(current.state);
  participation->currentRoom->SetValue(room);
  // Storing comes last because it wakes the subscribers: TournamentsClaimPm reads the current
  // room, its state and its reward at once, and would otherwise judge a half-updated
  // participation.
  self->_ctx.participations->Set(participation->id, participation);
  co_return participation;
}

Framework::Async::Task<TournamentParticipationDataPtr> TournamentsPm::FetchParticipationAsync(
    std::shared_ptr<TournamentsPm> self, std::string participationId) {
  // Used for the refresh after a claim. A known participation is updated in place, so its holders
  // keep a valid pointer.
  auto request = self->KeepOperation(self->_ctx.apiClient->GetTournamentParticipationAsync(participationId));
  std::shared_ptr<ParticipationResponse> answer = co_await request;
  auto update = CreateOrUpdateParticipationAsync(self, std::move(answer));
  co_return co_await update;
}

void TournamentsPm::RemoveParticipation(const std::string& id) {
  TournamentParticipationDataPtr participation;
  if (!_ctx.participations->TryGetValue(id, participation)) return;
  // Out of the dictionary first, then disposed, so that a lookup does not return a disposed
  // participation. An unknown id is no error.
  _ctx.participations->Remove(id);
  if (participation) participation->Dispose();
}

void TournamentsPm::DisposeAll() {
  std::vector<TournamentDataPtr> tournaments;
  for (const auto& [id, tournament] : *_ctx.tournaments) tournaments.push_back(tournament);
  for (const auto& tournament : tournaments)
    if (tournament) tournament->Dispose();
  // The copies keep the participations alive past Clear, so they can be disposed after both
  // dictionaries are empty.
  std::vector<TournamentParticipationDataPtr> participations;
  for (const auto& [id, participation] : *_ctx.participations) participations.push_back(participation);
  _ctx.participations->Clear();
  _ctx.tournaments->Clear();
  for (const auto& participation : participations)
    if (participation) participation->Dispose();
}

// ---- timer, caches, disposal --------------------------------------------------------------

void TournamentsPm::TryCreateFullUpdateTimer() {
  // The old timer goes first, so repeated calls do not pile up timers, and none is left when no
  // room waits any more.
  DisposeRefreshTimer();
  if (IsDisposed()) return;
  // One waiting room is enough: current rooms in WIN, WAITING_PLAYERS and CLAIMED arm a single
  // timer, while WIN and CLAIMED alone arm none.
  bool waiting = false;
  for (const auto& [id, participation] : *_ctx.participations) {
    if (!participation) continue;
    const auto& room = participation->currentRoom->Value();
    waiting |= room && room->state->Value() == RoomState::WAITING_PLAYERS;
  }
  if (waiting) ArmRefreshTimer(UPDATE_INTERVAL_SECONDS);
}

void TournamentsPm::WriteCaches() {
  // Each file is written whole from the dictionary, so removed entries disappear from the cache
  // too. Without a file object that part is skipped, and the other is still written.
  if (_tournamentsCacheFile) {
    std::vector<Data::TournamentStorageData> records;
    for (const auto& [id, tournament] : *_ctx.tournaments)
      if (tournament) records.push_back(ToStorage(*tournament));
    _tournamentsCacheFile->Write(JsonConverter::SerializeToJson(records));
  }
  if (_participationsCacheFile) {
    std::vector<Data::TournamentParticipationStorageData> records;
    for (const auto& [id, participation] : *_ctx.participations)
      if (participation) records.push_back(ToStorage(*participation));
    _participationsCacheFile->Write(JsonConverter::SerializeToJson(records));
  }
}

void TournamentsPm::OnDispose() {
  RepositoryPm::OnDispose();
  // The dictionaries came in through Ctx and are shared with other parts, which find them empty
  // from here on.
  DisposeAll();
}

}  // namespace Vornek::Quintar::Tournaments
