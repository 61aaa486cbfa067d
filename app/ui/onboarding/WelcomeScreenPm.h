// The welcome pages' logic: which page shows and how many are unlocked. The first page is
// unlocked (and reported) at construction; unlocking past the last page closes the screen.
#pragma once

#include <cstdint>
#include <memory>

#include "app/monetisation/analytics/QuintarAnalyticsService.h"
#include "framework/core/BaseDisposable.h"
#include "framework/core/ReactiveTrigger.h"
#include "rx/ReactiveCommand.h"
#include "rx/ReactiveProperty.h"

namespace Vornek::Quintar::UI {

class WelcomeScreenPm : public Framework::BaseDisposable {
 public:
  struct Ctx {
    std::shared_ptr<::Rx::IReactiveCommand<uint32_t>> showContentPage;
    std::shared_ptr<::Rx::IReactiveCommand<uint32_t>> unlockContentPage;
    std::shared_ptr<::Rx::ReactiveProperty<uint32_t>> currentContentPageIndex;
    std::shared_ptr<::Rx::ReactiveProperty<uint32_t>> unlockedContentPages;
    std::shared_ptr<Framework::Rx::ReactiveTrigger> closeScreenTrigger;
    std::shared_ptr<Analytics::QuintarAnalyticsService> analytics;
    uint32_t contentPagesCount = 0;
  };

  static constexpr const char* SHOW_STEP_FORMAT = "welcome_screen_show{0}";
  static constexpr const char* CONTINUE_STEP = "welcome_screen_continue";

  static std::shared_ptr<WelcomeScreenPm> Create(Ctx ctx);

 private:
  explicit WelcomeScreenPm(Ctx ctx) : _ctx(std::move(ctx)) {}
  void UnlockContentPage(uint32_t index);
  void ShowContentPage(uint32_t index);
  void Close();
  void Report(const std::string& step);

  Ctx _ctx;
};

}  // namespace Vornek::Quintar::UI
