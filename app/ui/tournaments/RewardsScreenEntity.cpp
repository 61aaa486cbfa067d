/*
 * Opens the prize-table pop-up, fills it from the reward ranges and disposes itself when the close
 * command runs. Fill walks the ranges in order, handing the first places to the pedestals and what
 * is left of a range to a single row.
 */
#include "app/ui/tournaments/RewardsScreenEntity.h"

#include "app/ui/tournaments/TournamentRewardElementView.h"

namespace Vornek::Quintar::UI {

std::shared_ptr<RewardsScreenEntity> RewardsScreenEntity::Create(Ctx ctx) {
  auto entity = std::shared_ptr<RewardsScreenEntity>(new RewardsScreenEntity(std::move(ctx)));
  auto* raw = entity.get();
  raw->closeCommand = raw->AddUnsafe(std::make_shared<::Rx::ReactiveCommand<>>());
  raw->AddUnsafe(raw->closeCommand->Subscribe([raw](const ::Rx::Unit&) { raw->Dispose(); }));
  raw->_view = raw->OpenScreen<RewardsScreenView>(raw->_ctx.viewAsset, raw->_ctx.uiRoot, raw->closeCommand);
  if (auto* view = raw->_view.Get()) raw->Fill(*view);
  return entity;
}

void RewardsScreenEntity::Fill(RewardsScreenView& view) const {
  uint64_t placed = 0;
  bool anyRow = false;
  for (const auto& range : _ctx.placementsRewards) {
    if (range.toPlaceIndex < range.fromPlaceIndex) continue;
    uint64_t walked = 0;
    // With ranges 0-0 and 1-4, places 0, 1 and 2 go to the pedestals and 3-4 becomes one row. The
    // 64-bit counter cannot wrap even at the largest 32-bit place.
    for (uint64_t place = range.fromPlaceIndex; place <= range.toPlaceIndex; ++place, ++walked) {
      if (placed + walked < PEDESTAL_PLACES) {
        if (place < view.rewardPedestalViews.size())
          if (auto* pedestal = view.rewardPedestalViews[place].Get())
            pedestal->SetCtx(range.reward.tokens, range.reward.medals);
        continue;
      }
      // The rest of the range is one row.
      anyRow |= TournamentRewardElementView::Add(view.rewardElementViewTemplate, view.rewardElementsRoot,
                                                 {static_cast<uint32_t>(place), range.toPlaceIndex, range.reward.tokens,
                                                  range.reward.medals}) != nullptr;
      // Counts the whole row as one place. That is enough, since the pedestal limit is already
      // reached and later ranges only need to stay past it.
      ++walked;
      break;
    }
    placed += walked;
  }
  if (auto* table = view.rewardsTable.Get()) table->SetActive(anyRow);
}

}  // namespace Vornek::Quintar::UI
