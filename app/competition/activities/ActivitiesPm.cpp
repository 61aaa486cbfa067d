/*
 * Sorts participations by state: running ones enter the listed collections and the candidate set,
 * finished ones become activities in allActivities and the history. The candidate set joins the
 * two halves: an id still in it when its participation finishes was seen running, so the result
 * also enters completedActivities and the badge count. Create loads that set, subscribes, and then
 * replays what the dictionaries already hold through the same handlers. Showing the details, the
 * history or the results takes results off completedActivities and finished participations off the
 * running lists.
 */
#include "app/competition/activities/ActivitiesPm.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <utility>

#include "engine/Application.h"
#include "framework/core/Debug.h"
#include "framework/core/Exceptions.h"
#include "framework/json/JsonConverter.h"

namespace Vornek::Quintar::Activities {

namespace {

using Framework::Serialization::JsonConverter;
using Tournaments::MultipassTournamentParticipationState;
using LeaderboardState = Data::LeaderboardParticipationState;

bool Finished(LeaderboardState state) {
  return state == LeaderboardState::COMPLETED || state == LeaderboardState::CLOSED;
}

template <class T>
bool RemoveFirst(::Rx::ReactiveCollection<T>& collection, const T& item) {
  // An empty pointer answers false without a search, so the Forget methods can pass a replaced
  // value unchecked.
  return item && collection.Remove(item);
}

}  // namespace

std::shared_ptr<ActivitiesPm> ActivitiesPm::Create(Ctx ctx) {
  // The two repository triggers are absent from this list because nothing here reads them; a null
  // one is accepted.
  const std::pair<bool, const char*> required[] = {
      {!ctx.userId, "userId"},
      {!ctx.tournamentParticipations, "tournamentParticipations"},
      {!ctx.leaderboardParticipations, "leaderboardParticipations"},
      {!ctx.tournamentParticipationActivities, "tournamentParticipationActivities"},
      {!ctx.leaderboardActivities, "leaderboardActivities"},
      {!ctx.historyActivities, "historyActivities"},
      {!ctx.newActivitiesCount, "newActivitiesCount"},
      {!ctx.showActivityDetailsEvent, "showActivityDetailsEvent"},
      {!ctx.showActivitiesHistoryScreenCommand, "showActivitiesHistoryScreenCommand"},
      {!ctx.tryToShowActivitiesResult, "tryToShowActivitiesResult"},
      {!ctx.showActivitiesResultScreenCommand, "showActivitiesResultScreenCommand"},
      {!ctx.activitiesResultScreenActive, "activitiesResultScreenActive"},
  };
  for (const auto& [missing, name] : required)
    if (missing) throw Framework::ArgumentNullException(name);
  std::shared_ptr<ActivitiesPm> pm(new ActivitiesPm(std::move(ctx)));
  // The candidates must be in place before the replay below. With an empty set, AddFinished would
  // put a participation that ended between runs into the history without counting it as new.
  pm->activityCandidateSet = pm->TryLoadActivitiesFromCacheFile();
  pm->Subscribe();
  pm->UpdateTournamentsCache();
  pm->UpdateLeaderboardsCache();
  return pm;
}

// Members initialise in declaration order, _ctx before the file, so the id is read from the stored
// context. It is read once: a later change of userId does not switch files.
ActivitiesPm::ActivitiesPm(Ctx ctx)
    : _ctx(std::move(ctx)),
      profileActivitiesCacheFile(Engine::CacheFile::ForName(std::string(CACHE_FILE_PREFIX) + _ctx.userId->Value())) {}

std::string ActivitiesPm::ProfileActivitiesCacheFilePath() const {
  return profileActivitiesCacheFile ? profileActivitiesCacheFile->Path().string() : std::string();
}

void ActivitiesPm::Subscribe() {
  const auto pause = Engine::Application::OnPause([this](bool paused) {
    if (paused) FlushCacheOnDisk();
  });
  // Removed with the Pm, so `this` outlives the listener.
  AddUnsafe(::Rx::Disposable::Create([pause] { Engine::Application::RemoveOnPause(pause); }));

  auto& tournaments = *_ctx.tournamentParticipations;
  AddUnsafe(tournaments.ObserveAdd()->Subscribe([this](const auto& e) { AddOrUpdateTournamentInCache(e.Value); }));
  // The old object leaves the list before the new one is handled, so two objects with one id are
  // not listed side by side.
  AddUnsafe(tournaments.ObserveReplace()->Subscribe([this](const auto& e) {
    ForgetReplacedTournament(e.OldValue, e.NewValue);
    AddOrUpdateTournamentInCache(e.NewValue);
  }));
  AddUnsafe(tournaments.ObserveRemove()->Subscribe([this](const auto& e) { RemoveTournamentFromCache(e.Value); }));

  auto& leaderboards = *_ctx.leaderboardParticipations;
  AddUnsafe(leaderboards.ObserveAdd()->Subscribe(
      [this](const auto& e) { AddOrUpdateLeaderboardParticipationInCache(e.Value); }));
  AddUnsafe(leaderboards.ObserveReplace()->Subscribe([this](const auto& e) {
    ForgetReplacedLeaderboard(e.OldValue, e.NewValue);
    AddOrUpdateLeaderboardParticipationInCache(e.NewValue);
  }));
  AddUnsafe(leaderboards.ObserveRemove()->Subscribe(
      [this](const auto& e) { RemoveLeaderboardParticipationsFromCache(e.Value); }));

  AddUnsafe(
      _ctx.showActivitiesHistoryScreenCommand->Subscribe([this](const ::Rx::Unit&) { ResetCompletedActivities(); }));
  AddUnsafe(_ctx.showActivityDetailsEvent->Subscribe([this](const std::string& id) { OnActivityDetailsShowed(id); }));
  AddUnsafe(_ctx.tryToShowActivitiesResult->Subscribe([this] { OnTryToShowActivitiesResult(); }));
}

std::set<std::string> ActivitiesPm::TryLoadActivitiesFromCacheFile() const {
  if (!profileActivitiesCacheFile || !profileActivitiesCacheFile->Exists()) return {};
  try {
    auto text = profileActivitiesCacheFile->Read();
    // Thrown inside the try so that unreadable text takes the same path as malformed JSON: the
    // file is discarded and the run starts with no candidates.
    if (!text) throw std::runtime_error("the file cannot be read");
    auto ids = JsonConverter::DeserializeFromJson<std::vector<std::string>>(*text);
    return {ids.begin(), ids.end()};
  } catch (const std::exception& e) {
    profileActivitiesCacheFile->Discard(
        std::string("Can't read activities content from file. Cache restore was skip. Exception : ") + e.what());
  }
  return {};
}

void ActivitiesPm::AddOrUpdateTournamentInCache(const Participation& p) {
  if (!p) return;
  // Any state other than OPEN counts as finished here, whereas leagues name their finished states
  // and ignore the remaining ones.
  if (p->state->Value() == MultipassTournamentParticipationState::OPEN) {
    // An open participation comes through here on every replacement, so the check keeps it from
    // being listed twice; the set insert below needs no such check.
    if (!_ctx.tournamentParticipationActivities->Contains(p)) _ctx.tournamentParticipationActivities->Add(p);
    activityCandidateSet.insert(p->id);
    return;
  }
  // Capturing p by reference is enough, because AddFinished calls the function before it returns
  // and does not keep it.
  AddFinished(p->id, [&p] { return CreateTournamentParticipationActivity(p); });
}

void ActivitiesPm::AddOrUpdateLeaderboardParticipationInCache(const LeaderboardParticipation& p) {
  if (!p) return;
  const auto state = p->state->Value();
  if (state == LeaderboardState::IN_PROGRESS) {
    // A running league without a place is neither listed nor a candidate.
    if (!_ctx.leaderboardActivities->Contains(p) && p->ownPlace->Value() != 0) {
      activityCandidateSet.insert(p->id);
      _ctx.leaderboardActivities->Add(p);
    }
  } else if (Finished(state)) {
    AddFinished(p->id, [&p] { return CreateLeaderboardActivity(p); });
  }
}

// One activity per participation: later changes of a finished one do not alter it.
void ActivitiesPm::AddFinished(const std::string& id, const std::function<ActivityPtr()>& create) {
  // Replays and replacements bring the same finished participation here again; this check keeps
  // the history and the badge from counting it twice.
  if (allActivities.contains(id)) return;
  auto activity = create();
  allActivities.emplace(id, activity);
  // The erase both tests and consumes the candidate, so a result is announced once and the next
  // cache write no longer carries its id. With candidates {a}, finishing a and b puts both into
  // the history but only a into completedActivities, for a count of 1.
  if (activityCandidateSet.erase(id) > 0) {
    completedActivities.push_back(activity);
    UpdateNewActivitiesCount();
  }
  _ctx.historyActivities->Add(activity);
}

void ActivitiesPm::ForgetReplacedTournament(const Participation& before, const Participation& after) {
  // Compares pointers, not content: an object set again under its own id was changed in place and
  // keeps its position in the list.
  if (before != after) RemoveFirst(*_ctx.tournamentParticipationActivities, before);
}

void ActivitiesPm::ForgetReplacedLeaderboard(const LeaderboardParticipation& before,
                                             const LeaderboardParticipation& after) {
  if (before != after) RemoveFirst(*_ctx.leaderboardActivities, before);
}

void ActivitiesPm::RemoveTournamentFromCache(const Participation& p) {
  if (!p) return;
  RemoveFirst(*_ctx.tournamentParticipationActivities, p);
  DeleteActivity(p->id);
}

void ActivitiesPm::RemoveLeaderboardParticipationsFromCache(const LeaderboardParticipation& p) {
  if (!p) return;
  RemoveFirst(*_ctx.leaderboardActivities, p);
  DeleteActivity(p->id);
}

void ActivitiesPm::DeleteActivity(const std::string& id) {
  // Done before the lookup because a participation that is still running has a candidate entry but
  // no activity yet.
  activityCandidateSet.erase(id);
  auto found = allActivities.find(id);
  if (found == allActivities.end()) return;
  // A copy of the pointer, since erasing the map entry invalidates found while the activity is
  // still needed for the two removals below.
  const ActivityPtr activity = found->second;
  allActivities.erase(found);
  std::erase(completedActivities, activity);
  UpdateNewActivitiesCount();
  _ctx.historyActivities->Remove(activity);
}

// A running participation stays listed.
void ActivitiesPm::TryRemoveFromActivities(const std::string& id) {
  auto& tournaments = *_ctx.tournamentParticipationActivities;
  for (size_t i = 0; i < tournaments.Count(); ++i) {
    const auto& p = tournaments[i];
    if (!p || p->id != id) continue;
    if (p->state->Value() != MultipassTournamentParticipationState::OPEN) tournaments.RemoveAt(i);
    // The first match ends the whole search, even if it is still running and stays. Returning here
    // also means the loop never continues over indexes shifted by RemoveAt.
    return;
  }
  auto& leaderboards = *_ctx.leaderboardActivities;
  for (size_t i = 0; i < leaderboards.Count(); ++i) {
    const auto& p = leaderboards[i];
    if (!p || p->id != id) continue;
    if (Finished(p->state->Value())) leaderboards.RemoveAt(i);
    return;
  }
}

void ActivitiesPm::OnActivityDetailsShowed(const std::string& id) {
  // The id of a running participation has no activity, so the badge is left alone and the call
  // below keeps the entry listed.
  if (auto found = allActivities.find(id); found != allActivities.end()) {
    std::erase(completedActivities, found->second);
    UpdateNewActivitiesCount();
  }
  TryRemoveFromActivities(id);
}

void ActivitiesPm::OnTryToShowActivitiesResult() {
  if (completedActivities.empty()) return;
  // The screen gets its own copy, taken before ResetCompletedActivities empties the member;
  // resetting first would leave nothing to show.
  const Activities snapshot = completedActivities;
  _ctx.showActivitiesResultScreenCommand->Execute(snapshot);
  _ctx.activitiesResultScreenActive->SetValue(true);
  ResetCompletedActivities();
}

void ActivitiesPm::ResetCompletedActivities() {
  // Copied first: a removal below may reach a subscriber that changes the list.
  const Activities completed = completedActivities;
  // A finished participation can stay in the running list until its result has been seen; this is
  // where it leaves.
  for (const auto& activity : completed)
    if (activity) TryRemoveFromActivities(activity->sourceId);
  completedActivities.clear();
  _ctx.newActivitiesCount->SetValue(0);
}

// Called at pause and at disposal only, so changes to the candidates in between live in memory. An
// empty set is written too, rather than leaving ids that have since finished in the file.
void ActivitiesPm::FlushCacheOnDisk() {
  if (!profileActivitiesCacheFile) return;
  const std::vector<std::string> ids(activityCandidateSet.begin(), activityCandidateSet.end());
  profileActivitiesCacheFile->Write(JsonConverter::SerializeToJson(ids));
}

void ActivitiesPm::UpdateTournamentsCache() {
  // Collected first so that the dictionary is not being walked while the updates notify
  // subscribers of the other collections.
  std::vector<Participation> present;
  _ctx.tournamentParticipations->ForEach([&](const std::string&, const Participation& p) { present.push_back(p); });
  for (const auto& p : present) AddOrUpdateTournamentInCache(p);
}

void ActivitiesPm::UpdateLeaderboardsCache() {
  std::vector<LeaderboardParticipation> present;
  _ctx.leaderboardParticipations->ForEach(
      [&](const std::string&, const LeaderboardParticipation& p) { present.push_back(p); });
  for (const auto& p : present) AddOrUpdateLeaderboardParticipationInCache(p);
}

void ActivitiesPm::UpdateNewActivitiesCount() {
  _ctx.newActivitiesCount->SetValue(static_cast<int32_t>(completedActivities.size()));
}

// A participation whose tournament or game is gone still gets an activity (type NONE,
// no name): the records are shared by pointer and may outlive their tournament.
std::shared_ptr<TournamentActivityData> ActivitiesPm::CreateTournamentParticipationActivity(const Participation& p) {
  auto activity = std::make_shared<TournamentActivityData>();
  activity->sourceId = p->id;
  // The participation holds its tournament weakly, so lock answers null once the tournament is
  // gone. A tournament without a game still gives the name, and a game with another scene gives
  // the icon but leaves the type NONE.
  if (auto tournament = p->tournament.lock()) {
    activity->name = tournament->name;
    if (const auto& game = tournament->game) {
      activity->iconImage = game->activityIcon;
      if (game->scene == BLOCKS_ID)
        activity->type = ActivityType::BLOCKS_TOURNAMENT;
      else if (game->scene == UFO_ID)
        activity->type = ActivityType::UFO_TOURNAMENT;
    }
  }
  activity->place = p->ownBestPlace;
  activity->reward = p->ownTotalReward;
  activity->startDateTime = p->createDateTime;
  activity->finishDateTime = p->roomCloseDateTime;
  // Shares ownership, so the participation lives at least as long as its activity, even after the
  // dictionary drops it.
  activity->source = p;
  return activity;
}

std::shared_ptr<LeaderboardActivityData> ActivitiesPm::CreateLeaderboardActivity(const LeaderboardParticipation& p) {
  auto activity = std::make_shared<LeaderboardActivityData>();
  activity->sourceId = p->id;
  if (const auto& leaderboard = p->leaderboard) {
    activity->name = leaderboard->name;
    activity->iconImage = leaderboard->activityIcon;
    if (leaderboard->type == Data::LedaerboardType::GAME_SCORE)
      activity->type = ActivityType::GAME_SCORE_LEADERBOARD;
    else if (leaderboard->type == Data::LedaerboardType::MEDALS)
      activity->type = ActivityType::MEDALS_LEADERBOARD;
  }
  // Place and reward are copied out of their reactive properties at this moment; the activity does
  // not follow later changes, though source still does.
  activity->place = p->ownPlace->Value();
  activity->reward = p->ownReward->Value();
  activity->startDateTime = p->startTime;
  activity->finishDateTime = p->finishTime;
  activity->source = p;
  return activity;
}

void ActivitiesPm::OnDispose() {
  FlushCacheOnDisk();
  BaseDisposable::OnDispose();
}

}  // namespace Vornek::Quintar::Activities
