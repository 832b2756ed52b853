#pragma once

#include <unordered_set>

#include "ZelvoInterface/MsgCenterI.h"
#include "ZelvoUtility/RecursiveLock.h"

namespace Zelvo::Kernel {

// A subscriber that remembers its subscriptions. The centres hold it while it has any, so its owner
// calls UnsubscribeAll before letting go. Where a centre is missing, nothing happens.
class MsgHandler : public Interface::MsgHandlerI {
public:
    virtual void Subscribe(int id);
    virtual void SubscribeHighPerformance(int id);
    virtual void Unsubscribe(int id);
    virtual void UnsubscribeHighPerformance(int id);
    virtual void UnsubscribeAll();

    void OnHPMsg(int, const Json::Value&, const Json::Value&) override {}
    void OnMsg(int, const Json::Value&, const Json::Value&) override {}

private:
    using Center = Handle<Interface::MsgCenterI>;
    using Ids = std::unordered_set<int>;

    void Add(const Center& center, Ids& ids, int id);
    void Remove(const Center& center, Ids& ids, int id);
    void RemoveAll(const Center& center, Ids& ids);

    Utility::RecursiveLock m_lock;
    Ids m_normalIds;
    Ids m_highPerformanceIds;
};

// At the normal centre, if there is one.
void PostToMsgCenter(int id, const Json::Value& payload);

}  // namespace Zelvo::Kernel
