/*
 * Decides which onboarding screen comes next and announces it through triggers, without knowing
 * the screens themselves. The state lives in the shared currentStep property: completing a step
 * writes the next value, and the subscription to that property requests the matching screen. The
 * server hears of the step left behind only after that.
 */
#include "app/competition/onboarding/TutorialPm.h"

#include <exception>

#include "framework/core/Debug.h"
#include "framework/core/Exceptions.h"

namespace Vornek::Quintar::Tutorial {

using Data::TutorialStep;

std::shared_ptr<TutorialPm> TutorialPm::Create(Ctx ctx) {
  // All seven members are checked before the object is built, so the other methods can use them
  // without null checks. The string is the name the exception carries.
  for (const auto& [member, name] :
       {std::pair{static_cast<bool>(ctx.tutorialApiClient), "tutorialApiClient"},
        {static_cast<bool>(ctx.showStartTutorialGameScreen), "showStartTutorialGameScreen"},
        {static_cast<bool>(ctx.showTutorialGameResultScreen), "showTutorialGameResultScreen"},
        {static_cast<bool>(ctx.showProfileSettingsScreen), "showProfileSettingsScreen"},
        {static_cast<bool>(ctx.showStartRealTournamentScreen), "showStartRealTournamentScreen"},
        {static_cast<bool>(ctx.currentStep), "currentStep"},
        {static_cast<bool>(ctx.completeStep), "completeStep"}})
    if (!member) throw Framework::ArgumentNullException(name);
  auto pm = std::shared_ptr<TutorialPm>(new TutorialPm(std::move(ctx)));
  // The callbacks hold a raw pointer because a shared one, stored in the machine's own
  // subscriptions, would keep the machine alive for good.
  auto* raw = pm.get();
  pm->OpenAtStart(pm->_ctx.currentStep->Value());
  // Skip(1) drops the current value, which the property delivers on subscribing. Without it a
  // start at REGISTER would open the profile screen twice.
  pm->AddUnsafe(
      pm->_ctx.currentStep->Skip(1)->Subscribe([raw](const TutorialStep& step) { raw->OnStepChanged(step); }));
  pm->AddUnsafe(pm->_ctx.completeStep->Subscribe([raw] { raw->OnCompleteStep(); }));
  return pm;
}

// Differs from OnStepChanged only at REAL_GAME: at a start no tutorial game has just been played,
// so the result is passed over.
void TutorialPm::OpenAtStart(TutorialStep step) {
  switch (step) {
    case TutorialStep::TUTORIAL_GAME: _ctx.showStartTutorialGameScreen->Notify(); break;
    case TutorialStep::REGISTER: _ctx.showProfileSettingsScreen->Notify(); break;
    case TutorialStep::REAL_GAME: _ctx.showStartRealTournamentScreen->Notify(); break;
    case TutorialStep::COMPLETED: break;
  }
}

// Reaching the real-game step during play shows the tutorial tournament's result first; its
// close leads on to the real tournament.
void TutorialPm::OnStepChanged(TutorialStep step) {
  switch (step) {
    case TutorialStep::TUTORIAL_GAME: _ctx.showStartTutorialGameScreen->Notify(); break;
    case TutorialStep::REGISTER: _ctx.showProfileSettingsScreen->Notify(); break;
    case TutorialStep::REAL_GAME: _ctx.showTutorialGameResultScreen->Notify(); break;
    case TutorialStep::COMPLETED: break;
  }
}

void TutorialPm::OnCompleteStep() {
  const TutorialStep left = _ctx.currentStep->Value();
  if (left == TutorialStep::COMPLETED) return;
  // Relies on the enum values being consecutive and in playing order: leaving REGISTER gives
  // REAL_GAME. The check above keeps COMPLETED from running past the end.
  _ctx.currentStep->SetValue(static_cast<TutorialStep>(static_cast<int>(left) + 1));
  // SetValue runs the subscribers, and one of them may dispose this machine; no request is started
  // then.
  if (IsDisposed()) return;
  // The shared pointer keeps the machine alive until the request has finished.
  TellServerAsync(std::static_pointer_cast<TutorialPm>(shared_from_this()), left);
}

// Not retried: the local step stays advanced, and the server's status is read again at the
// next start.
Framework::Async::Task<> TutorialPm::TellServerAsync(std::shared_ptr<TutorialPm> self, TutorialStep left) {
  // The caller drops the returned task, so a failure has to be caught and logged here or it would
  // go unnoticed.
  std::exception_ptr failure;
  try {
    // Leaving TUTORIAL_GAME matches neither branch, so nothing is sent for it from here.
    if (left == TutorialStep::REGISTER) {
      auto call = self->KeepOperation(self->_ctx.tutorialApiClient->CompleteRegisterStepAsync());
      co_await call;
    } else if (left == TutorialStep::REAL_GAME) {
      auto call = self->KeepOperation(self->_ctx.tutorialApiClient->CompleteRealGameStepAsync());
      co_await call;
    }
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) Debug::LogException(failure);
}

}  // namespace Vornek::Quintar::Tutorial
