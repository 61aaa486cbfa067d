/*
 * Keeps the shared dictionaries of tournaments and participations in step with the backend and
 * with two cache files per player. The load takes the game catalogue first, then lays the server's
 * answers over the cached records; later refreshes come from the timer, from `updateRepository` or
 * from commands for single records. Server records enter through CreateOrUpdateTournament and
 * CreateOrUpdateParticipationAsync, which update known objects in place, so pointers held
 * elsewhere stay valid. A participation needs its tournament and a tournament its game, and this
 * dependency sets the order of the steps throughout.
 */
#include "app/competition/multipass/MultipassTournamentsPm.h"

#include <algorithm>
#include <unordered_set>
#include <utility>

#include "app/competition/multipass/GameCatalogue.h"
#include "app/competition/multipass/MultipassTournamentMapping.h"
#include "app/competition/multipass/MultipassTournamentStorageData.h"
#include "framework/core/Debug.h"
#include "framework/json/JsonConverter.h"

namespace Vornek::Quintar::Tournaments {

namespace {

using Framework::Serialization::JsonConverter;
using Framework::Serialization::JsonSettings;
using Networking::MultipassTournamentResponseData;

}  // namespace

std::shared_ptr<MultipassTournamentsPm> MultipassTournamentsPm::Create(Ctx ctx) {
  std::shared_ptr<MultipassTournamentsPm> pm(new MultipassTournamentsPm(std::move(ctx)));
  pm->StartInitialization();
  return pm;
}

// The base takes its event from `ctx` before `ctx` is moved away. The cache files read the player
// id from `_ctx`, not from the emptied parameter, so `_ctx` must be initialized before them.
MultipassTournamentsPm::MultipassTournamentsPm(Ctx ctx)
    : RepositoryPm(ctx.showNoInternetConnectionScreenEvent),
      _ctx(std::move(ctx)),
      _tournamentsCacheFile(PlayerCacheFile(TOURNAMENTS_CACHE_FILE_NAME, _ctx.playerId)),
      _participationsCacheFile(PlayerCacheFile(PARTICIPATIONS_CACHE_FILE_NAME, _ctx.playerId)) {}

// ---- initialization -----------------------------------------------------------------

MultipassTournamentsPm::Task MultipassTournamentsPm::LoadStepsAsync(std::shared_ptr<MultipassTournamentsPm> self) {
  // The catalogue comes first because cached and received tournaments name their game only by id,
  // and an id missing from `_games` is an error.
  auto gamesRequest = self->KeepOperation(self->_ctx.apiClient->GetGamesAsync());
  std::vector<Networking::GameResponseData> games = co_await gamesRequest;
  MergeGameList(games, self->_games, *self->_ctx.games);

  auto tournamentsCache = LoadTournamentsCacheAsync(self);
  co_await tournamentsCache;
  // The slice asks only for tournaments already held, here those from the cache. With an empty
  // cache it sends nothing, and tournaments come in later through the participations that name
  // them.
  auto slice = RefreshTournamentsBySliceAsync(self);
  co_await slice;
  // Loaded after the slice on purpose: tournaments the server no longer answers are gone by now,
  // so their cached participations are left out.
  auto participationsCache = LoadParticipationsCacheAsync(self);
  co_await participationsCache;
  // The returned ids are not needed here. Only a refresh compares them with the participations
  // still open.
  auto active = RefreshActiveParticipationsAsync(self);
  co_await active;
  // Comes last and brings the participations that the active list does not carry. A failure here
  // is passed on and fails the whole load.
  auto history = RefreshHistoryAsync(self);
  co_await history;
}

void MultipassTournamentsPm::OnInitialized() {
  // The property replays its value, so the timer is armed or disarmed at once.
  AddUnsafe(_ctx.updateOverTime->Subscribe([this](const bool& allowed) {
    if (allowed) {
      ArmTimer();
    } else {
      DisposeRefreshTimer();
    }
  }));
  AddUnsafe(_ctx.updateRepository->Subscribe([this] { StartFullRefresh(); }));
  // Has the timer set again after each notified update.
  AddUnsafe(_ctx.repositoryUpdated->Subscribe([this] { ArmTimer(); }));
  // The commands get their answers before the Notify below, because whoever waits for it may
  // execute one at once, as the active-tournament selection can.
  AnswerOperations(*_ctx.createOrUpdateTournamentCommand, _ctx.repositoryUpdated,
                   [this](const auto& context) { return FetchTournamentAsync(Self(), context.tournamentId); });
  AnswerOperations(*_ctx.createOrUpdateTournamentParticipationFromResponseCommand, _ctx.repositoryUpdated,
                   [this](const auto& context) {
                     return CreateOrUpdateParticipationAsync(Self(), context.participationResponseData);
                   });
  AnswerOperations(*_ctx.createOrUpdateTournamentParticipationCommand, _ctx.repositoryUpdated,
                   [this](const auto& context) { return FetchParticipationAsync(Self(), context.participationId); });
  ArmTimer();
  _ctx.repositoryInitialized->Notify();
}

// Throws away whatever a broken load has already put into the shared containers, so that a retry
// does not build on half a state.
void MultipassTournamentsPm::OnLoadFailed() {
  DisposeAll();
  _games.clear();
  // The participations are gone with the containers: a retry numbers them from 1 again.
  _gamesParticipations.clear();
}

MultipassTournamentsPm::Task MultipassTournamentsPm::LoadTournamentsCacheAsync(
    std::shared_ptr<MultipassTournamentsPm> self) {
  using Records = std::vector<MultipassTournamentStorageData>;
  auto load = LoadCacheFileAsync<Records>(
      self, self->_tournamentsCacheFile,
      "Exception occurred on load tournaments cache. Cache file corrupted and was be deleted. Exception: ",
      [pm = self.get()](Records& records) {
        for (const auto& record : records) {
          // An unknown game gives up the cache load by throwing out of this callback, whereas in
          // an answer from the server only the one tournament is skipped.
          auto game = pm->FindGame(record.gameId);
          if (!game)
            throw MissingGameError("Game " + record.gameId + " of cached tournament " + record.id + " is unknown");
          pm->_ctx.tournaments->Set(record.id, FromStorage(record, std::move(game)));
        }
      });
  co_await load;
}

MultipassTournamentsPm::Task MultipassTournamentsPm::LoadParticipationsCacheAsync(
    std::shared_ptr<MultipassTournamentsPm> self) {
  using Records = std::vector<MultipassTournamentParticipationStorageData>;
  auto load = LoadCacheFileAsync<Records>(
      self, self->_participationsCacheFile,
      "Exception occurred on load tournaments participations cache. Cache file corrupted and was be deleted. "
      "Exception: ",
      [pm = self.get()](Records& records) {
        for (const auto& record : records) {
          MultipassTournamentDataPtr tournament;
          // The tournament was not answered by the slice or was never cached, so the participation
          // has nothing to belong to and is dropped.
          if (!pm->_ctx.tournaments->TryGetValue(record.tournamentId, tournament) || !tournament) continue;
          if (pm->_ctx.participations->ContainsKey(record.id)) continue;
          auto participation = FromStorage(record, tournament);
          // A participation is kept in two places, the list of its tournament and the dictionary
          // by id. RemoveTournament relies on the list to find what goes with a tournament.
          tournament->participations->Add(participation);
          pm->_ctx.participations->Set(record.id, participation);
        }
      });
  co_await load;
  // The numbers are worked out again from the creation times after the cache is read, and later
  // arrivals count on from there.
  self->RenumberParticipations();
}

// Numbers the participations per game scene, oldest first, across tournaments. For scene A at
// 10:00, scene B at 10:05 and A again at 10:10 the numbers are 1, 1 and 2. The counters then hold
// the next free number, 3 for A and 2 for B, which CreateOrUpdateParticipationAsync uses for new
// ones.
void MultipassTournamentsPm::RenumberParticipations() {
  _gamesParticipations.clear();
  std::vector<MultipassTournamentParticipationDataPtr> all;
  all.reserve(_ctx.participations->Count());
  for (const auto& [id, participation] : *_ctx.participations)
    if (participation) all.push_back(participation);
  std::stable_sort(all.begin(), all.end(),
                   [](const auto& a, const auto& b) { return a->createDateTime < b->createDateTime; });
  for (const auto& participation : all) {
    auto tournament = participation->tournament.lock();
    // Without tournament or game there is no scene to count under; such a participation keeps the
    // number it has.
    if (!tournament || !tournament->game) continue;
    // A scene seen for the first time starts at 1. For a known one try_emplace changes nothing and
    // gives back the running counter.
    auto [counter, inserted] = _gamesParticipations.try_emplace(tournament->game->scene, 1u);
    participation->number = counter->second++;
  }
}

// ---- refreshes ------------------------------------------------------------------------

MultipassTournamentsPm::Task MultipassTournamentsPm::RefreshStepsAsync(std::shared_ptr<MultipassTournamentsPm> self) {
  // The slice goes first, so that withdrawn tournaments take their participations with them before
  // any of these is asked for one by one.
  auto slice = RefreshTournamentsBySliceAsync(self);
  co_await slice;
  auto active = RefreshActiveParticipationsAsync(self);
  auto listed = co_await active;
  // A participation that was open here but is missing from the active list has changed on the
  // server. Reading it singly brings its new state into the dictionary, where the claims see it if
  // it is closed.
  auto unlisted = RefreshUnlistedOpenParticipationsAsync(self, std::move(listed));
  co_await unlisted;
}

void MultipassTournamentsPm::OnRefreshEnded(bool succeeded) {
  // A success re-arms the timer through `repositoryUpdated`.
  if (succeeded) {
    _ctx.repositoryUpdated->Notify();
  } else {
    ArmTimer();
  }
}

MultipassTournamentsPm::Task MultipassTournamentsPm::RefreshTournamentsBySliceAsync(
    std::shared_ptr<MultipassTournamentsPm> self) {
  if (self->_ctx.tournaments->Count() == 0) co_return;
  // The ids are copied because the dictionary can change while the request runs, and the removal
  // below needs exactly the list that was asked for.
  std::vector<std::string> asked;
  asked.reserve(self->_ctx.tournaments->Count());
  for (const auto& [id, tournament] : *self->_ctx.tournaments) asked.push_back(id);

  auto request = self->KeepOperation(self->_ctx.apiClient->GetTournamentsSliceAsync(asked));
  std::vector<MultipassTournamentResponseData> answer = co_await request;
  std::unordered_set<std::string> answered;
  for (const auto& record : answer) {
    try {
      self->CreateOrUpdateTournament(record);
    } catch (const MissingGameError& e) {
      // A skipped tournament does not count as answered. If A, B and C were asked for and the
      // answer holds A and a B with an unknown game, both B and C are removed below.
      Debug::LogError(std::string(e.what()) + ". Tournament skipped.");
      continue;
    }
    answered.insert(record.id);
  }
  // Only the ids asked about: one an operation added meanwhile was not in the question.
  for (const auto& id : asked)
    if (!answered.contains(id)) self->RemoveTournament(id);
}

Framework::Async::Task<std::unordered_set<std::string>> MultipassTournamentsPm::RefreshActiveParticipationsAsync(
    std::shared_ptr<MultipassTournamentsPm> self) {
  auto request = self->KeepOperation(self->_ctx.apiClient->GetActiveTournamentParticipationListAsync());
  auto list = co_await request;
  // The ids are collected before the list is moved into the update. They include records the
  // update then skips, so these are not taken for unlisted.
  std::unordered_set<std::string> listed;
  for (const auto& record : list) listed.insert(record.id);
  auto update = CreateOrUpdateParticipationsAsync(
      self, std::make_shared<const std::vector<ParticipationResponse>>(std::move(list)));
  co_await update;
  co_return listed;
}

MultipassTournamentsPm::Task MultipassTournamentsPm::RefreshUnlistedOpenParticipationsAsync(
    std::shared_ptr<MultipassTournamentsPm> self, std::unordered_set<std::string> listed) {
  // Collected before the first fetch, since each fetch stores into the dictionary this loop runs
  // over.
  std::vector<std::string> unlisted;
  for (const auto& [id, participation] : *self->_ctx.participations)
    if (participation && participation->state->Value() == MultipassTournamentParticipationState::OPEN &&
        !listed.contains(id))
      unlisted.push_back(id);
  for (const auto& id : unlisted) {
    // Asked before every fetch because the repository can be disposed during the wait for the one
    // before.
    if (self->IsDisposed()) co_return;
    // One that cannot be read now stays open and is asked for again at the next refresh.
    std::exception_ptr failure;
    auto fetch = FetchParticipationAsync(self, id);
    try {
      co_await fetch;
    } catch (...) {
      failure = std::current_exception();
    }
    if (failure)
      Debug::LogError("Participation " + id +
                      " left the active list and could not be read: " + Debug::ExceptionText(failure));
  }
}

MultipassTournamentsPm::Task MultipassTournamentsPm::RefreshHistoryAsync(std::shared_ptr<MultipassTournamentsPm> self) {
  // A reference into `_ctx`; it stays valid across the waits because `self` keeps the object
  // alive.
  auto& busy = self->_ctx.historyParticipationsUpdate;
  // While one history request runs, a second call ends at once: it neither waits for the first nor
  // reports its result.
  if (busy->Value()) co_return;
  busy->SetValue(true);
  std::exception_ptr failure;
  try {
    auto request = self->KeepOperation(self->_ctx.apiClient->GetHistoryTournamentParticipationListAsync());
    auto list = co_await request;
    auto update = CreateOrUpdateParticipationsAsync(
        self, std::make_shared<const std::vector<ParticipationResponse>>(std::move(list)));
    co_await update;
  } catch (...) {
    failure = std::current_exception();
  }
  // Reset on both paths before the failure is passed on. Left at true, it would block every later
  // history refresh.
  busy->SetValue(false);
  if (failure) std::rethrow_exception(failure);
}

// Works through the records one after the other, so a tournament fetched for the first is found by
// the next ones that name it. An unknown game costs only its own record; any other failure ends
// the loop, and the records already applied stay.
MultipassTournamentsPm::Task MultipassTournamentsPm::CreateOrUpdateParticipationsAsync(
    std::shared_ptr<MultipassTournamentsPm> self, std::shared_ptr<const std::vector<ParticipationResponse>> list) {
  for (const auto& record : *list) {
    // Shares the list's ownership: no copy of the record.
    ParticipationResponsePtr item(list, &record);
    auto update = CreateOrUpdateParticipationAsync(self, item);
    try {
      co_await update;
    } catch (const MissingGameError& e) {
      Debug::LogError(std::string(e.what()) + ". Participation " + record.id + " skipped.");
    }
  }
}

// ---- create or update -----------------------------------------------------------------

Data::GameDataPtr MultipassTournamentsPm::FindGame(const std::string& id) const {
  // Null for an unknown id; the callers turn that into a MissingGameError that names the record.
  auto found = _games.find(id);
  return found == _games.end() ? nullptr : found->second;
}

// Checks the game before it touches anything, so a refused record leaves the held tournament as it
// was.
MultipassTournamentDataPtr MultipassTournamentsPm::CreateOrUpdateTournament(
    const MultipassTournamentResponseData& record) {
  auto game = FindGame(record.game_id);
  if (!game) throw MissingGameError("Game " + record.game_id + " of tournament " + record.id + " is unknown");
  MultipassTournamentDataPtr tournament;
  if (!_ctx.tournaments->TryGetValue(record.id, tournament) || !tournament) {
    tournament = std::make_shared<MultipassTournamentData>();
    tournament->id = record.id;
  }
  ApplyTournament(*tournament, record, std::move(game));
  // Set also for a known tournament: the object has been changed in place, and storing it again is
  // what tells the dictionary's observers.
  _ctx.tournaments->Set(record.id, tournament);
  return tournament;
}

// Brings one participation answer into the dictionary and fetches its tournament first if that is
// not held. A failed fetch goes to the caller and nothing is stored.
Framework::Async::Task<MultipassTournamentParticipationDataPtr>
MultipassTournamentsPm::CreateOrUpdateParticipationAsync(std::shared_ptr<MultipassTournamentsPm> self,
                                                         ParticipationResponsePtr record) {
  // The single check for an empty answer: FetchParticipationAsync passes its result on without
  // looking.
  if (!record) throw InvalidMultipassAnswerError("The participation answer is empty");
  MultipassTournamentDataPtr tournament;
  if (!self->_ctx.tournaments->TryGetValue(record->tournament_id, tournament) || !tournament) {
    auto fetch = FetchTournamentAsync(self, record->tournament_id);
    tournament = co_await fetch;
  }

  MultipassTournamentParticipationDataPtr participation;
  // Looked up only after the possible wait above, so a record stored under the same id in the
  // meantime is updated, not doubled.
  const bool known = self->_ctx.participations->TryGetValue(record->id, participation) && participation;
  // Identity, room and creation time are set once. Later answers change only what ApplyRoomResults
  // writes.
  if (!known) {
    participation = std::make_shared<MultipassTournamentParticipationData>();
    participation->id = record->id;
    participation->tournament = tournament;
    participation->createDateTime = Framework::DateTimeFromUnixSeconds(record->create_unix_time);
    participation->roomId = record->room_id;
    participation->roomCreateDateTime = Framework::DateTimeFromUnixSeconds(record->room_create_unix_time);
    participation->leaderboardPlaces = NewRoomTable(*tournament);
  }
  ApplyRoomResults(*participation, *record, self->_ctx.playerId);
  if (!known) {
    // Numbered once it is sure to be kept, so a refused answer leaves no gap.
    auto [counter, inserted] = self->_gamesParticipations.try_emplace(tournament->game->scene, 1u);
    participation->number = counter->second++;
  }
  // The record must be complete by now, number and state included, because Set informs observers
  // at once and the claims may start a request from it.
  self->_ctx.participations->Set(record->id, participation);
  // Only for a new one, or each refresh would add the same participation to the list again.
  if (!known) tournament->participations->Add(participation);
  co_return participation;
}

void MultipassTournamentsPm::RemoveTournament(const std::string& id) {
  MultipassTournamentDataPtr tournament;
  if (!_ctx.tournaments->TryGetValue(id, tournament)) return;
  // Observers see the participations go before their tournament.
  if (tournament) {
    // Copied first, so the loop does not depend on the tournament's own list while disposal and
    // the observers of Remove run.
    std::vector<MultipassTournamentParticipationDataPtr> owned;
    tournament->participations->ForEach([&](const auto& participation) { owned.push_back(participation); });
    for (const auto& participation : owned) {
      if (!participation) continue;
      participation->Dispose();
      _ctx.participations->Remove(participation->id);
    }
  }
  _ctx.tournaments->Remove(id);
  if (tournament) tournament->Dispose();
}

// Empties both dictionaries, participations before tournaments as in RemoveTournament. The
// pointers are copied first, so the objects are disposed without walking the dictionaries
// meanwhile.
void MultipassTournamentsPm::DisposeAll() {
  std::vector<MultipassTournamentParticipationDataPtr> participations;
  for (const auto& [id, participation] : *_ctx.participations) participations.push_back(participation);
  std::vector<MultipassTournamentDataPtr> tournaments;
  for (const auto& [id, tournament] : *_ctx.tournaments) tournaments.push_back(tournament);
  for (const auto& participation : participations)
    if (participation) participation->Dispose();
  for (const auto& tournament : tournaments)
    if (tournament) tournament->Dispose();
  _ctx.participations->Clear();
  _ctx.tournaments->Clear();
}

// ---- operations -----------------------------------------------------------------------

Framework::Async::Task<MultipassTournamentDataPtr> MultipassTournamentsPm::FetchTournamentAsync(
    std::shared_ptr<MultipassTournamentsPm> self, std::string tournamentId) {
  auto request = self->KeepOperation(self->_ctx.apiClient->GetTournamentAsync(tournamentId));
  std::shared_ptr<MultipassTournamentResponseData> answer = co_await request;
  if (!answer) throw InvalidMultipassAnswerError("No tournament " + tournamentId + " in the answer");
  // A game missing from the catalogue throws here too, and the error reaches whoever asked for the
  // tournament.
  co_return self->CreateOrUpdateTournament(*answer);
}

Framework::Async::Task<MultipassTournamentParticipationDataPtr> MultipassTournamentsPm::FetchParticipationAsync(
    std::shared_ptr<MultipassTournamentsPm> self, std::string participationId) {
  auto request = self->KeepOperation(self->_ctx.apiClient->GetTournamentParticipationAsync(participationId));
  std::shared_ptr<ParticipationResponse> answer = co_await request;
  // The answer may be null here; the call refuses it with an InvalidMultipassAnswerError.
  auto update = CreateOrUpdateParticipationAsync(self, std::move(answer));
  co_return co_await update;
}

// ---- timer, caches, disposal ----------------------------------------------------------

void MultipassTournamentsPm::WriteCaches() {
  // Each file is optional and handled on its own. An empty dictionary is written as an empty list,
  // which replaces the older content.
  if (_tournamentsCacheFile) {
    std::vector<MultipassTournamentStorageData> records;
    records.reserve(_ctx.tournaments->Count());
    for (const auto& [id, tournament] : *_ctx.tournaments)
      if (tournament) records.push_back(ToStorage(*tournament));
    _tournamentsCacheFile->Write(JsonConverter::SerializeToJson(records));
  }
  if (_participationsCacheFile) {
    std::vector<MultipassTournamentParticipationStorageData> records;
    records.reserve(_ctx.participations->Count());
    for (const auto& [id, participation] : *_ctx.participations)
      if (participation) records.push_back(ToStorage(*participation));
    _participationsCacheFile->Write(JsonConverter::SerializeToJson(records));
  }
}

void MultipassTournamentsPm::OnDispose() {
  // The base goes first, while the dictionaries are still filled: caches written after DisposeAll
  // would hold nothing.
  RepositoryPm::OnDispose();
  DisposeAll();
}

}  // namespace Vornek::Quintar::Tournaments
