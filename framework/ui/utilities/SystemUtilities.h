#pragma once
// Device operations through the platform bridge: the app's page of the system settings, and
// the location permission. Android and iPhone each have their path; other platforms open no
// settings and have the location permission. Main thread only; permission answers arrive on
// the main thread.

#include <functional>

#include "framework/ui/utilities/PermissionState.h"

namespace Vornek::Framework::Utilities {

class SystemUtilities {
 public:
  static constexpr const char* ANDROID_APPLICATION_DETAILS_SETTINGS = "android.settings.APPLICATION_DETAILS_SETTINGS";
  static constexpr const char* ANDROID_CATEGORY_DEFAULT = "android.intent.category.DEFAULT";
  static constexpr int ANDROID_FLAG_ACTIVITY_NEW_TASK = 268435456;
  static constexpr const char* IOS_APPLICATION_SETTINGS_URL = "app-settings:";

  // Android: the system page of the app's details; iPhone: the app's settings address.
  static void OpenApplicationSettings();

  // Android: Granted at once when coarse location is already allowed, else the system
  // dialog for fine location. iPhone: the while-in-use location authorisation. Other
  // platforms (a desktop): Granted at once, no dialog. A null callback is allowed.
  static void RequestGeolocationPermission(std::function<void(PermissionState)> callback);

 private:
  enum class Os { Android, IPhone, Other };
  static Os CurrentOs();
};

}  // namespace Vornek::Framework::Utilities
