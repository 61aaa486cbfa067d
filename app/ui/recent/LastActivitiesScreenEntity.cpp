/*
 * Builds the history list from what the collection holds at opening; later changes to the
 * collection don't reach it. Construct copies and sorts the activities, has AddRow make a row for
 * each, and returns the push properties and the close command as the view's context. After that,
 * clicks go straight to the commands.
 */
#include "app/ui/recent/LastActivitiesScreenEntity.h"

#include <algorithm>
#include <vector>

#include "app/competition/activities/ActivityData.h"
#include "app/ui/recent/ActivityElementView.h"
#include "app/ui/recent/RecentTemplates.h"

namespace Vornek::Quintar::UI {

std::shared_ptr<LastActivitiesScreenEntity> LastActivitiesScreenEntity::Create(Ctx ctx) {
  auto entity = std::shared_ptr<LastActivitiesScreenEntity>(new LastActivitiesScreenEntity(std::move(ctx)));
  entity->Construct();
  return entity;
}

void LastActivitiesScreenEntity::Construct() {
  auto close = AddUnsafe(std::make_shared<::Rx::ReactiveCommand<>>());
  AddUnsafe(close->Subscribe([this](const ::Rx::Unit&) { Dispose(); }));
  view = OpenScreen<LastActivityScreenView>(_ctx.viewAsset, _ctx.uiRoot, [&](LastActivityScreenView& opened) {
    std::vector<Data::ProfileData::ActivityPtr> history;
    if (_ctx.historyActivities)
      _ctx.historyActivities->ForEach([&](const Data::ProfileData::ActivityPtr& a) {
        // Nulls are dropped here because the comparison below reads through both pointers.
        if (a) history.push_back(a);
      });
    // Finishes at 10, 12 and 12 come out as 12, 12, 10, the two equal ones in their collection
    // order.
    std::stable_sort(history.begin(), history.end(),
                     [](const auto& a, const auto& b) { return a->finishDateTime > b->finishDateTime; });
    for (const auto& activity : history) AddRow(opened, activity);
    if (auto* root = opened.activityElementsRoot.Get()) RecentTemplates::FitToRows(*root);
    return LastActivityScreenView::Ctx{_ctx.notificationsDisabled, _ctx.notificationsSystemPromptShown,
                                       _ctx.promptUserForPushNotifications, close};
  });
}

void LastActivitiesScreenEntity::AddRow(LastActivityScreenView& opened,
                                        const Data::ProfileData::ActivityPtr& activity) {
  auto* root = opened.activityElementsRoot.Get();
  auto* row = root ? opened.activityElementViewTemplate.Instantiate<ActivityElementView>(*root) : nullptr;
  if (!row) return;
  row->SetCtx(activity);
  if (auto* button = row->showActivityDetailsButton.Get()) {
    // A cast that doesn't fit gives null, so a click runs only the branch for the activity's own
    // type, and does nothing if its source or the command is null.
    auto tournament = std::dynamic_pointer_cast<Activities::TournamentActivityData>(activity);
    auto league = std::dynamic_pointer_cast<Activities::LeaderboardActivityData>(activity);
    auto results = _ctx.showTournamentResultScreen;
    auto leaderboard = _ctx.showLeaderboardScreen;
    // Captures shared pointers instead of this, so the handler needs neither the entity nor its
    // context, and keeps the activity alive itself.
    button->AddOnClick([tournament, league, results, leaderboard] {
      if (tournament && tournament->source && results) results->Execute(tournament->source);
      if (league && league->source && leaderboard) leaderboard->Execute(league->source);
    });
  }
  // Switched on last, so the row appears already filled.
  row->gameObject().SetActive(true);
}

}  // namespace Vornek::Quintar::UI
