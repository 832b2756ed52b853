// Numbered messages with a JSON payload, broadcast by the host. Any thread may call.
#pragma once

#include <json/value.h>

#include "ZelvoUtility/Handle"

namespace Zelvo::Interface {

// The messages of the normal centre that this plug-in takes part in.
enum MessageId : int {
    kMsgMainWindow = 10000014,  // payload: HandleOfWindow of the host's main window as an integer; 0 for none
    kMsgTradingEnded = 10000570,
    kMsgSettingsChanged = 58007014,
    kMsgOrderKeysChanged = 58007019,
    // After either of these, ZVTEngineI::IsTradeLocked may answer otherwise than before.
    kMsgLockChanged = 58007064,
    kMsgLockChanged2 = 58007065,
};

// Called on a thread of the host, never on the user-interface thread.
class MsgHandlerI : public virtual Utility::Shared {
public:
    virtual void OnHPMsg(int id, const Json::Value& payload, const Json::Value& extra) = 0;
    virtual void OnMsg(int id, const Json::Value& payload, const Json::Value& extra) = 0;
};

// Delivers to MsgHandlerI::OnMsg.
class MsgCenterI : public virtual Utility::Shared {
public:
    static constexpr wchar_t kName[] = L"Zelvo.MsgCenter.Normal";

    // The centre holds the handler while it is subscribed. A delivery that has begun may still be
    // running when Unsubscribe returns.
    virtual void Subscribe(Handle<MsgHandlerI> handler, int id) = 0;
    virtual void Unsubscribe(Handle<MsgHandlerI> handler, int id) = 0;

    // Does not wait for the subscribers. `flags` is 0.
    virtual void Post(int id, const Json::Value& payload, int flags) = 0;
};

// Delivers to MsgHandlerI::OnHPMsg.
class HPMsgCenterI : public virtual MsgCenterI {
public:
    static constexpr wchar_t kName[] = L"Zelvo.MsgCenter.HighPerformance";
};

}  // namespace Zelvo::Interface
