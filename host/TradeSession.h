#pragma once

#include <atomic>
#include <string>

#include "ZelvoInterface/MsgCenterI.h"
#include "ZelvoInterface/TradeRecords.h"

namespace Zelvo::Host {

// The scenario's trading account, logged in from the start if there is one. Any thread may call.
class TradeSession {
public:
    TradeSession(Json::Value account, Handle<Interface::MsgCenterI> center);

    const Json::Value& Account() const { return m_account; }
    Interface::AccountContext Context() const;

    bool IsLocked() const { return m_locked; }
    // Both announce the change.
    void SetLocked(bool locked);
    void LogOut();

    // Against the account's PBKDF2-HMAC-SHA256 hash.
    bool VerifyPassword(const Interface::AccountContext& context, const std::wstring& password) const;

private:
    const Json::Value m_account;
    Handle<Interface::MsgCenterI> m_center;
    std::atomic<bool> m_loggedIn;
    std::atomic<bool> m_locked;
};

}  // namespace Zelvo::Host
