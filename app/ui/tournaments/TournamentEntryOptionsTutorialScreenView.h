// The entry-options tutorial screen: two steps (the second a second after the first) around a
// single free entry row, with the how-to-play and lock pop-up templates it opens.
#pragma once

#include "engine/GameObject.h"
#include "framework/core/BaseComponent.h"
#include "framework/ui/screens/ViewTemplate.h"

namespace Vornek::Quintar::UI {

class TournamentEntryOptionsTutorialScreenView : public Framework::BaseComponent {
 public:
  static constexpr double STEP_SECONDS = 1;

  // Editor-set.
  Engine::GameObjectHandle step1Content;
  Engine::GameObjectHandle step2Content;
  Engine::GameObjectHandle optionsViewContainer;
  Framework::ViewTemplate startOptionViewTemplate;  // TournamentEntryOptionView
  Framework::ViewTemplate howToPlayScreenView;
  Framework::ViewTemplate freeModeLockScreenView;

  // Step 1 now, step 2 a second later.
  void Initialize();
};

}  // namespace Vornek::Quintar::UI
