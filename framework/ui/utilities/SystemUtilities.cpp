#include "framework/ui/utilities/SystemUtilities.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/Application.h"
#include "sdk/platform/Platform.h"

namespace Vornek::Framework::Utilities {

SystemUtilities::Os SystemUtilities::CurrentOs() {
  std::string platform = Engine::Application::Platform();
  std::transform(platform.begin(), platform.end(), platform.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (platform == "android") return Os::Android;
  if (platform == "ios" || platform == "iphoneplayer") return Os::IPhone;
  return Os::Other;
}

void SystemUtilities::OpenApplicationSettings() {
  auto& platform = Sdk::Platform::Current();
  switch (CurrentOs()) {
    case Os::Android:
      platform.StartActivity(Sdk::AndroidIntent{
          .action = ANDROID_APPLICATION_DETAILS_SETTINGS,
          .data = "package:" + platform.PackageName(),  // scheme "package", the package, no fragment
          .categories = {ANDROID_CATEGORY_DEFAULT},
          .flags = ANDROID_FLAG_ACTIVITY_NEW_TASK,
      });
      break;
    case Os::IPhone:
      platform.OpenURL(IOS_APPLICATION_SETTINGS_URL);
      break;
    case Os::Other:
      break;
  }
}

namespace {

// The dialog reports through one of three callbacks; the caller hears exactly one answer.
Sdk::PermissionCallbacks Report(std::function<void(PermissionState)> callback) {
  auto shared = std::make_shared<std::function<void(PermissionState)>>(std::move(callback));
  auto as = [shared](PermissionState state) {
    return [shared, state](const std::string&) {
      if (*shared) std::exchange(*shared, nullptr)(state);
    };
  };
  return {as(PermissionState::Granted), as(PermissionState::Denied), as(PermissionState::DeniedAndDontAskAgain)};
}

// Granted at once when `granted` is already allowed, else the system dialog for `asked`.
void RequestPermission(std::string_view granted, std::string_view asked, std::function<void(PermissionState)> callback) {
  auto& platform = Sdk::Platform::Current();
  if (platform.HasUserAuthorizedPermission(granted)) {
    if (callback) callback(PermissionState::Granted);
    return;
  }
  platform.RequestUserPermission(std::string(asked), Report(std::move(callback)));
}

}  // namespace

void SystemUtilities::RequestGeolocationPermission(std::function<void(PermissionState)> callback) {
  switch (CurrentOs()) {
    case Os::Android:
      RequestPermission(Sdk::Platform::ANDROID_COARSE_LOCATION, Sdk::Platform::ANDROID_FINE_LOCATION, std::move(callback));
      break;
    case Os::IPhone:
      RequestPermission(Sdk::Platform::IOS_LOCATION_WHEN_IN_USE, Sdk::Platform::IOS_LOCATION_WHEN_IN_USE,
                        std::move(callback));
      break;
    case Os::Other:
      // A desktop has no location permission to ask for. Without an answer the check that
      // waits on it (the withdraw gate, under its modal waiting overlay) would hang the app.
      if (callback) callback(PermissionState::Granted);
      break;
  }
}

}  // namespace Vornek::Framework::Utilities
