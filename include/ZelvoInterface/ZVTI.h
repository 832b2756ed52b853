#pragma once

#include <json/value.h>

#include "ZelvoInterface/TradeRecords.h"
#include "ZelvoUtility/Shared.h"
#include "platform/Types.h"

namespace Zelvo::Interface {

struct HostMessage {
    static constexpr int kMenuCommand = 1001;

    int type = 0;
    const wchar_t* command = nullptr;  // fields between "-"; the second is the id of the menu command
};

// Who a component is, for the host's list of components: the texts "ComponentID", "ComponentName",
// "ComponentAuthor", "ComponentFile" and "ComponentVersion", and the integers "ComponentCreateDate" and
// "ComponentModifyDate" (as yyyymmdd).
using ComponentDescription = Json::Value;

// What the host expects of every trade component. Called on the user-interface thread.
class ZVTI : public virtual Utility::Shared {
public:
    // 1 when the component carried the command through, 0 when not, -1 for a null message.
    virtual int OnMessage(const HostMessage* message, const AccountContext& context, const Json::Value& params,
                          int unused) = 0;
    // Shows the component an input message before it is dispatched. True when it is used up.
    virtual bool PreTranslateMessage(MSG* message) = 0;
    virtual void GetComponentDescription(ComponentDescription& description) = 0;
};

}  // namespace Zelvo::Interface
