// The paged welcome screen: one content page, one page button and one next-page button per
// page, and each page button's locked, normal and selected looks. A page button shows its
// page once unlocked; a next-page button asks for the page after its own (the last one's
// asks past the end, which closes the screen).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "framework/core/BaseComponent.h"
#include "rx/ReactiveCommand.h"
#include "rx/ReactiveProperty.h"

namespace Vornek::Quintar::Games::UI {

class WelcomeScreenView : public Framework::BaseComponent {
 public:
  struct Ctx {
    std::shared_ptr<::Rx::IReactiveCommand<uint32_t>> showContentPage;
    std::shared_ptr<::Rx::IReactiveCommand<uint32_t>> unlockContentPage;
    std::shared_ptr<::Rx::IReadOnlyReactiveProperty<uint32_t>> currentContentPageIndex;
    std::shared_ptr<::Rx::IReadOnlyReactiveProperty<uint32_t>> unlockedContentPages;  // a count
  };

  // Editor-set, one entry per page.
  std::vector<Engine::GameObjectHandle> contentPages;
  std::vector<Engine::ComponentHandle<Engine::UI::Button>> buttons;
  std::vector<Engine::ComponentHandle<Engine::UI::Button>> nextPageButtons;
  std::vector<Engine::GameObjectHandle> buttonsLockedStates;
  std::vector<Engine::GameObjectHandle> buttonsNormalStates;
  std::vector<Engine::GameObjectHandle> buttonsSelectedStates;

  void SetCtx(Ctx ctx);
  uint32_t GetContentPagesCount() const { return static_cast<uint32_t>(contentPages.size()); }

 protected:
  void OnDestroyed() override;

 private:
  void ShowCurrent(uint32_t current);
  void ShowButtonStates(uint32_t current, uint32_t unlocked);

  Ctx _ctx;
};

}  // namespace Vornek::Quintar::Games::UI
