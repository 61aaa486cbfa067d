#include "app/competition/single/TournamentsPm.h"

#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/Application.h"
#include "framework/core/Debug.h"
#include "framework/core/Exceptions.h"
#include "framework/json/JsonCacheFile.h"
#include "framework/json/JsonConverter.h"
#include "rx/Timers.h"

namespace Vornek::Quintar::Tournaments {

namespace {

using Data::RoomState;
using Framework::Serialization::JsonConverter;

std::optional<Engine::CacheFile> CacheFor(const char* stem, const std::string& playerId) {
  if (playerId.empty()) return std::nullopt;
  return Engine::CacheFile::ForName(std::string(stem) + "_" + playerId);
}

template <class T>
void Require(const T& member, const char* name) {
  if (!member) throw Framework::ArgumentNullException(name);
}

bool Finished(RoomState state) {
  return state == RoomState::WIN || state == RoomState::LOSE || state == RoomState::CLAIMED;
}

}  // namespace

std::shared_ptr<TournamentsPm> TournamentsPm::Create(Ctx ctx) {
  Require(ctx.playerId, "playerId");
  Require(ctx.apiClient, "apiClient");
  Require(ctx.games, "games");
  Require(ctx.tournaments, "tournaments");
  Require(ctx.participations, "participations");
  Require(ctx.repositoryInitialized, "repositoryInitialized");
  Require(ctx.updateRepository, "updateRepository");
  Require(ctx.updateOverTime, "updateOverTime");
  Require(ctx.repositoryUpdated, "repositoryUpdated");
  Require(ctx.createOrUpdateTournamentParticipationFromResponseCommand,
          "createOrUpdateTournamentParticipationFromResponseCommand");
  Require(ctx.updateTournamentParticipationCommand, "updateTournamentParticipationCommand");
  Require(ctx.showNoInternetConnectionScreenEvent, "showNoInternetConnectionScreenEvent");
  std::shared_ptr<TournamentsPm> pm(new TournamentsPm(std::move(ctx)));
  pm->StartInitialization();
  return pm;
}

TournamentsPm::TournamentsPm(Ctx ctx)
    : _ctx(std::move(ctx)),
      _tournamentsCacheFile(CacheFor(TOURNAMENTS_CACHE_FILE_NAME, _ctx.playerId->Value())),
      _participationsCacheFile(CacheFor(PARTICIPATIONS_CACHE_FILE_NAME, _ctx.playerId->Value())) {}

std::string TournamentsPm::PlayerId() const { return _ctx.playerId->Value(); }

// ---- start-up ---------------------------------------------------------------------------

void TournamentsPm::StartInitialization() {
  // A stale retry (a second screen's action) must not run a load beside the current one.
  if (IsDisposed() || _isInitializing || _isInitialized) return;
  _isInitializing = true;
  InitializeAsync(Self());
}

TournamentsPm::Task TournamentsPm::InitializeAsync(std::shared_ptr<TournamentsPm> self) {
  std::exception_ptr failure;
  try {
    auto gamesRequest = self->KeepOperation(self->_ctx.apiClient->GetGamesAsync());
    std::vector<Networking::GameResponseData> games = co_await gamesRequest;
    MergeGameList(games, self->_games, *self->_ctx.games);
    auto tournamentsCache = LoadTournamentsCacheAsync(self);
    co_await tournamentsCache;
    auto tournaments = GetAndUpdateAllTournamentsAsync(self);
    co_await tournaments;
    auto participationsCache = LoadParticipationsCacheAsync(self);
    co_await participationsCache;
    auto participations = UpdateEveryTournamentsParticipationsAsync(self);
    co_await participations;
  } catch (...) {
    failure = std::current_exception();
  }
  self->_isInitializing = false;
  if (failure) {
    self->OnInitializationFailed(failure);
    co_return;
  }
  self->OnInitialized();
}

void TournamentsPm::OnInitialized() {
  _isInitialized = true;
  // Replays its value: the timer goes, and comes back at once while refreshes are allowed.
  AddUnsafe(_ctx.updateOverTime->Subscribe([this](const bool& allowed) {
    DisposeTimer();
    if (allowed) TryCreateFullUpdateTimer();
  }));
  AddUnsafe(_ctx.updateRepository->Subscribe([this] { OnUpdateRepository(Self()); }));
  AddUnsafe(_ctx.repositoryUpdated->Subscribe([this] { TryCreateFullUpdateTimer(); }));
  AddUnsafe(_ctx.createOrUpdateTournamentParticipationFromResponseCommand->Subscribe(
      [this](const std::shared_ptr<CreateOrUpdateTournamentParticipationFromResponseOperation>& operation) {
        if (operation)
          AnswerAsync(Self(), operation,
                      CreateOrUpdateParticipationAsync(Self(), operation->Context().tournamentTryResponseData));
      }));
  AddUnsafe(_ctx.updateTournamentParticipationCommand->Subscribe(
      [this](const std::shared_ptr<UpdateTournamentParticipationOperation>& operation) {
        if (operation)
          AnswerAsync(Self(), operation, FetchParticipationAsync(Self(), operation->Context().participationId));
      }));
  std::weak_ptr<TournamentsPm> weak = Self();
  _pauseListener = Engine::Application::OnPause([weak](bool paused) {
    auto self = weak.lock();
    if (paused && self && !self->IsDisposed()) self->FlushCache();
  });
  TryCreateFullUpdateTimer();
  _ctx.repositoryInitialized->Notify();
}

void TournamentsPm::OnInitializationFailed(std::exception_ptr failure) {
  Debug::LogException(failure);
  DisposeAll();
  _games.clear();
  std::weak_ptr<TournamentsPm> weak = Self();
  _ctx.showNoInternetConnectionScreenEvent->Notify([weak] {
    if (auto self = weak.lock()) self->StartInitialization();
  });
}

TournamentsPm::Task TournamentsPm::LoadTournamentsCacheAsync(std::shared_ptr<TournamentsPm> self) {
  const auto& file = self->_tournamentsCacheFile;
  if (!file || !file->Exists()) co_return;
  std::exception_ptr failure;
  try {
    auto parse = self->KeepOperation(
        Framework::Json::DeserializeCacheFileAsync<std::vector<Data::TournamentStorageData>>(*file));
    std::vector<Data::TournamentStorageData> records = co_await parse;
    for (const auto& record : records) self->_ctx.tournaments->Set(record.id, FromStorage(record, self->_games));
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure)
    file->Discard("Exception occurred on load tournaments cache. Cache file corrupted and was be deleted. Exception: " +
                  Debug::ExceptionText(failure));
}

TournamentsPm::Task TournamentsPm::LoadParticipationsCacheAsync(std::shared_ptr<TournamentsPm> self) {
  const auto& file = self->_participationsCacheFile;
  if (!file || !file->Exists()) co_return;
  std::exception_ptr failure;
  try {
    auto parse = self->KeepOperation(
        Framework::Json::DeserializeCacheFileAsync<std::vector<Data::TournamentParticipationStorageData>>(*file));
    std::vector<Data::TournamentParticipationStorageData> records = co_await parse;
    for (const auto& record : records) {
      TournamentDataPtr tournament;
      if (!self->_ctx.tournaments->TryGetValue(record.tournamentId, tournament) || !tournament) continue;
      auto participation = FromStorage(record, tournament);
      // Every holder expects a current room; the server's list brings such an entry back whole.
      if (!participation->currentRoom->Value()) {
        Debug::LogError("Cached participation " + record.id + " has no current room. Participation skipped.");
        participation->Dispose();
        continue;
      }
      self->_ctx.participations->Set(record.id, participation);
    }
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure)
    file->Discard(
        "Exception occurred on load tournaments participations cache. Cache file corrupted and was be deleted. "
        "Exception: " +
        Debug::ExceptionText(failure));
}

// ---- loads ------------------------------------------------------------------------------

TournamentsPm::Task TournamentsPm::OnUpdateRepository(std::shared_ptr<TournamentsPm> self) {
  if (self->IsDisposed() || self->_isFullUpdateOperationAwait) co_return;
  self->_isFullUpdateOperationAwait = true;
  self->DisposeTimer();
  std::exception_ptr failure;
  try {
    auto tournaments = GetAndUpdateAllTournamentsAsync(self);
    co_await tournaments;
    auto participations = UpdateEveryTournamentsParticipationsAsync(self);
    co_await participations;
  } catch (...) {
    failure = std::current_exception();
  }
  self->_isFullUpdateOperationAwait = false;
  if (failure) {
    Debug::LogException(failure);
    self->TryCreateFullUpdateTimer();
    co_return;
  }
  self->_ctx.repositoryUpdated->Notify();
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
    answered.insert(record.id);
  }
  std::vector<std::string> gone;
  for (const auto& [id, tournament] : *self->_ctx.tournaments)
    if (!answered.contains(id)) gone.push_back(id);
  for (const auto& id : gone) {
    TournamentDataPtr tournament;
    self->_ctx.tournaments->TryGetValue(id, tournament);
    self->_ctx.tournaments->Remove(id);
    if (tournament) tournament->Dispose();
  }
}

