/*
 * Shows the first step at once, then swaps to the second through a game-time timer. AddTo ties the
 * timer to this component, because its callback uses the component's handles.
 */
#include "app/ui/tournaments/TournamentEntryOptionsTutorialScreenView.h"

#include "rx/AddTo.h"
#include "rx/Timers.h"

namespace Vornek::Quintar::UI {

namespace {
void Show(const Engine::GameObjectHandle& object, bool shown) {
  if (auto* o = object.Get()) o->SetActive(shown);
}
}  // namespace

void TournamentEntryOptionsTutorialScreenView::Initialize() {
  Show(step1Content, true);
  Show(step2Content, false);
  ::Rx::AddTo(::Rx::Observable::Timer(Engine::TimeKind::Game, STEP_SECONDS)->Subscribe([this](const ::Rx::Unit&) {
    Show(step1Content, false);
    Show(step2Content, true);
  }),
              *this);
}

}  // namespace Vornek::Quintar::UI
