// Asking for the trading password. It goes to the host's verifier and nowhere else.
#pragma once

#include <string>

#include "ZelvoControls/PasswordVerifier.h"
#include "platform/Types.h"

// Shows `prompt` until the password is right (1) or the user gives up (0). Without a verifier or a
// screen the answer is 0 at once.
//
// An account's failures add up from one call to the next, until its password is right. With
// `exitOnFailure`, the one after the `allowedFailures` has the host leave trading, ends the check and
// starts the account's count afresh.
int ZVUI_CheckPwd2(const Zelvo::Interface::AccountContext& context, const std::wstring& prompt, bool exitOnFailure,
                   int allowedFailures, HWND parent = 0);
