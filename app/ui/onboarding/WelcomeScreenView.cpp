/*
 * Shows one content page at a time and draws the page buttons from two observed numbers, the
 * current index and the unlocked count. Clicks don't change the look themselves: they execute a
 * command, and the redraw comes back through the properties. The number of content pages sets the
 * length of the loops, and entries missing from a shorter list are skipped.
 */
#include "app/ui/onboarding/WelcomeScreenView.h"

#include "rx/AddTo.h"

namespace Vornek::Quintar::Games::UI {

namespace {
void SetActive(const std::vector<Engine::GameObjectHandle>& objects, size_t i, bool active) {
  if (i < objects.size())
    if (auto* o = objects[i].Get()) o->SetActive(active);
}
}  // namespace

void WelcomeScreenView::SetCtx(Ctx ctx) {
  _ctx = std::move(ctx);
  for (size_t i = 0; i < contentPages.size(); ++i) {
    SetActive(contentPages, i, false);
    SetActive(buttonsLockedStates, i, true);
    SetActive(buttonsNormalStates, i, false);
    SetActive(buttonsSelectedStates, i, false);
    const auto page = static_cast<uint32_t>(i);
    if (i < buttons.size())
      if (auto* button = buttons[i].Get())
        button->AddOnClick([this, page] {
          if (_ctx.showContentPage) _ctx.showContentPage->Execute(page);
        });
    if (i < nextPageButtons.size())
      if (auto* button = nextPageButtons[i].Get())
        button->AddOnClick([this, page] {
          if (_ctx.unlockContentPage) _ctx.unlockContentPage->Execute(page + 1);
        });
  }
  if (_ctx.currentContentPageIndex)
    ::Rx::AddTo(_ctx.currentContentPageIndex->Subscribe([this](const uint32_t& current) { ShowCurrent(current); }),
                *this);
  if (_ctx.unlockedContentPages)
    ::Rx::AddTo(_ctx.unlockedContentPages->Subscribe([this](const uint32_t& unlocked) {
      ShowButtonStates(_ctx.currentContentPageIndex ? _ctx.currentContentPageIndex->Value() : 0, unlocked);
    }),
                *this);
}

void WelcomeScreenView::ShowCurrent(uint32_t current) {
  for (size_t i = 0; i < contentPages.size(); ++i) SetActive(contentPages, i, i == current);
  ShowButtonStates(current, _ctx.unlockedContentPages ? _ctx.unlockedContentPages->Value() : 0);
}

// With 3 pages, current 1 and unlocked 2, button 0 is normal, 1 selected and 2 locked. Selected
// wins over the other two, so each button has exactly one look even while the index and the count,
// which change one after the other, don't agree yet.
void WelcomeScreenView::ShowButtonStates(uint32_t current, uint32_t unlocked) {
  for (size_t i = 0; i < contentPages.size(); ++i) {
    SetActive(buttonsLockedStates, i, i != current && i >= unlocked);
    SetActive(buttonsNormalStates, i, i < unlocked && i != current);
    SetActive(buttonsSelectedStates, i, i == current);
  }
}

void WelcomeScreenView::OnDestroyed() {
  _ctx = {};
  BaseComponent::OnDestroyed();
}

}  // namespace Vornek::Quintar::Games::UI
