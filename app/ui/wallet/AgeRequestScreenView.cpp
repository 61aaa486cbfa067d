/*
 * Polls three scroll wheels on a timer and writes the date they show into the shared birthday
 * property. The button and error states come back through subscriptions, so the view never judges
 * the age itself. SetCtx stores the context first, then binds the buttons and subscriptions, and
 * fills the wheels and links last. The number lists run parallel to the wheel entries, which lets
 * a wheel index be read as a month, day or year.
 */
#include "app/ui/wallet/AgeRequestScreenView.h"

#include "app/ui/theme/UiBind.h"
#include "rx/AddTo.h"
#include "rx/Timers.h"

namespace Vornek::Quintar::UI {

namespace {

// The wheel's entry at its current index, or none.
std::optional<int32_t> Picked(const Engine::ComponentHandle<Engine::UI::ScrollWheelPicker>& wheel,
                              const std::vector<int32_t>& entries) {
  auto* picker = wheel.Get();
  if (!picker) return std::nullopt;
  const int index = picker->SelectedIndex();
  // An index outside the list counts as no pick. Index 1 on the month wheel, for example, gives 2,
  // the entry shown with the February key.
  if (index < 0 || index >= static_cast<int>(entries.size())) return std::nullopt;
  return entries[index];
}

}  // namespace

void AgeRequestScreenView::SetCtx(Ctx ctx) {
  _ctx = std::move(ctx);
  monthNames = {JANUARY_TERM, FEBRUARY_TERM, MARCH_TERM,     APRIL_TERM,   MAY_TERM,      JUNE_TERM,
                JULY_TERM,    AUGUST_TERM,   SEPTEMBER_TERM, OCTOBER_TERM, NOVEMBER_TERM, DECEMBER_TERM};
  // InitScrollWheels appends to these lists, so they are emptied first; leftovers from an earlier
  // call would make them longer than one round of entries.
  month.clear();
  days.clear();
  years.clear();

  UiBind::OnClick(closeScreenButton, [this] {
    if (_ctx.closeScreenCommand) _ctx.closeScreenCommand->Execute();
  });
  UiBind::OnClick(saveAgeButton, [this] {
    if (_ctx.saveAgeCommand) _ctx.saveAgeCommand->Execute();
  });
  if (_ctx.nextButtonActive)
    ::Rx::AddTo(_ctx.nextButtonActive->Subscribe([this](const bool& active) {
      // The two buttons get opposite states, so the locked look takes the place of the confirm
      // button.
      UiBind::Show(saveAgeButton, active);
      UiBind::Show(saveAgeLockedButton, !active);
    }),
                *this);
  if (_ctx.errorMessageActive)
    ::Rx::AddTo(_ctx.errorMessageActive->Subscribe([this](const bool& active) { UiBind::Show(errorMessage, active); }),
                *this);
  ::Rx::AddTo(
      ::Rx::Observable::Interval(Engine::TimeKind::Real, UPDATE_PERIOD_SECONDS)->Subscribe([this](const uint64_t&) {
        UpdateBirthdayDateInput();
      }),
      *this);
  if (auto* toggle = notificationsSwitch.Get(); toggle && _ctx.notificationsDisabled) {
    // The switch shows the opposite of the stored flag: on means notificationsDisabled is false,
    // and the handler inverts it again when writing back.
    toggle->SetActive(!_ctx.notificationsDisabled->Value());
    // No permission prompt here: the switch only records the player's wish.
    toggle->OnActiveChanged = [disabled = _ctx.notificationsDisabled](bool on) { disabled->SetValue(!on); };
  }
  InitScrollWheels();
  InitHyperlinks();
}

void AgeRequestScreenView::InitScrollWheels() {
  for (int32_t m = 1; m <= 12; ++m) month.push_back(m);
  // The day wheel offers 31 days for every month; impossible combinations are sorted out when the
  // date is built. The year loop includes both ends, 1960 to 2023, which makes 64 entries.
  for (int32_t d = 1; d <= 31; ++d) days.push_back(d);
  for (int32_t y = FIRST_YEAR; y <= LAST_YEAR; ++y) years.push_back(y);
  const auto init = [](Engine::UI::ScrollWheelPicker* picker, std::vector<std::string> entries) {
    if (!picker) return;
    const int count = static_cast<int>(entries.size());
    picker->SetEndless(true);
    picker->SetOptions(std::move(entries));
    // An endless wheel started at its entry count sits on its first entry.
    picker->SetSelectedIndex(count);
  };
  const auto asText = [](const std::vector<int32_t>& numbers) {
    std::vector<std::string> texts;
    for (int32_t n : numbers) texts.push_back(std::to_string(n));
    return texts;
  };
  init(monthScrollWheel.Get(), monthNames);
  init(dayScrollWheel.Get(), asText(days));
  init(yearScrollWheel.Get(), asText(years));
}

void AgeRequestScreenView::InitHyperlinks() {
  auto* links = termsHyperlinks.Get();
  if (!links) return;
  auto privacy = _ctx.showPrivacyPolicy;
  auto terms = _ctx.showTerms;
  // The handler already on the label is moved into the new one and runs first, so its reaction to
  // a click is kept. The triggers are captured directly, so the handler does not need this view.
  links->onLinkClick = [previous = std::move(links->onLinkClick), privacy, terms](const std::string& id) {
    if (previous) previous(id);
    if (id == "Privacy" && privacy) privacy->Notify();
    if (id == "Terms" && terms) terms->Notify();
  };
}

// A day the month does not have (February 30) is no birthday: the current time stands in,
// which no player is old enough for.
void AgeRequestScreenView::UpdateBirthdayDateInput() {
  if (!_ctx.birthdayDate) return;
  const auto m = Picked(monthScrollWheel, month);
  const auto d = Picked(dayScrollWheel, days);
  const auto y = Picked(yearScrollWheel, years);
  // A missing wheel or an index out of range leaves this empty, just as an impossible date such as
  // April 31 does, and all of them end in the current time.
  std::optional<Framework::DateTime> picked;
  if (m && d && y) picked = Framework::FromCivil({.year = *y, .month = *m, .day = *d});
  _ctx.birthdayDate->SetValue(picked ? *picked : Framework::LocalNow());
}

void AgeRequestScreenView::OnDestroyed() {
  // These handlers sit on other components and hold shared triggers and properties, so they are
  // cleared here to let go of them.
  if (auto* links = termsHyperlinks.Get()) links->onLinkClick = nullptr;
  if (auto* toggle = notificationsSwitch.Get()) toggle->OnActiveChanged = nullptr;
  _ctx = {};
  BaseComponent::OnDestroyed();
}

}  // namespace Vornek::Quintar::UI
