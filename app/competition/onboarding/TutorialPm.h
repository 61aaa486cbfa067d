// The onboarding's step machine: opens the screen of the current step (at construction and
// when the step changes) and, on the complete-step trigger, moves to the next step first,
// so its screen opens at once, then tells the server which step was left.
//
//   TUTORIAL_GAME -> REGISTER -> REAL_GAME -> COMPLETED
#pragma once

#include <memory>

#include "app/profile/api/TutorialApiClient.h"
#include "app/profile/data/DataEnums.h"
#include "framework/core/BaseDisposable.h"
#include "framework/core/ReactiveTrigger.h"
#include "framework/core/Task.h"
#include "rx/ReactiveProperty.h"

namespace Vornek::Quintar::Tutorial {

class TutorialPm : public Framework::BaseDisposable {
 public:
  using Trigger = std::shared_ptr<Framework::Rx::ReactiveTrigger>;
  struct Ctx {
    std::shared_ptr<TutorialApiClient> tutorialApiClient;
    Trigger showStartTutorialGameScreen;
    Trigger showTutorialGameResultScreen;
    Trigger showProfileSettingsScreen;
    Trigger showStartRealTournamentScreen;
    std::shared_ptr<::Rx::ReactiveProperty<Data::TutorialStep>> currentStep;
    std::shared_ptr<Framework::Rx::IReadOnlyReactiveTrigger> completeStep;
  };

  // Throws ArgumentNullException for a missing member.
  static std::shared_ptr<TutorialPm> Create(Ctx ctx);

 private:
  explicit TutorialPm(Ctx ctx) : _ctx(std::move(ctx)) {}
  void OpenAtStart(Data::TutorialStep step);
  void OnStepChanged(Data::TutorialStep step);
  void OnCompleteStep();
  static Framework::Async::Task<> TellServerAsync(std::shared_ptr<TutorialPm> self, Data::TutorialStep left);

  Ctx _ctx;
};

}  // namespace Vornek::Quintar::Tutorial