TournamentsPm::Task TournamentsPm::UpdateEveryTournamentsParticipationsAsync(std::shared_ptr<TournamentsPm> self) {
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
  auto list = std::make_shared<const std::vector<ParticipationResponse>>(std::move(answer));
  std::unordered_set<std::string> listed;
  for (const auto& record : *list) {
    ParticipationResponsePtr item(list, &record);  // shares the list: no copy
    auto update = CreateOrUpdateParticipationAsync(self, item);
    auto participation = co_await update;
    if (participation) listed.insert(participation->id);
  }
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
  const bool known = _ctx.tournaments->TryGetValue(record.id, tournament) && tournament;
  // Planned or later: only its state follows the server; the rest stays as first read.
  if (!known || tournament->state < Data::TournamentState::PLANNED) {
    auto target = known ? tournament : std::make_shared<TournamentData>();
    target->id = record.id;
    ApplyTournament(target, record, _games);
    tournament = target;
  }
  tournament->state = state;
  _ctx.tournaments->Set(record.id, tournament);
  return tournament;
}

Framework::Async::Task<TournamentParticipationDataPtr> TournamentsPm::CreateOrUpdateParticipationAsync(
    std::shared_ptr<TournamentsPm> self, ParticipationResponsePtr record) {
  if (!record) throw InvalidTournamentAnswerError("The participation answer is empty");
  TournamentDataPtr tournament;
  if (!self->_ctx.tournaments->TryGetValue(record->tour_id, tournament) || !tournament) {
    Debug::LogError("Cannot find tournament for this state " + record->_id + ". Participation processing was skip.");
    co_return nullptr;
  }
  TournamentParticipationDataPtr participation;
  const bool known = self->_ctx.participations->TryGetValue(record->_id, participation) && participation;
  if (!known) participation = NewParticipation(*record, tournament);
  const size_t roomCount = participation->rooms.size();
  // Checked before anything changes: an answer past the rounds is refused whole.
  if (record->rooms.size() > roomCount)
    throw InvalidTournamentAnswerError("Participation " + record->_id + " names " +
                                       std::to_string(record->rooms.size()) + " rooms for " +
                                       std::to_string(roomCount) + " rounds");
  const CurrentRoom current = CurrentRoomOf(*record, roomCount);

  for (size_t i = 0; i < record->rooms.size(); ++i) {
    const RoomDataPtr room = participation->rooms[i];
    if (Finished(room->state->Value())) continue;
    auto request = self->KeepOperation(self->_ctx.apiClient->GetRoomAsync(tournament->id, record->rooms[i]));
    std::shared_ptr<Networking::RoomResponseData> answer = co_await request;
    if (!answer) throw InvalidTournamentAnswerError("No room " + record->rooms[i] + " in the answer");
    ApplyRoom(*room, *answer, self->PlayerId());
  }
  const RoomDataPtr& room = participation->rooms[current.index];
  room->state->SetValue(current.state);
  participation->currentRoom->SetValue(room);
  self->_ctx.participations->Set(participation->id, participation);
  co_return participation;
}

