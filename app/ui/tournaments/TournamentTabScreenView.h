// The tournament tab's page in the main menu's layout: the entry options, the two league
// entries (pro: the game-score league; ultimate: the medals league) and the templates of the
// pop-ups and the medals effect the tab opens.
#pragma once

#include "app/ui/tournaments/TournamentEntryOptionsScreenView.h"
#include "app/ui/tournaments/TournamentTabLeaderboardActivityView.h"
#include "engine/GameObject.h"
#include "framework/core/BaseComponent.h"
#include "framework/ui/screens/ViewTemplate.h"

namespace Vornek::Quintar::UI {

class TournamentTabScreenView : public Framework::BaseComponent {
 public:
  // Editor-set.
  Engine::ComponentHandle<TournamentEntryOptionsScreenView> entryCostOptionsScreenView;
  Framework::ViewTemplate howToPlayScreenView;     // HowToPlayScreenView
  Framework::ViewTemplate freeModeLockScreenView;  // FreeModeLockScreenView
  Engine::ComponentHandle<TournamentTabLeaderboardActivityView> proLeagueActivityView;
  Engine::ComponentHandle<TournamentTabLeaderboardActivityView> ultimateLeagueActivityView;
  // TournamentTabMedalsVfxView; the template places it where the effect starts.
  Framework::ViewTemplate medalsTemplate;
};

}  // namespace Vornek::Quintar::UI
