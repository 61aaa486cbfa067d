// The entry options' place in the tournament tab: the rows' parent and the row template.
#pragma once

#include "engine/GameObject.h"
#include "framework/core/BaseComponent.h"
#include "framework/ui/screens/ViewTemplate.h"

namespace Vornek::Quintar::UI {

class TournamentEntryOptionsScreenView : public Framework::BaseComponent {
 public:
  // Editor-set.
  Engine::GameObjectHandle optionsViewContainer;
  Framework::ViewTemplate startOptionViewTemplate;  // TournamentEntryOptionView
};

}  // namespace Vornek::Quintar::UI
