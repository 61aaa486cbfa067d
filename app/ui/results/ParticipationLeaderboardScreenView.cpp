#include "app/ui/results/ParticipationLeaderboardScreenView.h"

#include "app/ui/tournaments/ScreenButtons.h"

namespace Vornek::Quintar::UI {

void ParticipationLeaderboardScreenView::SetCtx(std::shared_ptr<::Rx::ReactiveCommand<>> closeScreenCommand) {
  ScreenButtons::Bind(closeScreenButton, closeScreenCommand);
}

void ParticipationLeaderboardScreenView::UpdateContentContainerSize() {
  auto* content = contentContainer.Get();
  auto* root = leaderboardElementsRoot.Get();
  if (!content || !root || root->ChildCount() == 0) return;
  const float rowHeight = Engine::UI::RectTransform::Of(*root->GetChild(0)).Size().y;
  const auto size = content->Size();
  content->SetSize({size.x, size.y + rowHeight * static_cast<float>(root->ChildCount())});
}

}  // namespace Vornek::Quintar::UI
