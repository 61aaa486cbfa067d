/*
 * Binds the close button and stretches the scroll content to hold the rows.
 */
#include "app/ui/results/ParticipationLeaderboardScreenView.h"

namespace Vornek::Quintar::UI {

void ParticipationLeaderboardScreenView::SetCtx(std::shared_ptr<::Rx::ReactiveCommand<>> closeScreenCommand) {
  if (auto* button = closeScreenButton.Get()) {
    // Held weakly, so the button does not keep the command alive.
    std::weak_ptr<::Rx::ReactiveCommand<>> weak = closeScreenCommand;
    button->AddOnClick([weak] {
      if (auto command = weak.lock()) command->Execute();
    });
  }
}

void ParticipationLeaderboardScreenView::UpdateContentContainerSize() {
  auto* content = contentContainer.Get();
  auto* root = leaderboardElementsRoot.Get();
  if (!content || !root || root->ChildCount() == 0) return;
  const float rowHeight = Engine::UI::RectTransform::Of(*root->GetChild(0)).Size().y;
  const auto size = content->Size();
  // Adds to the current height, so call it once, after the rows are in: 900 with 7 rows of 100
  // becomes 1600.
  content->SetSize({size.x, size.y + rowHeight * static_cast<float>(root->ChildCount())});
}

}  // namespace Vornek::Quintar::UI
