/*
 * Binds the hint's two buttons to the given commands and shows one of its four step contents at a
 * time.
 */
#include "app/ui/leagues/LeaderboardTutorialScreenView.h"

#include "app/ui/results/ResultsText.h"
#include "app/ui/tournaments/ScreenButtons.h"

namespace Vornek::Quintar::UI {

void LeaderboardTutorialScreenView::SetCtx(Ctx ctx) {
  ScreenButtons::Bind(step2Button, ctx.step2ButtonClickCommand);
  ScreenButtons::Bind(step4Button, ctx.step4ButtonClickCommand);
}

void LeaderboardTutorialScreenView::ShowStep(int step) {
  const Engine::GameObjectHandle* steps[] = {&step1Content, &step2Content, &step3Content, &step4Content};
  // Steps count from 1 and the array from 0: step 2 shows steps[1].
  for (int i = 0; i < 4; ++i) ResultsText::SetActive(*steps[i], i + 1 == step);
}

}  // namespace Vornek::Quintar::UI
