// The full leaderboard of a closed room: places 1-3 on pedestals, every later place as a
// row (the entity fills them) with the player's rows kept in view by sticky copies.
#pragma once

#include <memory>

#include "app/ui/results/RoundLeaderboardPedestalElementView.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/BaseComponent.h"
#include "framework/ui/screens/ViewTemplate.h"
#include "rx/ReactiveCommand.h"

namespace Vornek::Quintar::UI {

class ParticipationLeaderboardScreenView : public Framework::BaseComponent {
 public:
  // Editor-set.
  Engine::ComponentHandle<Engine::UI::RectTransform> contentContainer;  // the scroll content
  Engine::ComponentHandle<RoundLeaderboardPedestalElementView> pedestalFistPlaceView;
  Engine::ComponentHandle<RoundLeaderboardPedestalElementView> pedestalSecondPlaceView;
  Engine::ComponentHandle<RoundLeaderboardPedestalElementView> pedestalThirdPlaceView;
  Framework::ViewTemplate playerLeaderboardElementViewTemplate;  // PlayerRoundLeaderboardElementView
  Framework::ViewTemplate leaderboardElementViewTemplate;        // RoundLeaderboardElementView
  Engine::GameObjectHandle leaderboardElementsRoot;
  Engine::GameObjectHandle playerLeaderboardElementsRoot;  // where the sticky own rows move
  Engine::ComponentHandle<Engine::UI::Button> closeScreenButton;

  void SetCtx(std::shared_ptr<::Rx::ReactiveCommand<>> closeScreenCommand);
  // The content grows by one row height per row of the list.
  void UpdateContentContainerSize();
};

}  // namespace Vornek::Quintar::UI