Framework::Async::Task<TournamentParticipationDataPtr> TournamentsPm::FetchParticipationAsync(
    std::shared_ptr<TournamentsPm> self, std::string participationId) {
  auto request = self->KeepOperation(self->_ctx.apiClient->GetTournamentParticipationAsync(participationId));
  std::shared_ptr<ParticipationResponse> answer = co_await request;
  auto update = CreateOrUpdateParticipationAsync(self, std::move(answer));
  co_return co_await update;
}

template <class Operation>
TournamentsPm::Task TournamentsPm::AnswerAsync(std::shared_ptr<TournamentsPm> self,
                                               std::shared_ptr<Operation> operation,
                                               Framework::Async::Task<TournamentParticipationDataPtr> work) {
  TournamentParticipationDataPtr result;
  std::exception_ptr failure;
  try {
    result = co_await work;
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) {
    operation->SetError(failure);
    co_return;
  }
  operation->SetResult(result);
  // A room now waiting for players needs the timer.
  self->_ctx.repositoryUpdated->Notify();
}

void TournamentsPm::RemoveParticipation(const std::string& id) {
  TournamentParticipationDataPtr participation;
  if (!_ctx.participations->TryGetValue(id, participation)) return;
  _ctx.participations->Remove(id);
  if (participation) participation->Dispose();
}

