// The recent tab's page, part of the main menu's layout: the running participations' rows,
// then (behind the hide-history switch) a title and the finished tournaments' rows, in one
// scrolled column whose height the tab sets by hand. Each time the page is shown again it
// scrolls back to the top.
#pragma once

#include <cstdint>

#include "app/ui/menu/Switch.h"
#include "engine/GameObject.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "framework/core/BaseComponent.h"
#include "framework/ui/screens/ViewTemplate.h"

namespace Vornek::Quintar::UI {

class RecentTabScreenView : public Framework::BaseComponent {
 public:
  // Editor-set. The row templates make TournamentActivityElementViews; `elementHeight` is
  // their height (the layout places the lists by it).
  Framework::ViewTemplate tournamentActivityElementView;
  Framework::ViewTemplate tournamentActivityElementCompletedView;
  float elementHeight = 0;
  Engine::GameObjectHandle recentActivityElementsRoot;
  Engine::ComponentHandle<Engine::UI::VerticalLayoutGroup> recentActivityElementsLayoutGroup;
  Engine::GameObjectHandle historyActivityElementsRoot;
  Engine::ComponentHandle<Engine::UI::VerticalLayoutGroup> historyActivityElementsLayoutGroup;
  Engine::ComponentHandle<Engine::UI::RectTransform> scrollViewContent;
  Engine::ComponentHandle<Engine::UI::ScrollRect> scrollRect;
  Engine::ComponentHandle<Switch> hideHistoryTournamentsSwitch;
  Engine::ComponentHandle<Engine::UI::RectTransform> historyActivityElementsTitle;

 private:
  // The engine has no enable hook: a frame without an update means the page was hidden.
  void Update() override;

  uint64_t _lastUpdateFrame = 0;
};

}  // namespace Vornek::Quintar::UI
