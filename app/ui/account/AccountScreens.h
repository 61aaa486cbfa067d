// The screen entities of the account flow, each a ViewScreenEntity of its view.
#pragma once

#include "app/ui/account/ChangePasswordScreenView.h"
#include "app/ui/account/DeleteAccountScreenView.h"
#include "app/ui/account/EnterPasswordScreenView.h"
#include "app/ui/account/ForgotPasswordScreenView.h"
#include "app/ui/account/ResetPasswordScreenView.h"
#include "app/ui/account/SignInScreenView.h"
#include "app/ui/account/SignUpScreenView.h"
#include "app/ui/account/ViewScreenEntity.h"

namespace Vornek::Quintar::UI {

using SignUpScreenEntity = ViewScreenEntity<SignUpScreenView>;
using EnterPasswordScreenEntity = ViewScreenEntity<EnterPasswordScreenView>;
using SignInScreenEntity = ViewScreenEntity<SignInScreenView>;
using ForgotPasswordScreenEntity = ViewScreenEntity<ForgotPasswordScreenView>;
using ResetPasswordScreenEntity = ViewScreenEntity<ResetPasswordScreenView>;
using ChangePasswordScreenEntity = ViewScreenEntity<ChangePasswordScreenView>;
using DeleteAccountScreenEntity = ViewScreenEntity<DeleteAccountScreenView>;

}  // namespace Vornek::Quintar::UI
