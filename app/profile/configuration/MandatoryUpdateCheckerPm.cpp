/*
 * Runs one version comparison for two sources, a newly published configuration and an explicit
 * request, with the mode kept in `versionCheckType`. The mode starts as INIT, each check leaves it
 * at IN_APP, and a request sets it back to INIT first. A configuration that arrives with
 * continuous checks allowed before any check has run is therefore still checked as INIT.
 */
#include "app/profile/configuration/MandatoryUpdateCheckerPm.h"

#include <charconv>
#include <vector>

#include "engine/Application.h"
#include "framework/startup/Root.h"

namespace Vornek::Quintar {

namespace {

constexpr std::string_view kRawVersionSplitters = ".,/";

// A minus sign is dropped like any other character, so no part of a version can be negative.
bool IsKept(char c) { return (c >= '0' && c <= '9') || kRawVersionSplitters.find(c) != std::string_view::npos; }

// A piece that is empty or does not fit 32 bits reads as 0.
int32_t ParsePiece(std::string_view piece) {
  int32_t value = 0;
  const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
  if (error != std::errc() || end != piece.data() + piece.size()) return 0;
  return value;
}

}  // namespace

std::shared_ptr<MandatoryUpdateCheckerPm> MandatoryUpdateCheckerPm::Create(Ctx ctx) {
  std::shared_ptr<MandatoryUpdateCheckerPm> pm(new MandatoryUpdateCheckerPm(std::move(ctx)));
  pm->Start();
  return pm;
}

// The subscriptions are this Pm's own, so they may bind `this`.
void MandatoryUpdateCheckerPm::Start() {
  if (_ctx.commonConfiguration)
    AddUnsafe(_ctx.commonConfiguration->Subscribe(
        [this](const Data::CommonConfigurationPtr& configuration) { OnCommonConfigurationUpdated(configuration); }));
  if (_ctx.onMandatoryUpdateCheckRequest)
    AddUnsafe(_ctx.onMandatoryUpdateCheckRequest->Subscribe(
        [this](const std::function<void(bool)>& callback) { OnMandatoryUpdateCheckRequest(callback); }));
}

void MandatoryUpdateCheckerPm::OnCommonConfigurationUpdated(const Data::CommonConfigurationPtr& configuration) {
  // Subscribing replays the current value, which is null until the first answer.
  if (!configuration) return;
  // A missing property counts as not allowed. The flag is only read here, not subscribed to, so
  // turning it on starts no check by itself; the next published configuration does.
  if (!_ctx.continuousUpdateCheckAllowed || !_ctx.continuousUpdateCheckAllowed->Value()) return;
  CheckMandatoryUpdate(versionCheckType);
}

void MandatoryUpdateCheckerPm::OnMandatoryUpdateCheckRequest(const std::function<void(bool)>& callback) {
  versionCheckType = VersionCheckType::INIT;
  const bool required = CheckMandatoryUpdate(versionCheckType);
  // Runs after `mandatoryUpdateChecked` has been raised inside the check, so the requester gets
  // its answer after the event.
  if (callback) callback(required);
}

bool MandatoryUpdateCheckerPm::CheckMandatoryUpdate(VersionCheckType type) {
  // May be null when a request comes early: the check then runs against empty minimums, finds no
  // update required and still raises the event.
  const Data::CommonConfigurationPtr configuration = _ctx.commonConfiguration ? _ctx.commonConfiguration->Value() : nullptr;
  const std::string platform = Framework::Root::MetadataPlatform(Engine::Application::Platform());
  std::shared_ptr<const Data::PlatformConfiguration> selected;
  if (platform == "ios") {
    if (configuration) selected = configuration->iOSConfiguration;
  } else if (platform == "android") {
    if (configuration) selected = configuration->androidConfiguration;
  } else {
    // Reads as 0.0.0, and since no part is negative, no app version is lower: other platforms
    // never require an update.
    selected = std::make_shared<const Data::PlatformConfiguration>("0.0", "0.0");
  }
  // A configuration without this platform's minimums sets none.
  if (!selected) selected = std::make_shared<const Data::PlatformConfiguration>();
  platformConfiguration = selected;

  bool required = false;
  if (type == VersionCheckType::IN_APP) {
    required = IsUpdateRequired(selected->minHardVersion);
  } else {
    // With app 1.4.0, soft 1.5.0 and hard 1.2.0 this gives true, while the IN_APP branch gives
    // false.
    required = IsUpdateRequired(selected->minSoftVersion) || IsUpdateRequired(selected->minHardVersion);
  }
  if (_ctx.mandatoryUpdateChecked) _ctx.mandatoryUpdateChecked->Notify({required, type});
  versionCheckType = VersionCheckType::IN_APP;
  return required;
}

bool MandatoryUpdateCheckerPm::IsUpdateRequired(std::string_view minimum) {
  return IsUpdateRequired(Engine::Application::Version(), minimum);
}

bool MandatoryUpdateCheckerPm::IsUpdateRequired(std::string_view appVersion, std::string_view minimum) {
  // Parts compare as numbers, major first, then minor, then patch: 1.9.0 is lower than 1.10.0.
  // Equal versions require no update.
  return ParseRawVersion(appVersion) < ParseRawVersion(minimum);
}

MandatoryUpdateCheckerPm::Version MandatoryUpdateCheckerPm::ParseRawVersion(std::string_view raw) {
  std::string kept;
  kept.reserve(raw.size());
  for (char c : raw)
    if (IsKept(c)) kept.push_back(c);

  // Split keeping empty pieces; only the first three count.
  int32_t parts[3] = {0, 0, 0};
  size_t start = 0;
  for (int index = 0; index < 3 && start <= kept.size(); ++index) {
    const size_t end = kept.find_first_of(kRawVersionSplitters, start);
    const size_t stop = end == std::string::npos ? kept.size() : end;
    parts[index] = ParsePiece(std::string_view(kept).substr(start, stop - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return {parts[0], parts[1], parts[2]};
}

}  // namespace Vornek::Quintar
