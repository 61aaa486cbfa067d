/*
 * Turns each profile operation into one POST: a method fills a request record where the call needs
 * one, picks the path and returns the base's task without awaiting it. The answer therefore goes
 * straight to the caller, and no result is stored here. Request records end with the call, so the
 * base must not refer to them once it has returned the task.
 */
#include "app/profile/api/ProfileApiClient.h"

namespace Vornek::Quintar {

// The property itself is shared, not its present value, so calls made after a sign-in carry the
// new pair from this same client.
ProfileApiClient::ProfileApiClient(std::string apiUri, std::shared_ptr<AuthenticationDataProperty> authData)
    : BaseAuthorizedApiClient(std::move(apiUri), std::move(authData)) {}

ProfileApiClient::Task<std::shared_ptr<ProfileGetResponseData>> ProfileApiClient::GetProfileAsync() {
  return PostWithAuthAndDeserializeToAsync<std::shared_ptr<ProfileGetResponseData>>("profile/info");
}

ProfileApiClient::Task<void> ProfileApiClient::SetProperty(SendSetPropertyData data) {
  return PostWithAuthAsync("profile/set-property", data);
}

ProfileApiClient::Task<void> ProfileApiClient::ChangeNameAsync(std::string name) {
  SetNameRequestData request;
  request.name = std::move(name);
  return PostWithAuthAsync("profile/change-name", request);
}

ProfileApiClient::Task<void> ProfileApiClient::ChangeAvatarAsync(std::string avatarImage) {
  ChangeAvatarRequestData request;
  request.avatarImage = std::move(avatarImage);
  return PostWithAuthAsync("profile/change-avatar", request);
}

ProfileApiClient::Task<void> ProfileApiClient::SignUpAsync(std::string email) {
  SignUpRequestData request;
  request.email = std::move(email);
  return PostWithAuthAsync("profile/bind-email", request);
}

// The caller has to store the returned id and token; this method leaves the authentication
// property alone. The code is a number, so 004217 typed by the player is held as 4217.
ProfileApiClient::Task<std::shared_ptr<SetEmailCodeResponseData>> ProfileApiClient::SendEmailCodeAsync(
    SendEmailCodeData data) {
  SetEmailCodeRequestData request;
  request.code = data.code;
  request.pwd = std::move(data.password);
  return PostWithAuthAndDeserializeToAsync<std::shared_ptr<SetEmailCodeResponseData>>("profile/confirm-email-bind",
                                                                                       request);
}

// First of the two reset steps, despite "confirm" in the path: the mailed code goes into
// ResetPasswordAsync with the same address. Neither record has id or token fields, hence the plain
// post.
ProfileApiClient::Task<void> ProfileApiClient::SendResetPasswordEmailAsync(std::string email) {
  SendResetPasswordEmail request;
  request.email = std::move(email);
  return PostAsync("profile/confirm-password-reset", std::move(request));
}

ProfileApiClient::Task<void> ProfileApiClient::ResetPasswordAsync(ResetPasswordData data) {
  ResetPasswordRequestData request;
  request.email = std::move(data.email);
  request.code = data.code;
  request.password = std::move(data.password);
  return PostAsync("profile/reset-password", std::move(request));
}

ProfileApiClient::Task<std::shared_ptr<ChangePasswordResponseData>> ProfileApiClient::ChangePasswordAsync(
    Data::ChangePasswordData data) {
  ChangePasswordRequestData request;
  request.oldPwd = std::move(data.oldPassword);
  request.pwd = std::move(data.newPassword);
  return PostWithAuthAndDeserializeToAsync<std::shared_ptr<ChangePasswordResponseData>>("profile/change-password",
                                                                                         request);
}

// The credentials alone say which account goes, so a sign-in has to call this before it replaces
// the pair; called afterwards, it would remove the new account.
ProfileApiClient::Task<void> ProfileApiClient::RemoveAccount() {
  BaseAuthorizedRequestData request;
  return PostWithAuthAsync("profile/remove", request);
}

ProfileApiClient::Task<void> ProfileApiClient::SetVersion(Data::AppMetadata metadata) {
  SetVersionRequestData request;
  request.platform = std::move(metadata.platform);
  request.version = std::move(metadata.version);
  request.build = std::move(metadata.environment);
  return PostWithAuthAsync("profile/set-version", request);
}

ProfileApiClient::Task<std::shared_ptr<UpdateSessionResponseData>> ProfileApiClient::UpdateSession() {
  return PostWithAuthAndDeserializeToAsync<std::shared_ptr<UpdateSessionResponseData>>("profile/update-session");
}

ProfileApiClient::Task<std::shared_ptr<GetWithdrawalAvailableItemsResponseData>>
ProfileApiClient::GetWithdrawalAvailableItems() {
  GetWithdrawalAvailableItemsRequestData request;
  return PostWithAuthAndDeserializeToAsync<std::shared_ptr<GetWithdrawalAvailableItemsResponseData>>(
      "withdraw/amount", request);
}

// A faulted task does not prove that no payout was made: the request may have arrived and only the
// answer been lost.
ProfileApiClient::Task<void> ProfileApiClient::WithdrawAsync(Data::WithdrawData data) {
  WithdrawRequestData request;
  request.amount = data.amount;
  request.email = std::move(data.email);
  // A payout must not reach the server twice: one attempt, whatever the failure.
  return PostWithAuthAsync("withdraw/create", request, SendMode::Once);
}

}  // namespace Vornek::Quintar
