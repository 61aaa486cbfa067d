#include "app/competition/multipass/MultipassTournamentsPm.h"

#include <algorithm>
#include <unordered_set>
#include <utility>

#include "app/competition/multipass/GameCatalogue.h"
#include "app/competition/multipass/MultipassTournamentMapping.h"
#include "app/competition/multipass/MultipassTournamentStorageData.h"
#include "engine/Application.h"
#include "framework/core/Debug.h"
#include "framework/json/JsonCacheFile.h"
#include "framework/json/JsonConverter.h"
#include "rx/Timers.h"

namespace Vornek::Quintar::Tournaments {

namespace {

using Framework::Serialization::JsonConverter;
using Framework::Serialization::JsonSettings;
using Networking::MultipassTournamentResponseData;

std::optional<Engine::CacheFile> CacheFor(const char* stem, const std::string& playerId) {
  if (playerId.empty()) return std::nullopt;
  return Engine::CacheFile::ForName(std::string(stem) + "_" + playerId);
}

}  // namespace

std::shared_ptr<MultipassTournamentsPm> MultipassTournamentsPm::Create(Ctx ctx) {
  std::shared_ptr<MultipassTournamentsPm> pm(new MultipassTournamentsPm(std::move(ctx)));
  pm->StartInitialization();
  return pm;
}

MultipassTournamentsPm::MultipassTournamentsPm(Ctx ctx)
    : _ctx(std::move(ctx)),
      _tournamentsCacheFile(CacheFor(TOURNAMENTS_CACHE_FILE_NAME, _ctx.playerId)),
      _participationsCacheFile(CacheFor(PARTICIPATIONS_CACHE_FILE_NAME, _ctx.playerId)) {}

// ---- initialization -----------------------------------------------------------------

void MultipassTournamentsPm::StartInitialization() {
  // A stale retry (a second screen's action) must not run a load beside the current one.
  if (IsDisposed() || _isInitializing || _isInitialized) return;
  _isInitializing = true;
  InitializeAsync(Self());
}

MultipassTournamentsPm::Task MultipassTournamentsPm::InitializeAsync(std::shared_ptr<MultipassTournamentsPm> self) {
  std::exception_ptr failure;
  try {
    auto gamesRequest = self->KeepOperation(self->_ctx.apiClient->GetGamesAsync());
    std::vector<Networking::GameResponseData> games = co_await gamesRequest;
    MergeGameList(games, self->_games, *self->_ctx.games);

    auto tournamentsCache = LoadTournamentsCacheAsync(self);
    co_await tournamentsCache;
    auto slice = RefreshTournamentsBySliceAsync(self);
    co_await slice;
    auto participationsCache = LoadParticipationsCacheAsync(self);
    co_await participationsCache;
    auto active = RefreshActiveParticipationsAsync(self);
    co_await active;
    auto history = RefreshHistoryAsync(self);
    co_await history;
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

void MultipassTournamentsPm::OnInitialized() {
  _isInitialized = true;
  // The property replays its value, so the timer is armed or disarmed at once.
  AddUnsafe(_ctx.updateOverTime->Subscribe([this](const bool& allowed) {
    if (allowed) {
      ArmTimer();
    } else {
      DisposeTimer();
    }
  }));
  AddUnsafe(_ctx.updateRepository->Subscribe([this] { FullRefreshAsync(Self()); }));
  AddUnsafe(_ctx.repositoryUpdated->Subscribe([this] { ArmTimer(); }));
  AddUnsafe(_ctx.createOrUpdateTournamentCommand->Subscribe(
      [this](const std::shared_ptr<CreateOrUpdateMultipassTournamentOperation>& operation) {
        if (operation) AnswerAsync(Self(), operation, FetchTournamentAsync(Self(), operation->Context().tournamentId));
      }));
  AddUnsafe(_ctx.createOrUpdateTournamentParticipationFromResponseCommand->Subscribe(
      [this](const std::shared_ptr<CreateOrUpdateMultipassTournamentParticipationFromResponseOperation>& operation) {
        if (operation)
          AnswerAsync(Self(), operation,
                      CreateOrUpdateParticipationAsync(Self(), operation->Context().participationResponseData));
      }));
  AddUnsafe(_ctx.createOrUpdateTournamentParticipationCommand->Subscribe(
      [this](const std::shared_ptr<CreateOrUpdateMultipassTournamentParticipationOperation>& operation) {
        if (operation)
          AnswerAsync(Self(), operation, FetchParticipationAsync(Self(), operation->Context().participationId));
      }));
  std::weak_ptr<MultipassTournamentsPm> weak = Self();
  _pauseListener = Engine::Application::OnPause([weak](bool paused) {
    auto self = weak.lock();
    if (paused && self && !self->IsDisposed()) self->FlushCache();
  });

  ArmTimer();
  _ctx.repositoryInitialized->Notify();
}

void MultipassTournamentsPm::OnInitializationFailed(std::exception_ptr failure) {
  Debug::LogException(failure);
  DisposeAll();
  _games.clear();
  // The participations are gone with the containers: a retry numbers them from 1 again.
  _gamesParticipations.clear();
  std::weak_ptr<MultipassTournamentsPm> weak = Self();
  _ctx.showNoInternetConnectionScreenEvent->Notify([weak] {
    if (auto self = weak.lock()) self->StartInitialization();
  });
}

MultipassTournamentsPm::Task MultipassTournamentsPm::LoadTournamentsCacheAsync(
    std::shared_ptr<MultipassTournamentsPm> self) {
  const auto& file = self->_tournamentsCacheFile;
  if (!file || !file->Exists()) co_return;
  std::exception_ptr failure;
  try {
    auto parse = self->KeepOperation(
        Framework::Json::DeserializeCacheFileAsync<std::vector<MultipassTournamentStorageData>>(*file));
    std::vector<MultipassTournamentStorageData> records = co_await parse;
    for (const auto& record : records) {
      auto game = self->FindGame(record.gameId);
      if (!game) throw MissingGameError("Game " + record.gameId + " of cached tournament " + record.id + " is unknown");
      self->_ctx.tournaments->Set(record.id, FromStorage(record, std::move(game)));
    }
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure)
    file->Discard("Exception occurred on load tournaments cache. Cache file corrupted and was be deleted. Exception: " +
                  Debug::ExceptionText(failure));
}

MultipassTournamentsPm::Task MultipassTournamentsPm::LoadParticipationsCacheAsync(
    std::shared_ptr<MultipassTournamentsPm> self) {
  const auto& file = self->_participationsCacheFile;
  if (!file || !file->Exists()) co_return;
  std::exception_ptr failure;
  try {
    auto parse = self->KeepOperation(
        Framework::Json::DeserializeCacheFileAsync<std::vector<MultipassTournamentParticipationStorageData>>(*file));
    std::vector<MultipassTournamentParticipationStorageData> records = co_await parse;
    for (const auto& record : records) {
      MultipassTournamentDataPtr tournament;
      if (!self->_ctx.tournaments->TryGetValue(record.tournamentId, tournament) || !tournament) continue;
      if (self->_ctx.participations->ContainsKey(record.id)) continue;
      auto participation = FromStorage(record, tournament);
      tournament->participations->Add(participation);
      self->_ctx.participations->Set(record.id, participation);
    }
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) {
    file->Discard(
        "Exception occurred on load tournaments participations cache. Cache file corrupted and was be deleted. "
        "Exception: " +
        Debug::ExceptionText(failure));
  }
  self->RenumberParticipations();
}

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
    if (!tournament || !tournament->game) continue;
    auto [counter, inserted] = _gamesParticipations.try_emplace(tournament->game->scene, 1u);
    participation->number = counter->second++;
  }
}

// ---- refreshes ------------------------------------------------------------------------

MultipassTournamentsPm::Task MultipassTournamentsPm::FullRefreshAsync(std::shared_ptr<MultipassTournamentsPm> self) {
  if (self->IsDisposed() || self->_isFullUpdateOperationAwait) co_return;
  self->_isFullUpdateOperationAwait = true;
  self->DisposeTimer();
  std::exception_ptr failure;
  try {
    auto slice = RefreshTournamentsBySliceAsync(self);
    co_await slice;
    auto active = RefreshActiveParticipationsAsync(self);
    auto listed = co_await active;
    auto unlisted = RefreshUnlistedOpenParticipationsAsync(self, std::move(listed));
    co_await unlisted;
  } catch (...) {
    failure = std::current_exception();
  }
  self->_isFullUpdateOperationAwait = false;
  if (failure) {
    Debug::LogException(failure);
    self->ArmTimer();
    co_return;
  }
  self->_ctx.repositoryUpdated->Notify();
}

MultipassTournamentsPm::Task MultipassTournamentsPm::RefreshTournamentsBySliceAsync(
    std::shared_ptr<MultipassTournamentsPm> self) {
  if (self->_ctx.tournaments->Count() == 0) co_return;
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
  std::unordered_set<std::string> listed;
  for (const auto& record : list) listed.insert(record.id);
  auto update = CreateOrUpdateParticipationsAsync(
      self, std::make_shared<const std::vector<ParticipationResponse>>(std::move(list)));
  co_await update;
  co_return listed;
}

MultipassTournamentsPm::Task MultipassTournamentsPm::RefreshUnlistedOpenParticipationsAsync(
    std::shared_ptr<MultipassTournamentsPm> self, std::unordered_set<std::string> listed) {
  std::vector<std::string> unlisted;
  for (const auto& [id, participation] : *self->_ctx.participations)
    if (participation && participation->state->Value() == MultipassTournamentParticipationState::OPEN &&
        !listed.contains(id))
      unlisted.push_back(id);
  for (const auto& id : unlisted) {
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
  auto& busy = self->_ctx.historyParticipationsUpdate;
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
  busy->SetValue(false);
  if (failure) std::rethrow_exception(failure);
}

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
  auto found = _games.find(id);
  return found == _games.end() ? nullptr : found->second;
}

MultipassTournamentDataPtr MultipassTournamentsPm::CreateOrUpdateTournament(const MultipassTournamentResponseData& record) {
  auto game = FindGame(record.game_id);
  if (!game) throw MissingGameError("Game " + record.game_id + " of tournament " + record.id + " is unknown");
  MultipassTournamentDataPtr tournament;
  if (!_ctx.tournaments->TryGetValue(record.id, tournament) || !tournament) {
    tournament = std::make_shared<MultipassTournamentData>();
    tournament->id = record.id;
  }
  ApplyTournament(*tournament, record, std::move(game));
  _ctx.tournaments->Set(record.id, tournament);
  return tournament;
}

Framework::Async::Task<MultipassTournamentParticipationDataPtr> MultipassTournamentsPm::CreateOrUpdateParticipationAsync(
    std::shared_ptr<MultipassTournamentsPm> self, ParticipationResponsePtr record) {
  if (!record) throw InvalidMultipassAnswerError("The participation answer is empty");
  MultipassTournamentDataPtr tournament;
  if (!self->_ctx.tournaments->TryGetValue(record->tournament_id, tournament) || !tournament) {
    auto fetch = FetchTournamentAsync(self, record->tournament_id);
    tournament = co_await fetch;
  }

  MultipassTournamentParticipationDataPtr participation;
  const bool known = self->_ctx.participations->TryGetValue(record->id, participation) && participation;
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
  self->_ctx.participations->Set(record->id, participation);
  if (!known) tournament->participations->Add(participation);
  co_return participation;
}

void MultipassTournamentsPm::RemoveTournament(const std::string& id) {
  MultipassTournamentDataPtr tournament;
  if (!_ctx.tournaments->TryGetValue(id, tournament)) return;
  // Observers see the participations go before their tournament.
  if (tournament) {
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

template <class Operation, class Result>
MultipassTournamentsPm::Task MultipassTournamentsPm::AnswerAsync(std::shared_ptr<MultipassTournamentsPm> self,
                                                                  std::shared_ptr<Operation> operation,
                                                                  Framework::Async::Task<Result> work) {
  Result result;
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
  self->_ctx.repositoryUpdated->Notify();
}

Framework::Async::Task<MultipassTournamentDataPtr> MultipassTournamentsPm::FetchTournamentAsync(
    std::shared_ptr<MultipassTournamentsPm> self, std::string tournamentId) {
  auto request = self->KeepOperation(self->_ctx.apiClient->GetTournamentAsync(tournamentId));
  std::shared_ptr<MultipassTournamentResponseData> answer = co_await request;
  if (!answer) throw InvalidMultipassAnswerError("No tournament " + tournamentId + " in the answer");
  co_return self->CreateOrUpdateTournament(*answer);
}

Framework::Async::Task<MultipassTournamentParticipationDataPtr> MultipassTournamentsPm::FetchParticipationAsync(
    std::shared_ptr<MultipassTournamentsPm> self, std::string participationId) {
  auto request = self->KeepOperation(self->_ctx.apiClient->GetTournamentParticipationAsync(participationId));
  std::shared_ptr<ParticipationResponse> answer = co_await request;
  auto update = CreateOrUpdateParticipationAsync(self, std::move(answer));
  co_return co_await update;
}

// ---- timer, caches, disposal ----------------------------------------------------------

void MultipassTournamentsPm::ArmTimer() {
  DisposeTimer();
  if (IsDisposed()) return;
  std::weak_ptr<MultipassTournamentsPm> weak = Self();
  // Real time: the engine's time scale must not stretch or stop the refresh.
  _fullUpdateTimer = ::Rx::Observable::Timer(Engine::TimeKind::Real, UPDATE_INTERVAL_SECONDS)
                         ->Subscribe([weak](const ::Rx::Unit&) {
                           if (auto self = weak.lock()) FullRefreshAsync(self);
                         });
}

void MultipassTournamentsPm::DisposeTimer() {
  if (auto timer = std::exchange(_fullUpdateTimer, nullptr)) timer->Dispose();
}

void MultipassTournamentsPm::FlushCache() {
  if (!_isInitialized) return;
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
  if (auto listener = std::exchange(_pauseListener, std::nullopt)) Engine::Application::RemoveOnPause(*listener);
  DisposeTimer();
  FlushCache();
  DisposeAll();
}

}  // namespace Vornek::Quintar::Tournaments