void TournamentsPm::DisposeAll() {
  std::vector<TournamentDataPtr> tournaments;
  for (const auto& [id, tournament] : *_ctx.tournaments) tournaments.push_back(tournament);
  for (const auto& tournament : tournaments)
    if (tournament) tournament->Dispose();
  std::vector<TournamentParticipationDataPtr> participations;
  for (const auto& [id, participation] : *_ctx.participations) participations.push_back(participation);
  _ctx.participations->Clear();
  _ctx.tournaments->Clear();
  for (const auto& participation : participations)
    if (participation) participation->Dispose();
}

// ---- timer, caches, disposal --------------------------------------------------------------

void TournamentsPm::TryCreateFullUpdateTimer() {
  DisposeTimer();
  if (IsDisposed()) return;
  bool waiting = false;
  for (const auto& [id, participation] : *_ctx.participations) {
    if (!participation) continue;
    const auto& room = participation->currentRoom->Value();
    waiting |= room && room->state->Value() == RoomState::WAITING_PLAYERS;
  }
  if (!waiting) return;
  std::weak_ptr<TournamentsPm> weak = Self();
  // Real time: the engine's time scale must not stretch or stop the refresh.
  _fullUpdateTimer =
      ::Rx::Observable::Timer(Engine::TimeKind::Real, UPDATE_INTERVAL_SECONDS)->Subscribe([weak](const ::Rx::Unit&) {
        if (auto self = weak.lock()) OnUpdateRepository(self);
      });
}

void TournamentsPm::DisposeTimer() {
  if (auto timer = std::exchange(_fullUpdateTimer, nullptr)) timer->Dispose();
}

void TournamentsPm::FlushCache() {
  // Before a load has read them in, a write would wipe what the last run kept.
  if (!_isInitialized) return;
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
  if (auto listener = std::exchange(_pauseListener, std::nullopt)) Engine::Application::RemoveOnPause(*listener);
  DisposeTimer();
  FlushCache();
  DisposeAll();
}

}  // namespace Vornek::Quintar::Tournaments
