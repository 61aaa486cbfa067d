/*
 * Keeps the tab buttons and the tab carousel in step and opens the tab a launch link asks for. A
 * button click or a link goes through ShowTab, which sets the buttons and moves the carousel; a
 * change reported by the carousel goes through SetActiveTabButton, which sets the buttons only.
 * SetCtx wires the buttons, then the carousel, then the startup settings, and that order matters.
 */
#include "app/ui/menu/MainMenuScreenView.h"

#include "rx/AddTo.h"

namespace Vornek::Quintar::UI {

namespace {

void SetActive(const Engine::GameObjectHandle& object, bool active) {
  if (auto* o = object.Get()) o->SetActive(active);
}

// The return after the switch catches a value outside the enum and sends it to the main tab.
uint32_t IndexOf(MainMenuTabType kind) {
  switch (kind) {
    case MainMenuTabType::Tournament: return MainMenuScreenView::MAIN_TAB_INDEX;
    case MainMenuTabType::Recent: return MainMenuScreenView::RECENT_TAB_INDEX;
    case MainMenuTabType::Withdraw: return MainMenuScreenView::WITHDRAW_TAB_INDEX;
  }
  return MainMenuScreenView::MAIN_TAB_INDEX;
}

}  // namespace

void MainMenuScreenView::SetCtx(Ctx ctx) {
  _ctx = std::move(ctx);
  const std::pair<Engine::ComponentHandle<Engine::UI::Button>*, MainMenuTabType> buttons[] = {
      {&selectFreeTournamentTabButton, MainMenuTabType::Tournament},
      {&selectRecentTabButton, MainMenuTabType::Recent},
      {&selectWithdrawTabButton, MainMenuTabType::Withdraw}};
  // The init-capture copies kind, so each handler keeps its own tab after the loop has ended.
  for (auto [button, kind] : buttons)
    if (auto* b = button->Get()) b->AddOnClick([this, kind = kind] { ShowTab(kind, true); });
  if (auto* carousel = tabsCarouselView.Get()) {
    // Added before Init so that a tab reported during the layout already reaches the buttons. The
    // listener is kept because it captures this and OnDestroyed must remove it.
    _tabChangedListener = carousel->selectedTabChanged.Add([this](uint32_t index) { SetActiveTabButton(index); });
    // Laid out now: a launch link's tab must not be undone by the carousel's first report.
    carousel->Init();
  }
  // Comes last because subscribing delivers the current settings at once, and that may call
  // ShowTab, which needs the carousel ready.
  if (_ctx.startupSettings)
    ::Rx::AddTo(_ctx.startupSettings->Subscribe(
                    [this](const Framework::StartupSettings& settings) { TryOpenTabByStartupSettings(settings); }),
                *this);
}

// The buttons change right away, without waiting for the carousel to arrive; with no carousel they
// are all that changes.
void MainMenuScreenView::ShowTab(MainMenuTabType kind, bool isSmooth) {
  ShowTabButtons(kind);
  auto* carousel = tabsCarouselView.Get();
  if (!carousel) return;
  if (isSmooth)
    carousel->SwitchTabSmooth(IndexOf(kind));
  else
    carousel->SwitchTab(IndexOf(kind));
}

// Must not call ShowTab, which would answer the carousel's own report with another switch. An
// index without a tab leaves the buttons as they are.
void MainMenuScreenView::SetActiveTabButton(uint32_t index) {
  switch (index) {
    case MAIN_TAB_INDEX: ShowTabButtons(MainMenuTabType::Tournament); break;
    case RECENT_TAB_INDEX: ShowTabButtons(MainMenuTabType::Recent); break;
    case WITHDRAW_TAB_INDEX: ShowTabButtons(MainMenuTabType::Withdraw); break;
    default: break;
  }
}

// Sets both groups of every tab, so one call is enough from any earlier state: Recent shows its
// selected group and the deselected groups of the other two.
void MainMenuScreenView::ShowTabButtons(MainMenuTabType kind) {
  SetActive(selectedFreeTournamentTabButtonGroup, kind == MainMenuTabType::Tournament);
  SetActive(deselectedFreeTournamentTabButtonGroup, kind != MainMenuTabType::Tournament);
  SetActive(selectedRecentTabButtonGroup, kind == MainMenuTabType::Recent);
  SetActive(deselectedRecentTabButtonGroup, kind != MainMenuTabType::Recent);
  SetActive(selectedWithdrawTabButtonGroup, kind == MainMenuTabType::Withdraw);
  SetActive(deselectedWithdrawTabButtonGroup, kind != MainMenuTabType::Withdraw);
}

void MainMenuScreenView::TryOpenTabByStartupSettings(const Framework::StartupSettings& settings) {
  // Settings that arrive before the tutorial is completed are dropped; a later change of the step
  // does not bring them back.
  if (!_ctx.tutorialStep || _ctx.tutorialStep->Value() != Data::TutorialStep::COMPLETED) return;
  if (settings.targetPath != STARTUP_TARGET_PATH) return;
  auto screen = settings.arguments.find(STARTUP_SCREEN_KEY);
  if (screen == settings.arguments.end() || screen->second != STARTUP_SCREEN_MAIN) return;
  // Reported only once the path and the screen have matched, so a link meant for another target is
  // not counted here.
  if (auto push = settings.arguments.find(STARTUP_PUSH_ID_KEY); push != settings.arguments.end() && _ctx.analytics)
    _ctx.analytics->NotificationAppOpen(push->second);
  // Stays in force when the link has no tab argument or one that matches none of the three names.
  MainMenuTabType tab = _ctx.initialTabType;
  if (auto requested = settings.arguments.find(STARTUP_TAB_KEY); requested != settings.arguments.end()) {
    if (requested->second == STARTUP_TAB_MAIN)
      tab = MainMenuTabType::Tournament;
    else if (requested->second == STARTUP_TAB_RECENT)
      tab = MainMenuTabType::Recent;
    else if (requested->second == STARTUP_TAB_WALLET)
      tab = MainMenuTabType::Withdraw;
  }
  ShowTab(tab, true);
}

void MainMenuScreenView::OnDestroyed() {
  // The carousel may already be gone by now, hence the check.
  if (auto* carousel = tabsCarouselView.Get()) carousel->selectedTabChanged.Remove(_tabChangedListener);
  _ctx = {};
  BaseComponent::OnDestroyed();
}

}  // namespace Vornek::Quintar::UI
