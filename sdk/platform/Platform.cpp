/*
 * Records what the app asks of the device and plays the player's part in permission dialogs.
 * RequestUserPermission turns a scripted outcome and the choice stored for that permission into
 * one of three callbacks. Grants from a request and from SetAuthorized both go through Authorize,
 * which fills the set that HasUserAuthorizedPermission reads.
 */
#include "sdk/platform/Platform.h"

#include <utility>

namespace Sdk {

std::string_view ToString(PermissionAnswer answer) {
  switch (answer) {
    case PermissionAnswer::Granted: return "Granted";
    case PermissionAnswer::Denied: return "Denied";
    case PermissionAnswer::DeniedAndDontAskAgain: return "DeniedAndDontAskAgain";
  }
  return "Unknown";
}

void Platform::StartActivity(AndroidIntent intent) {
  // Joined into one recorded argument: categories A and B become "A,B", and no categories give an
  // empty text.
  std::string categories;
  for (const auto& category : intent.categories) {
    if (!categories.empty()) categories += ',';
    categories += category;
  }
  // Recorded before the move below empties the intent.
  calls_.Record("StartActivity", intent.action, intent.data, categories, intent.flags);
  startedActivities_.push_back(std::move(intent));
}

void Platform::OpenURL(std::string url) {
  calls_.Record("OpenURL", url);
  openedUrls_.push_back(std::move(url));
}

bool Platform::HasUserAuthorizedPermission(std::string_view permission) {
  calls_.Record("HasUserAuthorizedPermission", permission);
  return authorized_.contains(permission);
}

void Platform::RequestUserPermission(std::string permission, PermissionCallbacks callbacks) {
  calls_.Record("RequestUserPermission", permission);
  // `this` is safe here: the script drops its answers once this stand-in is gone.
  answers_.Respond("RequestUserPermission", [this, permission = std::move(permission),
                                             callbacks = std::move(callbacks)](const Outcome& outcome) {
    // A failed outcome keeps this value, whatever choice is stored.
    PermissionAnswer answer = PermissionAnswer::Denied;
    if (outcome.succeeded) {
      // The choice is looked up when the answer runs, so one set after the request but before its
      // answer still counts.
      auto it = choices_.find(permission);
      answer = it == choices_.end() ? PermissionAnswer::Granted : it->second;
    }
    // Authorized before the callback, so a check made inside it already returns true.
    if (answer == PermissionAnswer::Granted) Authorize(permission);
    const auto& callback = answer == PermissionAnswer::Granted ? callbacks.permissionGranted
                           : answer == PermissionAnswer::Denied ? callbacks.permissionDenied
                                                                : callbacks.permissionDeniedAndDontAskAgain;
    if (callback) callback(permission);
  });
}

void Platform::SetAuthorized(std::string_view permission, bool authorized) {
  if (authorized) {
    Authorize(permission);
  } else if (auto it = authorized_.find(permission); it != authorized_.end()) {
    // Takes away just the named permission: removing fine location leaves the coarse one granted
    // with it.
    authorized_.erase(it);
  }
}

void Platform::SetPermissionAnswer(std::string_view permission, PermissionAnswer answer) {
  choices_.insert_or_assign(std::string(permission), answer);
}

void Platform::Authorize(std::string_view permission) {
  authorized_.emplace(permission);
  if (permission == ANDROID_FINE_LOCATION) authorized_.emplace(ANDROID_COARSE_LOCATION);
}

}  // namespace Sdk
