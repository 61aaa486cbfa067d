// The signed-in player's profile operations on the profile host: profile and account,
// passwords, server-synced properties, session, version and withdraw. Each method is one
// POST; authorised bodies get the current "id" and "token" when the method is called. The
// two password-reset calls go without credentials. Failures fault the task (logged once by
// the base); callers decide what they mean.
//
//   auto client = std::make_shared<ProfileApiClient>(settings.ProfileApiHost(), authData);
//   auto request = client->GetProfileAsync();
//   auto profile = co_await request;
#pragma once

#include <memory>
#include <string>

#include "app/profile/api/ProfileRequestData.h"
#include "app/profile/api/ProfileResponseData.h"
#include "app/profile/data/InputData.h"
#include "framework/http/BaseAuthorizedApiClient.h"
#include "framework/startup/AppMetadata.h"

namespace Vornek::Quintar {

class ProfileApiClient : public Framework::Networking::BaseAuthorizedApiClient {
 public:
  ProfileApiClient(std::string apiUri, std::shared_ptr<AuthenticationDataProperty> authData);

  Task<std::shared_ptr<ProfileGetResponseData>> GetProfileAsync();                  // "profile/info"
  Task<void> SetProperty(SendSetPropertyData data);                                   // "profile/set-property"
  Task<void> ChangeNameAsync(std::string name);                                       // "profile/change-name"
  Task<void> ChangeAvatarAsync(std::string avatarImage);                              // "profile/change-avatar"
  // Binds the address; the password travels later, with the confirmation code.
  Task<void> SignUpAsync(std::string email);                                          // "profile/bind-email"
  // Answers the confirmed account's id and token, which replace the player's.
  Task<std::shared_ptr<SetEmailCodeResponseData>> SendEmailCodeAsync(SendEmailCodeData data);  // "profile/confirm-email-bind"
  // Sends the reset code by e-mail. Not authorised.
  Task<void> SendResetPasswordEmailAsync(std::string email);                          // "profile/confirm-password-reset"
  // Sets the new password with the code. Not authorised.
  Task<void> ResetPasswordAsync(ResetPasswordData data);                              // "profile/reset-password"
  // Answers only a new token; the id stays.
  Task<std::shared_ptr<ChangePasswordResponseData>> ChangePasswordAsync(Data::ChangePasswordData data);  // "profile/change-password"
  Task<void> RemoveAccount();                                                         // "profile/remove"
  // The environment goes out as "build".
  Task<void> SetVersion(Data::AppMetadata metadata);                                  // "profile/set-version"
  Task<std::shared_ptr<UpdateSessionResponseData>> UpdateSession();                   // "profile/update-session"
  Task<std::shared_ptr<GetWithdrawalAvailableItemsResponseData>> GetWithdrawalAvailableItems();  // "withdraw/amount"
  // Sent once: the transport never repeats a payout.
  Task<void> WithdrawAsync(Data::WithdrawData data);                                  // "withdraw/create"
};

}  // namespace Vornek::Quintar
