/*
 * Opens the pop-up in one pass: the OpenScreen callback sorts the activities, makes their rows,
 * fits the layout and returns the close action for the view. That action executes the close
 * command, whose subscriber clears the active flag and disposes the entity.
 */
#include "app/ui/recent/ActivitiesResultScreenEntity.h"

#include <algorithm>

#include "app/competition/activities/ActivityData.h"
#include "app/ui/recent/ActivityElementView.h"
#include "app/ui/recent/RecentTemplates.h"
#include "app/ui/theme/UiBuild.h"

namespace Vornek::Quintar::UI {

std::shared_ptr<ActivitiesResultScreenEntity> ActivitiesResultScreenEntity::Create(Ctx ctx) {
  auto entity = std::shared_ptr<ActivitiesResultScreenEntity>(new ActivitiesResultScreenEntity(std::move(ctx)));
  entity->Construct();
  return entity;
}

void ActivitiesResultScreenEntity::Construct() {
  auto close = AddUnsafe(std::make_shared<::Rx::ReactiveCommand<>>());
  AddUnsafe(close->Subscribe([this](const ::Rx::Unit&) {
    if (_ctx.activitiesResultScreenActive) _ctx.activitiesResultScreenActive->SetValue(false);
    Dispose();
  }));
  view = OpenScreen<ActivitiesResultScreenView>(_ctx.viewAsset, _ctx.uiRoot, [&](ActivitiesResultScreenView& opened) {
    // Sorts a copy, so the list in _ctx keeps its order; activities that compare equal stay in the
    // order given.
    auto sorted = _ctx.activities;
    std::stable_sort(sorted.begin(), sorted.end(), Activities::ActivityBefore);
    auto* root = opened.activityElementsRoot.Get();
    for (const auto& activity : sorted) {
      auto* row = root ? opened.activityElementViewTemplate.Instantiate<ActivityElementView>(*root) : nullptr;
      if (!row) break;
      row->SetCtx(activity);
      row->gameObject().SetActive(true);
    }
    // The fits come after the loop because they depend on the finished rows: the list first, then
    // the card around it.
    if (root) {
      RecentTemplates::FitToRows(*root);
      if (auto* card = root->Parent()) UiBuild::FitCard(*card);
    }
    return std::function<void()>([close] { close->Execute(); });
  });
}

}  // namespace Vornek::Quintar::UI
