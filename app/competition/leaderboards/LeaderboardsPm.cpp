/*
 * Keeps two linked stores in step with the server: the definitions in `_leaderboards`, and the
 * player's periods in the shared participations dictionary, whose entries point at the definition
 * objects. The first load and a refresh both take the definitions first, then walk them one by
 * one, paging through the periods and rebuilding the ratings that are not final yet. The first
 * load also reads each cache just before the matching request. The coroutines are static and carry
 * a shared pointer to the object, so it stays alive while they wait. After-game events change
 * ratings locally, without a request, until server rows replace them.
 */
#include "app/competition/leaderboards/LeaderboardsPm.h"

#include <algorithm>
#include <chrono>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/Time.h"
#include "framework/core/Debug.h"
#include "framework/json/JsonConverter.h"

namespace Vornek::Quintar::Leaderboards {

namespace {

using Framework::Serialization::JsonConverter;
using Framework::Serialization::JsonSettings;
using ParticipationState = Data::LeaderboardParticipationState;
using StorageElements = std::vector<Data::LeaderboardParticipationStorageElement>;

// With an empty player id the files are named with nothing after the stem's "_".
std::optional<Engine::CacheFile> CacheFor(const char* stem, const std::string& playerId) {
  // The id is part of the name, so each player has separate files: stem "leaderboards_cache" and
  // id "42" give "leaderboards_cache_42". The result may be an empty optional, which WriteCaches
  // checks for before it writes.
  return Engine::CacheFile::ForName(std::string(stem) + "_" + playerId);
}

// A property left out of Ctx reads like an empty one, so the constructor and the prediction need
// no null checks of their own.
std::string ValueOf(const std::shared_ptr<::Rx::IReadOnlyReactiveProperty<std::string>>& property) {
  return property ? property->Value() : std::string();
}

}  // namespace

// Initialization starts only once a shared pointer owns the object, because the load steps begin
// with SelfPtr(), and shared_from_this needs an existing owner.
std::shared_ptr<LeaderboardsPm> LeaderboardsPm::Create(Ctx ctx) {
  std::shared_ptr<LeaderboardsPm> pm(new LeaderboardsPm(std::move(ctx)));
  pm->StartInitialization();
  return pm;
}

// The base is initialized first, so it reads `ctx` before the move; the cache files come after
// `_ctx` and must read from that member, not from the emptied parameter. The player id is read
// once here: a later change of it does not switch the files.
LeaderboardsPm::LeaderboardsPm(Ctx ctx)
    : RepositoryPm(ctx.showNoInternetConnectionScreenEvent),
      _ctx(std::move(ctx)),
      _leaderboardsCacheFile(CacheFor(LEDAERBOARDS_CACHE_FILE_NAME, ValueOf(_ctx.playerId))),
      _participationsCacheFile(CacheFor(PARTICIPATIONS_CACHE_FILE_NAME, ValueOf(_ctx.playerId))) {}

// Find returns a pointer to the stored entry, or null for an unknown id; copying the shared
// pointer out keeps the definition usable after its entry is removed.
LeaderboardDataPtr LeaderboardsPm::Leaderboard(const std::string& id) const {
  const LeaderboardDataPtr* found = _leaderboards.Find(id);
  return found ? *found : nullptr;
}

// ---- initialization -------------------------------------------------------------------

LeaderboardsPm::Task LeaderboardsPm::LoadStepsAsync(Self self) {
  // The order matters: cached participations are kept only if their leaderboard is already known,
  // so both the cached and the fetched definitions must be in place before the second cache is
  // read. An exception in one step ends the whole load, and the steps after it do not run.
  auto definitionsCache = TryLoadLeaderboardsCacheFromFileAsync(self);
  co_await definitionsCache;
  auto list = GetAndUpdateAllLeaderboardsAsync(self);
  co_await list;
  auto participationsCache = TryLoadLeaderboardParticipationsFromCacheFileAsync(self);
  co_await participationsCache;
  auto participations = GetAndUpdateEveryParticipationAsync(self);
  co_await participations;
}

// Subscribes to the outside triggers and only then announces the repository, so a listener that
// answers the announcement with a command or a refresh request finds them connected.
void LeaderboardsPm::OnInitialized() {
  // The property replays its value: true arms the timer at once.
  AddUnsafe(_ctx.updateOverTime->Subscribe([this](const bool& allowed) {
    if (allowed) {
      CreateFullUpdateTimer();
    } else {
      DisposeRefreshTimer();
    }
  }));
  AddUnsafe(_ctx.updateRepository->Subscribe([this] { StartFullRefresh(); }));
  AddUnsafe(_ctx.updateGameScoreParticipationsAfterGame->Subscribe(
      [this](const Data::GameDataPtr& game, const uint32_t& score) {
        // A score of 0 predicts nothing, so a game without a result leaves the ratings as they
        // are.
        if (game && score != 0) PredictParticipationsPlacements(game->id, Data::LedaerboardType::GAME_SCORE, score);
      }));
  AddUnsafe(_ctx.updateMedalsParticipationsAfterGame->Subscribe(
      [this](const Data::GameDataPtr& game, const uint32_t& medals) {
        if (game && medals != 0) PredictParticipationsPlacements(game->id, Data::LedaerboardType::MEDALS, medals);
      }));
  AddUnsafe(
      _ctx.updateLeaderboardPlacementsCommand->Subscribe([this](const LeaderboardParticipationDataPtr& participation) {
        if (participation) OnLoadMoreParticipants(SelfPtr(), participation);
      }));
  _ctx.repositoryInitialized->Notify();
}

// Participations hold pointers to the definitions, so they are disposed before the definitions are
// dropped.
void LeaderboardsPm::OnLoadFailed() {
  DisposeAllParticipations();
  _leaderboards.Clear();
}

// ---- updates ----------------------------------------------------------------------------

LeaderboardsPm::Task LeaderboardsPm::RefreshStepsAsync(Self self) {
  // Same order as the first load but without the caches: the second step walks the definitions the
  // first one has just updated.
  auto list = GetAndUpdateAllLeaderboardsAsync(self);
  co_await list;
  auto participations = GetAndUpdateEveryParticipationAsync(self);
  co_await participations;
}

// Runs for failed refreshes too, so the timer keeps going after an error. It is armed before the
// notification, from the finish times the refresh has just brought in.
void LeaderboardsPm::OnRefreshEnded(bool succeeded) {
  // Armed whatever `updateOverTime` says now: its next change disarms or re-arms it.
  CreateFullUpdateTimer();
  if (succeeded) _ctx.repositoryUpdated->Notify();
}

// Brings the stored definitions in line with the server's list. Nothing is touched before the
// answer arrives, so a failed request leaves the old list intact.
LeaderboardsPm::Task LeaderboardsPm::GetAndUpdateAllLeaderboardsAsync(Self self) {
  auto request = self->KeepOperation(self->_ctx.apiClient->GetLeaderboardsAsync());
  Networking::LeaderboardsApiClient::LeaderboardList answer = co_await request;
  std::unordered_set<std::string> answered;
  for (const auto& record : answer) {
    self->_leaderboards.Set(record.id, self->CreateOrUpdateLeaderboard(record));
    answered.insert(record.id);
  }
  // Ids are collected first and removed afterwards, so the dictionary does not change while it is
  // being iterated.
  std::vector<std::string> gone;
  for (const auto& [id, leaderboard] : self->_leaderboards)
    if (!answered.contains(id)) gone.push_back(id);
  // Their participations stay until the next start (the cache loader skips them then).
  for (const auto& id : gone) self->_leaderboards.Remove(id);
}

// An existing definition is changed in place, not replaced, so participations that point at it see
// the new game and state at once.
LeaderboardDataPtr LeaderboardsPm::CreateOrUpdateLeaderboard(const Networking::LeaderboardResponseData& record) {
  LeaderboardDataPtr leaderboard = Leaderboard(record.id);
  // Once planned, what a league offers stays as first seen; only its game and state follow.
  if (leaderboard && leaderboard->state >= Data::LeaderboardState::PLANNED) {
    leaderboard->gameId = record.game_id;
    leaderboard->state = MapState(record.state);
    return leaderboard;
  }
  if (!leaderboard) {
    leaderboard = std::make_shared<Data::LeaderboardData>();
    leaderboard->id = record.id;
  }
  FillLeaderboard(*leaderboard, record);
  return leaderboard;
}

LeaderboardsPm::Task LeaderboardsPm::GetAndUpdateEveryParticipationAsync(Self self) {
  // The pointers are copied out because the loop below suspends at each request, and
  // `_leaderboards` may change before it resumes.
  std::vector<LeaderboardDataPtr> leaderboards;
  for (const auto& [id, leaderboard] : self->_leaderboards)
    if (leaderboard) leaderboards.push_back(leaderboard);
  for (const auto& leaderboard : leaderboards) {
    auto update = GetAndUpdateAllParticipationsAsync(self, leaderboard);
    co_await update;
  }
}

// Pages through the player's periods of one leaderboard, creates or updates a participation for
// each, then drops those the server no longer lists. The drop comes after the last page, so an
// exception halfway removes nothing.
LeaderboardsPm::Task LeaderboardsPm::GetAndUpdateAllParticipationsAsync(Self self, LeaderboardDataPtr leaderboard) {
  std::unordered_set<std::string> seen;
  uint32_t skip = 0;
  while (true) {
    auto request =
        self->KeepOperation(self->_ctx.apiClient->GetLeaderboardUserStatesAsync(leaderboard->id, skip, PAGE_SIZE));
    Networking::LeaderboardsApiClient::UserStateList page = co_await request;
    bool anyNew = false;
    for (const auto& row : page) {
      const std::string id = CreateParticipationId(leaderboard->id, row.start_unix_time);
      LeaderboardParticipationDataPtr participation;
      // The id joins leaderboard and period start, so a known period is found again and its object
      // reused; only a new one gets its fixed data here, such as its start and finish times.
      if (!self->_ctx.participations->TryGetValue(id, participation) || !participation) {
        participation = std::make_shared<Data::LeaderboardParticipationData>();
        participation->id = id;
        participation->leaderboard = leaderboard;
        participation->startUnixTime = row.start_unix_time;
        participation->startTime = Framework::DateTimeFromUnixSeconds(row.start_unix_time);
        participation->finishTime = Framework::DateTimeFromUnixSeconds(row.end_unix_time);
      }
      participation->tryCount = row.try_count;
      // The state is read before the server's value overwrites it. A period that was running here
      // and is finished on the server therefore still gets one last rating, and is left alone on
      // later refreshes.
      const auto state = participation->state->Value();
      // A finished period keeps its last rating: the claim pays what it shows.
      if (state == ParticipationState::PREPARE || state == ParticipationState::IN_PROGRESS) {
        auto rating = UpdatePlacements(self, participation, 0, FULL_RATING_ROWS);
        co_await rating;
      }
      participation->state->SetValue(MapUserState(row.state));
      // Stored only after its rating and state are set, so a new period does not appear in the
      // dictionary half filled.
      self->_ctx.participations->Set(id, participation);
      anyNew |= seen.insert(id).second;
    }
    skip += PAGE_SIZE;
    // Only a full page can have a successor. With 255 periods the first page is full, the second
    // request starts at 255, comes back empty and ends the loop.
    if (page.size() != PAGE_SIZE) break;
    if (!anyNew) {
      // A server that ignores `skip` would page forever.
      Debug::LogError("Leaderboard " + leaderboard->id + " answered a full page of periods already seen at skip " +
                      std::to_string(skip - PAGE_SIZE) + "; paging stopped");
      break;
    }
  }
  std::vector<std::string> gone;
  for (const auto& [id, participation] : *self->_ctx.participations)
    if (participation && participation->leaderboard && participation->leaderboard->id == leaderboard->id &&
        !seen.contains(id))
      gone.push_back(id);
  for (const auto& id : gone) self->RemoveParticipation(id);
}

// Fetches the rating in chunks and replaces all rows at the end, so a failed request leaves the
// old rating in place. For 0 to 65535 the chunk is 255 and at most 257 requests are made; for 0 to
// 50 it is a single request of 50 rows.
LeaderboardsPm::Task LeaderboardsPm::UpdatePlacements(Self self, LeaderboardParticipationDataPtr participation,
                                                      uint32_t fromPlace, uint32_t toPlace) {
  if (toPlace < fromPlace || !participation->leaderboard) co_return;
  const uint32_t span = toPlace - fromPlace;
  const uint32_t chunk = std::min<uint32_t>(span, PAGE_SIZE);
  const uint32_t chunks = chunk == 0 ? 0 : (span + chunk - 1) / chunk;
  Networking::LeaderboardsApiClient::PlaceList rows;
  uint32_t k = 0;
  // Rows are asked from row 0 whatever fromPlace is: every caller rebuilds the whole rating.
  do {
    auto request = self->KeepOperation(self->_ctx.apiClient->GetLeaderboardPlacesAsync(
        participation->leaderboard->id, participation->startUnixTime, k * chunk, k * chunk + chunk));
    Networking::LeaderboardsApiClient::PlaceList page = co_await request;
    // A page shorter than asked for means the rating has ended, so small leaderboards stop long
    // before the chunk limit.
    const bool shortPage = page.size() < chunk;
    rows.insert(rows.end(), std::make_move_iterator(page.begin()), std::make_move_iterator(page.end()));
    ++k;
    if (shortPage) break;
  } while (k < chunks);

  // When the player's row is not among those fetched, `own` stays empty and the earlier place,
  // score and reward are kept.
  std::optional<OwnRow> own;
  auto placements = BuildPlacements(participation, rows, ValueOf(self->_ctx.playerId), own);
  if (own) {
    participation->ownPlace->SetValue(own->place);
    participation->ownScore = own->score;
    participation->ownReward->SetValue(own->reward);
  }
  participation->placements->SetValue(std::move(placements));
}

// Asks again for all rows shown plus 50 more. Chunks are whole, so more may arrive: 255 rows shown
// ask for 305, which takes two chunks and covers rows 0 to 509. A failure is only logged and the
// shown rows stay.
LeaderboardsPm::Task LeaderboardsPm::OnLoadMoreParticipants(Self self, LeaderboardParticipationDataPtr participation) {
  const auto count = static_cast<uint32_t>(participation->placements->Value().size());
  std::exception_ptr failure;
  try {
    auto rating = UpdatePlacements(self, participation, 0, count + MORE_ROWS);
    co_await rating;
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) Debug::LogException(failure);
}

// Updates the rating of every matching period from the new score without asking the server. One
// game can touch several participations, since more than one leaderboard may share its game and
// type.
void LeaderboardsPm::PredictParticipationsPlacements(const std::string& gameId, Data::LedaerboardType type,
                                                     uint32_t newScore) {
  const auto now = Engine::Time::UtcNow();
  const PlayerIdentity player{ValueOf(_ctx.playerId), ValueOf(_ctx.playerName), ValueOf(_ctx.playerAvatarImage)};
  std::vector<LeaderboardParticipationDataPtr> predicted;
  for (const auto& [id, participation] : *_ctx.participations) {
    if (!participation || !participation->leaderboard) continue;
    const auto& leaderboard = *participation->leaderboard;
    if (leaderboard.gameId != gameId || leaderboard.type != type) continue;
    // The finish time is checked as well as the state, because the state changes only with a
    // refresh and can still say running after the period has ended.
    if (participation->state->Value() != ParticipationState::IN_PROGRESS || participation->finishTime < now) continue;
    Prediction prediction = PredictPlacements(participation, player, newScore);
    if (prediction.own) {
      participation->ownPlace->SetValue(prediction.own->place);
      participation->ownScore = prediction.own->score;
      participation->ownReward->SetValue(prediction.own->reward);
    }
    participation->placements->SetValueAndForceNotify(std::move(prediction.placements));
    predicted.push_back(participation);
  }
  // Written back after the loop, so the loop itself does not write to the dictionary it iterates.
  for (const auto& participation : predicted) _ctx.participations->Set(participation->id, participation);
}

// Taken out of the dictionary before it is disposed, so a lookup made during the disposal no
// longer finds it. An unknown id is ignored.
void LeaderboardsPm::RemoveParticipation(const std::string& id) {
  LeaderboardParticipationDataPtr participation;
  if (!_ctx.participations->TryGetValue(id, participation)) return;
  _ctx.participations->Remove(id);
  if (participation) participation->Dispose();
}

void LeaderboardsPm::DisposeAllParticipations() {
  // The copy holds its own references, so the disposals do not run inside an iteration over the
  // shared dictionary.
  std::vector<LeaderboardParticipationDataPtr> all;
  for (const auto& [id, participation] : *_ctx.participations) all.push_back(participation);
  for (const auto& participation : all)
    if (participation) participation->Dispose();
  _ctx.participations->Clear();
}

// ---- timer ------------------------------------------------------------------------------

void LeaderboardsPm::CreateFullUpdateTimer() {
  // A refresh can end after disposal, and must not start the timer again then.
  if (IsDisposed()) return;
  const auto now = Engine::Time::UtcNow();
  double delay = FULL_UPDATE_INTERVAL_SECONDS;
  std::optional<Framework::DateTime> earliestEnd;
  for (const auto& [id, participation] : *_ctx.participations) {
    if (!participation || participation->state->Value() != ParticipationState::IN_PROGRESS) continue;
    if (!earliestEnd || participation->finishTime < *earliestEnd) earliestEnd = participation->finishTime;
  }
  // With the margin of 10 seconds, a period ending in 60 seconds gives a delay of 70, and one
  // ending in 300 gives 310, so the usual 180 stays. One that ended 4 seconds ago gives 6; one
  // that ended 30 seconds ago gives -20, which becomes 10.
  if (earliestEnd) {
    const double untilEnd = Framework::TotalSeconds(*earliestEnd - now) + PERIOD_END_MARGIN_SECONDS;
    // A period the server still reports as running after its end is asked about again
    // after the margin, not at once: at once would repeat the update every frame.
    if (untilEnd < delay) delay = untilEnd > 0 ? untilEnd : PERIOD_END_MARGIN_SECONDS;
  }
  ArmRefreshTimer(delay);
}

// ---- caches -----------------------------------------------------------------------------

LeaderboardsPm::Task LeaderboardsPm::TryLoadLeaderboardsCacheFromFileAsync(Self self) {
  // The callback can hold a plain pointer because `self` in this coroutine keeps the object alive
  // until the load has finished.
  auto load = LoadCacheFileAsync<LeaderboardsDictionary>(
      self, self->_leaderboardsCacheFile,
      "Exception occurred on load leaderboards cache. Cache file corrupted and was be deleted. Exception: ",
      [pm = self.get()](LeaderboardsDictionary& cached) {
        for (auto& [id, leaderboard] : cached)
          if (leaderboard) pm->_leaderboards.Set(id, leaderboard);
      });
  co_await load;
}

LeaderboardsPm::Task LeaderboardsPm::TryLoadLeaderboardParticipationsFromCacheFileAsync(Self self) {
  auto load = LoadCacheFileAsync<StorageElements>(
      self, self->_participationsCacheFile,
      "Exception occurred on load leaderboards participations cache. Cache file corrupted and was be deleted. "
      "Exception: ",
      [pm = self.get()](StorageElements& records) {
        for (const auto& record : records) {
          auto leaderboard = pm->Leaderboard(record.leaderboardId);
          // Records of a leaderboard that is gone are skipped, and so are ids already in the
          // shared dictionary, so cached data does not overwrite a live entry.
          if (!leaderboard || pm->_ctx.participations->ContainsKey(record.id)) continue;
          pm->_ctx.participations->Set(record.id, FromStorage(record, std::move(leaderboard)));
        }
      });
  co_await load;
}

// Participations are written as flat records that name their leaderboard by id; loading turns that
// id back into a pointer.
void LeaderboardsPm::WriteCaches() {
  if (_leaderboardsCacheFile) _leaderboardsCacheFile->Write(JsonConverter::SerializeToJson(_leaderboards));
  if (_participationsCacheFile) {
    StorageElements records;
    records.reserve(_ctx.participations->Count());
    for (const auto& [id, participation] : *_ctx.participations)
      if (participation) records.push_back(ToStorage(*participation));
    _participationsCacheFile->Write(JsonConverter::SerializeToJson(records));
  }
}

// The base goes first, while both stores are still filled: WriteCaches reads them, and after the
// clearing it would write empty files.
void LeaderboardsPm::OnDispose() {
  RepositoryPm::OnDispose();
  DisposeAllParticipations();
  _leaderboards.Clear();
}

}  // namespace Vornek::Quintar::Leaderboards
