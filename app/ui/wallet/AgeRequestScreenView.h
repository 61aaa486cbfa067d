// The age request: month, day and year of birth on three endless wheels (read every 0.1 s
// into the birthday), the confirm button (or its locked look while the player is too young
// or the date impossible), the under-age message, a push-notification switch and a label
// whose "Privacy" and "Terms" links open those pages.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/ui/menu/RichTextHyperlinks.h"
#include "app/ui/menu/Switch.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollWheelPicker.h"
#include "framework/core/BaseComponent.h"
#include "framework/core/ReactiveTrigger.h"
#include "framework/text/DateTime.h"
#include "rx/ReactiveCommand.h"
#include "rx/ReactiveProperty.h"

namespace Vornek::Quintar::UI {

class AgeRequestScreenView : public Framework::BaseComponent {
 public:
  struct Ctx {
    std::shared_ptr<::Rx::IReadOnlyReactiveProperty<bool>> nextButtonActive;
    std::shared_ptr<::Rx::IReadOnlyReactiveProperty<bool>> errorMessageActive;
    std::shared_ptr<::Rx::ReactiveProperty<Framework::DateTime>> birthdayDate;
    std::shared_ptr<::Rx::ReactiveProperty<bool>> notificationsDisabled;
    std::shared_ptr<Framework::Rx::ReactiveTrigger> showPrivacyPolicy;
    std::shared_ptr<Framework::Rx::ReactiveTrigger> showTerms;
    std::shared_ptr<::Rx::ReactiveCommand<>> closeScreenCommand;
    std::shared_ptr<::Rx::ReactiveCommand<>> saveAgeCommand;
  };

  // Translation keys of the month names, which the month wheel carries.
  static constexpr const char* JANUARY_TERM = "AgeRequest.January";
  static constexpr const char* FEBRUARY_TERM = "AgeRequest.February";
  static constexpr const char* MARCH_TERM = "AgeRequest.March";
  static constexpr const char* APRIL_TERM = "AgeRequest.April";
  static constexpr const char* MAY_TERM = "AgeRequest.May";
  static constexpr const char* JUNE_TERM = "AgeRequest.June";
  static constexpr const char* JULY_TERM = "AgeRequest.July";
  static constexpr const char* AUGUST_TERM = "AgeRequest.August";
  static constexpr const char* SEPTEMBER_TERM = "AgeRequest.September";
  static constexpr const char* OCTOBER_TERM = "AgeRequest.October";
  static constexpr const char* NOVEMBER_TERM = "AgeRequest.November";
  static constexpr const char* DECEMBER_TERM = "AgeRequest.December";
  static constexpr int FIRST_YEAR = 1960;
  static constexpr int LAST_YEAR = 2023;
  static constexpr double UPDATE_PERIOD_SECONDS = 0.1;

  // Editor-set.
  Engine::ComponentHandle<Engine::UI::Button> closeScreenButton;
  Engine::ComponentHandle<Engine::UI::Button> saveAgeButton;
  Engine::ComponentHandle<Engine::UI::Button> saveAgeLockedButton;
  Engine::ComponentHandle<Engine::UI::ScrollWheelPicker> monthScrollWheel;
  Engine::ComponentHandle<Engine::UI::ScrollWheelPicker> dayScrollWheel;
  Engine::ComponentHandle<Engine::UI::ScrollWheelPicker> yearScrollWheel;
  Engine::GameObjectHandle errorMessage;
  Engine::ComponentHandle<Switch> notificationsSwitch;
  Engine::ComponentHandle<RichTextHyperlinks> termsHyperlinks;

  void SetCtx(Ctx ctx);

 protected:
  void OnDestroyed() override;

 private:
  void InitScrollWheels();
  void InitHyperlinks();
  void UpdateBirthdayDateInput();

  Ctx _ctx;
  std::vector<std::string> monthNames;
  std::vector<int32_t> month;
  std::vector<int32_t> days;
  std::vector<int32_t> years;
};

}  // namespace Vornek::Quintar::UI
