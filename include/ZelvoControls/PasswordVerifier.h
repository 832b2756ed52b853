// Where the trading password goes when a window asks for it. It goes to the host's verifier and nowhere
// else; without one no password is right.
#pragma once

#include <functional>
#include <string>

#include "ZelvoInterface/TradeRecords.h"

// Both are called on the user-interface thread.
struct PasswordVerifier {
    std::function<bool(const Zelvo::Interface::AccountContext& context, const std::wstring& password)> verify;
    // After too many wrong passwords, where the user has asked for that.
    std::function<void(const Zelvo::Interface::AccountContext& context)> leaveTrading;
};

// In libZelvoControls.so; for the host, from any thread. An empty verifier withdraws it. The failures counted
// so far are forgotten.
void SetPasswordVerifier(PasswordVerifier verifier);
