// The list parts of a league screen: the ranked list (LeaderboardContainerView for a
// game-score league, MedalsLeaderboardContainerView for a medals league) with its row
// templates and the area the sticky row moves in, and the empty state's prize rows.
#pragma once

#include "app/ui/leagues/PlayerLeaderboardElementView.h"
#include "engine/GameObject.h"
#include "framework/core/BaseComponent.h"
#include "framework/ui/screens/ViewTemplate.h"

namespace Vornek::Quintar::UI {

template <class TRow, class TSticky>
class BaseLeaderboardContainerView : public Framework::BaseComponent {
 public:
  using Row = TRow;
  using Sticky = TSticky;

  // Editor-set.
  Engine::GameObjectHandle leaderboardContainer;
  Framework::ViewTemplate leaderboardElementViewTemplate;        // TRow
  Framework::ViewTemplate playerLeaderboardElementViewTemplate;  // TSticky
  Engine::GameObjectHandle leaderboardElementsRoot;
  Engine::GameObjectHandle playerLeaderboardElementRoot;
};

class LeaderboardContainerView
    : public BaseLeaderboardContainerView<LeaderboardElementView, PlayerLeaderboardElementView> {};
class MedalsLeaderboardContainerView
    : public BaseLeaderboardContainerView<MedalsLeaderboardElementView, PlayerMedalsLeaderboardElementView> {};

class EmptyLeaderboardContainerView : public Framework::BaseComponent {
 public:
  // Editor-set.
  Engine::GameObjectHandle leaderboardContainer;
  Framework::ViewTemplate leaderboardElementViewTemplate;  // EmptyParticipationLeaderboardElementView
  Engine::GameObjectHandle leaderboardElementsRoot;
};

}  // namespace Vornek::Quintar::UI
