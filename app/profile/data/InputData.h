// What the withdraw and change-password screens hand to their operations, as typed.
#pragma once

#include <string>

#include "framework/json/JsonFields.h"

namespace Vornek::Quintar::Data {

struct WithdrawData {
  std::string email;  // PayPal account the payout goes to
  double amount = 0;  // tokens
};
QUINTAR_JSON_RECORD(WithdrawData, email, amount)

struct ChangePasswordData {
  std::string oldPassword;
  std::string newPassword;
};
QUINTAR_JSON_RECORD(ChangePasswordData, oldPassword, newPassword)

}  // namespace Vornek::Quintar::Data
