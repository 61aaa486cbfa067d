/*
 * Turns the two page commands into writes to the current index and the unlocked count, and
 * notifies the close trigger at the end. The count never shrinks here.
 */
#include "app/ui/onboarding/WelcomeScreenPm.h"

#include "framework/text/Formatter.h"

namespace Vornek::Quintar::UI {

std::shared_ptr<WelcomeScreenPm> WelcomeScreenPm::Create(Ctx ctx) {
  auto pm = std::shared_ptr<WelcomeScreenPm>(new WelcomeScreenPm(std::move(ctx)));
  auto* raw = pm.get();
  pm->AddUnsafe(pm->_ctx.showContentPage->Subscribe([raw](const uint32_t& i) { raw->ShowContentPage(i); }));
  pm->AddUnsafe(pm->_ctx.unlockContentPage->Subscribe([raw](const uint32_t& i) { raw->UnlockContentPage(i); }));
  pm->UnlockContentPage(0);
  return pm;
}

// With 3 pages, asking for index 1 after page 0 raises the count to 2, reports
// "welcome_screen_show2" and shows page 1. Asking for 1 again only shows it, and 3 closes.
void WelcomeScreenPm::UnlockContentPage(uint32_t index) {
  if (IsDisposed()) return;
  if (index >= _ctx.contentPagesCount) {
    Close();
    return;
  }
  if (index >= _ctx.unlockedContentPages->Value()) {
    _ctx.unlockedContentPages->SetValue(index + 1);
    Report(Framework::Text::Formatter::Format(SHOW_STEP_FORMAT, index + 1));
  }
  _ctx.currentContentPageIndex->SetValue(index);
}

// A request for a page that is still locked is ignored.
void WelcomeScreenPm::ShowContentPage(uint32_t index) {
  if (index < _ctx.unlockedContentPages->Value()) _ctx.currentContentPageIndex->SetValue(index);
}

void WelcomeScreenPm::Close() {
  Report(CONTINUE_STEP);
  _ctx.closeScreenTrigger->Notify();
}

void WelcomeScreenPm::Report(const std::string& step) {
  if (_ctx.analytics) _ctx.analytics->TutorialStep(step);
}

}  // namespace Vornek::Quintar::UI
